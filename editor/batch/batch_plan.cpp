#include "editor/batch/batch_plan.h"

#include <charconv>
#include <map>
#include <set>

#include "editor/convert/colour_numbering.h"
#include "editor/convert/export_tables.h"
#include "editor/convert/published_palettes.h"
#include "editor/convert/source_export.h"

namespace editor {

namespace {

using Kind = BatchStep::Kind;

BatchStep makeStep(const std::string& option, Kind kind, int value = 0) {
  BatchStep step;
  step.option = option;
  step.kind = kind;
  step.value = value;
  return step;
}

// An option as typed, the values after it, and the options that qualify it.
struct Entry {
  std::string option;
  std::string value, second;
  std::map<std::string, std::string> modifiers;
};

struct StepOption {
  const char* name;
  Kind kind;
  Component component;
};

constexpr StepOption kFileSteps[] = {
    {"--load-project", Kind::LoadProject, Component::Charset},
    {"--load-charset", Kind::LoadComponent, Component::Charset},
    {"--load-colours", Kind::LoadComponent, Component::Colours},
    {"--load-tiles", Kind::LoadComponent, Component::Tiles},
    {"--load-map", Kind::LoadComponent, Component::Map},
    {"--load-trigs", Kind::LoadComponent, Component::Trigs},
    {"--load-tile-colours", Kind::LoadComponent, Component::TileColours},
    {"--load-screen-colours", Kind::LoadComponent, Component::ScreenColours},
    {"--save-project", Kind::SaveProject, Component::Charset},
    {"--save-charset", Kind::SaveComponent, Component::Charset},
    {"--save-colours", Kind::SaveComponent, Component::Colours},
    {"--save-tiles", Kind::SaveComponent, Component::Tiles},
    {"--save-map", Kind::SaveComponent, Component::Map},
    {"--save-trigs", Kind::SaveComponent, Component::Trigs},
    {"--save-tile-colours", Kind::SaveComponent, Component::TileColours},
    {"--save-screen-colours", Kind::SaveComponent, Component::ScreenColours},
    {"--export-map-bmp", Kind::ExportMapPicture, Component::Charset},
    {"--export-charmap", Kind::ExportCharMap, Component::Charset},
    {"--export-colourmap", Kind::ExportColourMap, Component::Charset},
    {"--export-asm", Kind::ExportAssembler, Component::Charset},
    {"--export-c-header", Kind::ExportCHeader, Component::Charset},
    {"--import", Kind::Import, Component::Charset},
};

constexpr StepOption kPlainSteps[] = {
    {"--remove-duplicate-chars", Kind::RemoveDuplicateChars, Component::Charset},
    {"--remove-duplicate-tiles", Kind::RemoveDuplicateTiles, Component::Charset},
    {"--remove-unused-chars", Kind::RemoveUnusedChars, Component::Charset},
    {"--remove-unused-tiles", Kind::RemoveUnusedTiles, Component::Charset},
};

const StepOption* find(const StepOption* first, const StepOption* last, const std::string& name) {
  for (; first != last; ++first)
    if (name == first->name) return first;
  return nullptr;
}

// Options that qualify the step before them, and the steps they may follow.
const std::map<std::string, std::set<std::string>> kModifiers = {
    {"--crop", {"--import"}},
    {"--nearest", {"--import"}},
    {"--palette", {"--import"}},
    {"--allow-truncation", {"--import"}},
    {"--complete-tiles", {"--import"}},
    {"--colours", {"--import"}},
    {"--charmap-size", {"--export-charmap", "--export-colourmap"}},
    {"--dialect", {"--export-asm"}},
    {"--segment", {"--export-asm"}},
    {"--prg-address",
     {"--save-charset", "--save-colours", "--save-tiles", "--save-map", "--save-trigs", "--save-tile-colours",
      "--save-screen-colours", "--export-charmap", "--export-colourmap"}},
};
bool modifierTakesValue(const std::string& name) {
  return name != "--nearest" && name != "--allow-truncation" && name != "--complete-tiles";
}

std::optional<int> decimal(std::string_view text) {
  int value = 0;
  if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "WxH" with both at least 1 and at most `largest`.
std::optional<std::pair<int, int>> size(const std::string& text, int largest = 65535) {
  const auto x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  const auto w = decimal(std::string_view(text).substr(0, x)), h = decimal(std::string_view(text).substr(x + 1));
  if (!w || !h || *w < 1 || *h < 1 || *w > largest || *h > largest) return std::nullopt;
  return std::make_pair(*w, *h);
}

// A number 0..highest in decimal, $hex or 0xhex, as the editor's input box reads it ("$" and hex).
std::optional<std::string> typedNumber(const std::string& text, int highest) {
  std::string_view digits = text;
  int base = 10;
  if (digits.starts_with("$")) {
    digits.remove_prefix(1);
    base = 16;
  } else if (digits.starts_with("0x") || digits.starts_with("0X")) {
    digits.remove_prefix(2);
    base = 16;
  }
  int value = 0;
  if (digits.empty() || digits[0] == '-' || digits[0] == '+') return std::nullopt;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  if (error != std::errc() || end != digits.data() + digits.size() || value > highest) return std::nullopt;
  return std::to_string(value);
}

BatchUsageError bad(const std::string& option, const std::string& value, const char* expected) {
  return {"mosaiker: " + option + " " + value + ": " + expected};
}

// The answer to the palette question, when the arguments give one.
std::variant<BatchUsageError, std::optional<std::string>> paletteAnswer(const Entry& e) {
  const auto palette = e.modifiers.find("--palette");
  if (palette == e.modifiers.end())
    return e.modifiers.count("--nearest") ? std::optional<std::string>(kStructureAnswer) : std::nullopt;
  if (e.modifiers.count("--nearest")) return BatchUsageError{"mosaiker: give --nearest or --palette, not both"};
  if (!findPublishedPalette(palette->second))
    return bad("--palette", palette->second, (std::string("expected one of ") + publishedPaletteNames()).c_str());
  return std::optional<std::string>(palette->second);
}

// The import's own step, preceded by choosing the shared colours on the same picture when asked.
std::variant<BatchUsageError, std::vector<BatchStep>> importSteps(const Entry& e) {
  BatchStep import = makeStep(e.option, Kind::Import);
  import.file = e.value;
  import.allowTruncation = e.modifiers.count("--allow-truncation") > 0;
  import.completeTiles = e.modifiers.count("--complete-tiles") > 0;
  if (const auto crop = e.modifiers.find("--crop"); crop != e.modifiers.end()) {
    import.part = parsePartRequest(crop->second);
    if (!import.part) return bad("--crop", crop->second, "expected auto or X,Y,W,H");
  }
  auto palette = paletteAnswer(e);
  if (auto* error = std::get_if<BatchUsageError>(&palette)) return *error;
  import.palette = std::get<std::optional<std::string>>(palette);
  std::vector<BatchStep> steps;
  if (const auto colours = e.modifiers.find("--colours"); colours != e.modifiers.end()) {
    if (colours->second != "auto") return bad("--colours", colours->second, "expected auto");
    BatchStep choose = import;
    choose.option = "--colours";
    choose.kind = Kind::ChooseColours;
    steps.push_back(choose);
  }
  steps.push_back(import);
  return steps;
}

std::variant<BatchUsageError, std::vector<BatchStep>> stepsOf(const Entry& e) {
  using Steps = std::vector<BatchStep>;
  if (e.option == "--import") return importSteps(e);
  if (const StepOption* o = find(std::begin(kPlainSteps), std::end(kPlainSteps), e.option))
    return Steps{makeStep(e.option, o->kind)};
  if (e.option == "--hires-only") return Steps{makeStep(e.option, Kind::HiResOnly, 1)};
  if (e.option == "--multicolour-allowed") return Steps{makeStep(e.option, Kind::HiResOnly, 0)};
  const std::map<std::string, int> colourSpins = {{"--background", 0}, {"--multicolour0", 1}, {"--multicolour1", 2}};
  if (const auto spin = colourSpins.find(e.option); spin != colourSpins.end()) {
    const auto colour = decimal(e.value);
    if (!colour || *colour > 15) return bad(e.option, e.value, "expected a C64 colour 0..15");
    BatchStep step = makeStep(e.option, Kind::SharedColour, *colour);
    step.colour = spin->second;
    return Steps{step};
  }
  if (e.option == "--trigger-map") {
    if (e.value != "on" && e.value != "off") return bad(e.option, e.value, "expected on or off");
    return Steps{makeStep(e.option, Kind::TriggerMap, e.value == "on" ? 1 : 0)};
  }
  if (e.option == "--name") {
    if (!isLabelName(e.value)) return bad(e.option, e.value, "expected letters, digits and _, starting with a letter");
    BatchStep step = makeStep(e.option, Kind::ProjectName);
    step.name = e.value;
    return Steps{step};
  }
  if (e.option == "--replace-tile") {
    BatchStep step = makeStep(e.option, Kind::ReplaceTile);
    step.tileToReplace = typedNumber(e.value, 255);
    step.replacementTile = typedNumber(e.second, 255);
    if (!step.tileToReplace) return bad(e.option, e.value, "expected a tile number 0..255");
    if (!step.replacementTile) return bad(e.option, e.second, "expected a tile number 0..255");
    return Steps{step};
  }
  if (e.option == "--map-size") {
    const auto wh = size(e.value);
    if (!wh) return bad(e.option, e.value, "expected WxH");
    BatchStep step = makeStep(e.option, Kind::MapSize);
    step.width = std::to_string(wh->first);
    step.height = std::to_string(wh->second);
    return Steps{step};
  }
  if (e.option == "--tile-size") {
    const auto wh = size(e.value, ProjectData::kMaxTileSide);
    if (!wh) return bad(e.option, e.value, "expected WxH, each 1..8");
    BatchStep step = makeStep(e.option, Kind::TileSize);
    step.width = std::to_string(wh->first);
    step.height = std::to_string(wh->second);
    return Steps{step};
  }
  if (e.option == "--colour-source") {
    const std::map<std::string, AttributeSource> sources = {{"char", AttributeSource::Character},
                                                            {"tile", AttributeSource::TileCell},
                                                            {"screen", AttributeSource::ScreenCell}};
    const auto source = sources.find(e.value);
    if (source == sources.end()) return bad(e.option, e.value, "expected char, tile or screen");
    return Steps{makeStep(e.option, Kind::ColourSource, static_cast<int>(source->second))};
  }
  const StepOption* o = find(std::begin(kFileSteps), std::end(kFileSteps), e.option);
  BatchStep step = makeStep(e.option, o->kind);
  step.component = o->component;
  step.file = e.value;
  if (const auto size = e.modifiers.find("--charmap-size"); size != e.modifiers.end()) {
    const auto wh = ::editor::size(size->second);
    if (!wh) return bad("--charmap-size", size->second, "expected WxH");
    step.width = std::to_string(wh->first);
    step.height = std::to_string(wh->second);
  }
  if (const auto dialect = e.modifiers.find("--dialect"); dialect != e.modifiers.end()) {
    if (!parseAsmDialect(dialect->second)) return bad("--dialect", dialect->second, "expected acme, 64tass, ca65 or kickass");
    step.dialect = dialect->second;
  }
  if (const auto segment = e.modifiers.find("--segment"); segment != e.modifiers.end()) {
    if (parseAsmDialect(step.dialect) != AsmDialect::Ca65)
      return BatchUsageError{"mosaiker: --segment is for --dialect ca65 only"};
    if (!isCa65Identifier(segment->second))
      return bad("--segment", segment->second, "expected letters, digits and _, not starting with a digit");
    step.segment = segment->second;
  }
  if (const auto address = e.modifiers.find("--prg-address"); address != e.modifiers.end()) {
    step.loadAddress = typedNumber(address->second, 0xFFFF);
    if (!step.loadAddress) return bad("--prg-address", address->second, "expected an address 0..65535");
  }
  return Steps{step};
}

bool isStep(const std::string& option) {
  static const std::set<std::string> valued = {"--background", "--multicolour0", "--multicolour1", "--trigger-map",
                                               "--map-size", "--replace-tile", "--tile-size", "--colour-source",
                                               "--name"};
  return option == "--hires-only" || option == "--multicolour-allowed" || valued.count(option) ||
         find(std::begin(kPlainSteps), std::end(kPlainSteps), option) ||
         find(std::begin(kFileSteps), std::end(kFileSteps), option);
}

int stepValues(const std::string& option) {
  if (option == "--replace-tile") return 2;
  return option != "--hires-only" && option != "--multicolour-allowed" &&
         !find(std::begin(kPlainSteps), std::end(kPlainSteps), option);
}

}  // namespace

BatchPlan parseBatchArguments(const std::vector<std::string>& args) {
  if (args.size() == 1 && args[0] == "--help") return BatchHelp{};
  if (args.empty() || args[0] != "--batch") return BatchUsageError{"mosaiker: the first argument must be --batch"};
  std::vector<Entry> entries;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& option = args[i];
    if (option == "--help") return BatchHelp{};
    const auto modifier = kModifiers.find(option);
    if (!isStep(option) && modifier == kModifiers.end()) return BatchUsageError{"mosaiker: unknown argument " + option};
    const int values = modifier != kModifiers.end() ? modifierTakesValue(option) : stepValues(option);
    if (i + values >= args.size())
      return BatchUsageError{"mosaiker: " + option + (values == 1 ? " needs a value" : " needs two values")};
    const std::string value = values > 0 ? args[++i] : "";
    const std::string second = values > 1 ? args[++i] : "";
    if (modifier == kModifiers.end()) {
      entries.push_back({option, value, second, {}});
      continue;
    }
    if (entries.empty() || !modifier->second.count(entries.back().option))
      return BatchUsageError{"mosaiker: " + option + " must follow one of the steps it qualifies"};
    if (!entries.back().modifiers.emplace(option, value).second)
      return BatchUsageError{"mosaiker: " + option + " is given twice for " + entries.back().option};
  }
  if (entries.empty()) return BatchUsageError{"mosaiker: --batch needs at least one step"};
  std::vector<BatchStep> steps;
  for (const Entry& e : entries) {
    auto expanded = stepsOf(e);
    if (auto* error = std::get_if<BatchUsageError>(&expanded)) return *error;
    for (BatchStep& step : std::get<std::vector<BatchStep>>(expanded)) steps.push_back(std::move(step));
  }
  return steps;
}

}  // namespace editor
