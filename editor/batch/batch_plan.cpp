#include "editor/batch/batch_plan.h"

#include <charconv>
#include <set>

#include "editor/convert/colour_numbering.h"
#include "editor/convert/crop.h"
#include "editor/convert/published_palettes.h"
#include "editor/convert/source_export.h"
#include "editor/ui/ids.h"

namespace editor {

const char* const kBatchUsage = "usage: mosaiker --batch STEP... (mosaiker --help lists the steps)";

std::string batchHelp() {
  return std::string("usage: mosaiker [--batch STEP... | --help]\n"
    "\n"
    "Without arguments mosaiker opens its window. With --batch it runs the editor's own\n"
    "commands on one document, in the order given, with no window and no display, and exits:\n"
    "0 when every step worked, 1 after the first step that failed, 2 for a bad argument.\n"
    "Messages go to standard error in the editor's own words.\n"
    "\n"
    "Loading (the document starts as a new project):\n"
    "  --load-project F   --load-charset F   --load-colours F   --load-tiles F\n"
    "  --load-map F       --load-trigs F\n"
    "  --import PICTURE   import and convert a picture, with these options after it:\n"
    "      --crop auto      take the 320 x 200 screen: all of a 320 x 200 picture, (32,35) of a\n"
    "                       384 x 272 full-border screenshot, or the area inside a one-colour\n"
    "                       frame; any other picture is refused\n"
    "      --crop X,Y,W,H   take that part of the picture\n"
    "      --nearest        number the colours of a picture in no known C64 palette by the C64's\n"
    "                       colour structure (refused, naming both numbers, where unclear)\n"
    "      --palette NAME   read the colours of a picture in no known C64 palette through one\n"
    "                       published palette: ") + publishedPaletteNames() + "\n"
    "      --colours auto   choose the shared colours (and hi-res only) for the fewest characters\n"
    "      --allow-truncation   go on when more than 256 characters or tiles leave some out\n"
    "\n"
    "Settings, as the editor's controls set them before an import:\n"
    "  --hires-only   --multicolour-allowed   --background N   --multicolour0 N   --multicolour1 N\n"
    "  --map-size WxH   --trigger-map on|off\n"
    "\n"
    "Commands:\n"
    "  --remove-duplicate-chars   --remove-duplicate-tiles\n"
    "\n"
    "Saving (raw binaries take --prg-address N after them to be written as PRG files, N in\n"
    "decimal, $hex or 0xhex):\n"
    "  --save-project F   --save-charset F   --save-colours F   --save-tiles F\n"
    "  --save-map F       --save-trigs F     --export-map-bmp F\n"
    "  --export-charmap F [--charmap-size WxH]   (the whole character map when no size is given)\n"
    "  --export-asm F [--dialect acme|64tass|ca65|kickass]   every table as assembler source\n"
    "  --export-c-header F                                   every table as a C header\n";
}

namespace {

BatchStep makeStep(const std::string& option, BatchStep::Kind kind, int id, int value = 0) {
  BatchStep step;
  step.option = option;
  step.kind = kind;
  step.id = id;
  step.value = value;
  return step;
}

// An option as typed, the value after it, and the options that qualify it.
struct Entry {
  std::string option;
  std::string value;
  std::map<std::string, std::string> modifiers;
};

struct StepOption {
  const char* name;
  int menuId;
  int prgMenuId;  // 0: no PRG form
};

constexpr StepOption kFileSteps[] = {
    {"--load-project", id::kLoadProject, 0},       {"--load-charset", id::kLoadCharset, 0},
    {"--load-colours", id::kLoadColourData, 0},    {"--load-tiles", id::kLoadTileData, 0},
    {"--load-map", id::kLoadMapData, 0},           {"--load-trigs", id::kLoadTrigmapData, 0},
    {"--save-project", id::kSaveProject, 0},       {"--save-charset", id::kSaveCharset, id::kSaveCharsetPrg},
    {"--save-colours", id::kSaveColourData, id::kSaveColourDataPrg},
    {"--save-tiles", id::kSaveTileData, id::kSaveTileDataPrg},
    {"--save-map", id::kSaveMapData, id::kSaveMapDataPrg},
    {"--save-trigs", id::kSaveTrigmapData, id::kSaveTrigmapDataPrg},
    {"--export-map-bmp", id::kExportMapPicture, 0}, {"--export-charmap", id::kExportCharMap, id::kExportCharMapPrg},
    {"--export-asm", id::kExportAssembler, 0},     {"--export-c-header", id::kExportCHeader, 0},
    {"--import", id::kImportPicture, 0},
};

constexpr StepOption kPlainSteps[] = {
    {"--remove-duplicate-chars", id::kRemoveDuplicateChars, 0},
    {"--remove-duplicate-tiles", id::kRemoveDuplicateTiles, 0},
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
    {"--colours", {"--import"}},
    {"--charmap-size", {"--export-charmap"}},
    {"--dialect", {"--export-asm"}},
    {"--prg-address",
     {"--save-charset", "--save-colours", "--save-tiles", "--save-map", "--save-trigs", "--export-charmap"}},
};
bool modifierTakesValue(const std::string& name) { return name != "--nearest" && name != "--allow-truncation"; }

std::optional<int> decimal(std::string_view text) {
  int value = 0;
  if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "WxH" with both at least 1 and at most 65535.
std::optional<std::pair<int, int>> size(const std::string& text) {
  const auto x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  const auto w = decimal(std::string_view(text).substr(0, x)), h = decimal(std::string_view(text).substr(x + 1));
  if (!w || !h || *w < 1 || *h < 1 || *w > 65535 || *h > 65535) return std::nullopt;
  return std::make_pair(*w, *h);
}

// A load address in decimal, $hex or 0xhex, as the editor's input box reads it ("$" and hex).
std::optional<std::string> loadAddress(const std::string& text) {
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
  if (error != std::errc() || end != digits.data() + digits.size() || value > 0xFFFF) return std::nullopt;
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
  BatchStep import = makeStep(e.option, BatchStep::Kind::Menu, id::kImportPicture);
  import.files = {e.value};
  import.allowTruncation = e.modifiers.count("--allow-truncation") > 0;
  std::optional<std::string> part;  // for the part import
  if (const auto crop = e.modifiers.find("--crop"); crop == e.modifiers.end()) {
    import.questions["Screenshot"] = gui::Answer::No;
  } else if (parsePartRequest(crop->second)) {
    import.id = id::kImportPicturePart;
    part = crop->second;
  } else {
    return bad("--crop", crop->second, "expected auto or X,Y,W,H");
  }
  auto palette = paletteAnswer(e);
  if (auto* error = std::get_if<BatchUsageError>(&palette)) return *error;
  const std::optional<std::string>& answer = std::get<std::optional<std::string>>(palette);
  const auto inputs = [&](std::optional<std::string> first) {
    std::vector<std::optional<std::string>> all;
    if (first) all.push_back(first);
    if (answer) all.push_back(answer);
    return all;
  };
  import.inputs = inputs(part);
  std::vector<BatchStep> steps;
  if (const auto colours = e.modifiers.find("--colours"); colours != e.modifiers.end()) {
    if (colours->second != "auto") return bad("--colours", colours->second, "expected auto");
    BatchStep choose = import;
    choose.option = "--colours";
    choose.id = id::kChooseColoursForPicture;
    choose.quietQuestions = true;
    // The same part of the picture; an empty answer means the whole picture.
    choose.inputs = inputs(part.value_or(""));
    steps.push_back(choose);
  }
  steps.push_back(import);
  return steps;
}

std::variant<BatchUsageError, std::vector<BatchStep>> stepsOf(const Entry& e) {
  using Steps = std::vector<BatchStep>;
  if (e.option == "--import") return importSteps(e);
  if (const StepOption* o = find(std::begin(kPlainSteps), std::end(kPlainSteps), e.option))
    return Steps{makeStep(e.option, BatchStep::Kind::Menu, o->menuId)};
  if (e.option == "--hires-only") return Steps{makeStep(e.option, BatchStep::Kind::Control, id::kHiResOnly, 1)};
  if (e.option == "--multicolour-allowed")
    return Steps{makeStep(e.option, BatchStep::Kind::Control, id::kHiResOnly, 0)};
  const std::map<std::string, int> colourSpins = {
      {"--background", id::kBackgroundSpin}, {"--multicolour0", id::kMulticolour0Spin},
      {"--multicolour1", id::kMulticolour1Spin}};
  if (const auto spin = colourSpins.find(e.option); spin != colourSpins.end()) {
    const auto colour = decimal(e.value);
    if (!colour || *colour > 15) return bad(e.option, e.value, "expected a C64 colour 0..15");
    return Steps{makeStep(e.option, BatchStep::Kind::Control, spin->second, *colour)};
  }
  if (e.option == "--trigger-map") {
    if (e.value != "on" && e.value != "off") return bad(e.option, e.value, "expected on or off");
    return Steps{makeStep(e.option, BatchStep::Kind::TriggerMap, id::kUseTrigMap, e.value == "on" ? 1 : 0)};
  }
  if (e.option == "--map-size") {
    const auto wh = size(e.value);
    if (!wh) return bad(e.option, e.value, "expected WxH");
    BatchStep step = makeStep(e.option, BatchStep::Kind::Menu, id::kSetMapSize);
    step.inputs = {std::to_string(wh->first), std::to_string(wh->second)};
    return Steps{step};
  }
  const StepOption* o = find(std::begin(kFileSteps), std::end(kFileSteps), e.option);
  BatchStep step = makeStep(e.option, BatchStep::Kind::Menu, o->menuId);
  step.files = {e.value};
  if (const auto size = e.modifiers.find("--charmap-size"); size != e.modifiers.end()) {
    const auto wh = ::editor::size(size->second);
    if (!wh) return bad("--charmap-size", size->second, "expected WxH");
    step.inputs = {std::to_string(wh->first), std::to_string(wh->second)};
  } else if (e.option == "--export-charmap") {
    step.inputs = {std::nullopt, std::nullopt};  // the whole character map
  }
  if (const auto dialect = e.modifiers.find("--dialect"); dialect != e.modifiers.end()) {
    if (!parseAsmDialect(dialect->second)) return bad("--dialect", dialect->second, "expected acme, 64tass, ca65 or kickass");
    step.inputs = {dialect->second};
  } else if (e.option == "--export-asm") {
    step.inputs = {"acme"};
  }
  if (const auto address = e.modifiers.find("--prg-address"); address != e.modifiers.end()) {
    const auto text = loadAddress(address->second);
    if (!text) return bad("--prg-address", address->second, "expected an address 0..65535");
    step.id = o->prgMenuId;
    step.inputs.push_back(*text);
  }
  return Steps{step};
}

bool isStep(const std::string& option) {
  static const std::set<std::string> valued = {"--background", "--multicolour0", "--multicolour1", "--trigger-map",
                                               "--map-size"};
  return option == "--hires-only" || option == "--multicolour-allowed" || valued.count(option) ||
         find(std::begin(kPlainSteps), std::end(kPlainSteps), option) ||
         find(std::begin(kFileSteps), std::end(kFileSteps), option);
}

bool stepTakesValue(const std::string& option) {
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
    const bool takesValue = modifier != kModifiers.end() ? modifierTakesValue(option) : stepTakesValue(option);
    std::string value;
    if (takesValue) {
      if (i + 1 == args.size()) return BatchUsageError{"mosaiker: " + option + " needs a value"};
      value = args[++i];
    }
    if (modifier == kModifiers.end()) {
      entries.push_back({option, value, {}});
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
