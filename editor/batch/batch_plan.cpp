// The command line of a batch run split into steps, each value read by its command's batch form.
#include "editor/batch/batch_plan.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>

#include "platform/text/typed_number.h"

namespace editor {
namespace {

// An option as typed, the values after it, and the options that qualify it.
struct Entry {
  std::string option;
  std::vector<std::string> values;
  // Sorted by name, not in the order typed; a flag is stored with an empty value.
  std::map<std::string, std::string> modifiers;
};

// Builds, for example, "mosaiker: --background 16: expected a C64 colour 0..15".
BatchUsageError bad(const std::string& option, const std::string& value, const std::string& expected) {
  return {"mosaiker: " + option + " " + value + ": " + expected};
}

// Words of the arguments are read in either case ("CA65" is ca65).
bool sameWord(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The modifiers that may follow a step: those of every row it names.
const BatchModifier* modifierOf(const std::vector<const CommandRow*>& rows, const std::string& name) {
  // The first match in row order wins. The pointer is into the command table's row, not into rows.
  for (const CommandRow* row : rows)
    for (const BatchModifier& m : row->batch.modifiers)
      if (name == m.name) return &m;
  return nullptr;
}

// Searches the whole table, so that a modifier in the wrong place gets a different message from a
// word no command knows.
bool isModifier(const std::string& name) {
  for (const CommandMenu& menu : commandTable())
    for (const CommandRow& row : menu.rows)
      for (const BatchModifier& m : row.batch.modifiers)
        if (name == m.name) return true;
  return false;
}

// "WxH": the sides split at the "x" that leaves a number on both sides.
std::optional<std::pair<int, int>> sides(const std::string& text) {
  // Trying each "x" in turn lets a side be written in 0x form: "0x10x8" fails at the first "x",
  // because "10x8" is no number, and splits at the second into 16 and 8.
  for (std::size_t x = text.find('x'); x != std::string::npos; x = text.find('x', x + 1)) {
    const auto w = textutil::readWholeNumber(std::string_view(text).substr(0, x));
    const auto h = textutil::readWholeNumber(std::string_view(text).substr(x + 1));
    if (w && h) return std::make_pair(*w, *h);
  }
  return std::nullopt;
}

// Reads one value into the step's answers (or its argument); the usage error when it does not read.
std::optional<BatchUsageError> read(const BatchValue& form, const std::string& option, const std::string& value,
                                    BatchStep& step) {
  using Form = BatchValue::Form;
  switch (form.form) {
    case Form::File: step.answers["file"] = value; return std::nullopt;
    case Form::Flag: step.answers[form.key] = form.answer; return std::nullopt;
    case Form::Number: {
      const auto n = textutil::readWholeNumber(value);
      // Only the top is compared here; a sign has to be refused by readWholeNumber itself.
      if (!n || *n > form.highest) return bad(option, value, form.expected);
      // The number is stored in decimal whatever form was typed, so "$0800" becomes "2048".
      step.answers[form.key] = std::to_string(*n);
      return std::nullopt;
    }
    case Form::Size: {
      const auto wh = sides(value);
      // "0x6" does split, into 0 and 6, and is refused here for its zero side.
      if (!wh || wh->first < 1 || wh->second < 1 || wh->first > form.highest || wh->second > form.highest)
        return bad(option, value, form.expected);
      step.answers["width"] = std::to_string(wh->first);
      step.answers["height"] = std::to_string(wh->second);
      return std::nullopt;
    }
    case Form::Word:
      for (const auto& [word, answer] : form.words)
        if (value == word) {
          // A word without a key answers no question: its number replaces the argument the step
          // took from its row.
          if (*form.key) step.answers[form.key] = answer;
          else step.argument = std::stoi(answer);
          return std::nullopt;
        }
      return bad(option, value, form.expected);
    case Form::Text:
      if (!form.reads(value)) return bad(option, value, form.expected);
      step.answers[form.key] = value;
      return std::nullopt;
  }
  return std::nullopt;
}

// The entry's steps: the row its modifiers choose, preceded by any a modifier runs first.
std::variant<BatchUsageError, std::vector<BatchStep>> stepsOf(const Entry& e) {
  const std::vector<const CommandRow*> rows = batchRows(e.option);
  const CommandRow* chosen = nullptr;
  // A row with chosenBy is taken when that modifier was given, even over a plain row found
  // earlier; otherwise the first plain row stands. Each option therefore needs a plain row in the
  // table, since chosen is used unchecked below.
  for (const CommandRow* row : rows)
    if (row->batch.chosenBy ? e.modifiers.count(row->batch.chosenBy) > 0 : !chosen) chosen = row;
  BatchStep step{e.option, chosen, chosen->argument, {}};
  // The row's fixed answers go in first so that typed values, and then modifiers, can overwrite
  // them.
  for (const auto& [key, answer] : chosen->batch.answers) step.answers[key] = answer;
  // The number of values was taken from the option's first row, so a row chosen instead of it must
  // have at least as many value forms.
  for (std::size_t i = 0; i < e.values.size(); ++i)
    if (auto error = read(chosen->batch.values[i], e.option, e.values[i], step)) return *error;
  std::vector<BatchStep> steps;
  std::map<std::string, std::string> answeredBy;  // which modifier answered a key
  for (const auto& [name, value] : e.modifiers) {
    // Cannot be null: the parser accepted each modifier against the rows of this same option.
    const BatchModifier& m = *modifierOf(rows, name);
    if (m.onlyWith) {
      const auto other = e.modifiers.find(m.onlyWith);
      // When the other modifier is not given, its standard value is compared, so "--segment DATA"
      // without --dialect is refused.
      const std::string given = other != e.modifiers.end() ? other->second : m.onlyWithStandard;
      if (!sameWord(given, m.onlyWithValue))
        return BatchUsageError{"mosaiker: " + name + " is for " + m.onlyWith + " " + m.onlyWithValue + " only"};
    }
    // Two modifiers that answer one question clash. Names come in sorted order, so the message
    // reads "give --nearest or --palette" however they were typed.
    if (*m.value.key && answeredBy.count(m.value.key))
      return BatchUsageError{"mosaiker: give " + answeredBy[m.value.key] + " or " + name + ", not both"};
    if (*m.value.key) answeredBy[m.value.key] = name;
    if (auto error = read(m.value, name, value, step)) return *error;
  }
  // A second pass, because a step that runs first copies the answers and needs them complete:
  // --colours sorts before --crop, yet its step must carry the crop.
  for (const auto& [name, value] : e.modifiers)
    if (const int first = modifierOf(rows, name)->runsFirst) {
      BatchStep before = step;
      before.option = name;
      before.row = findCommand(first);
      before.argument = before.row->argument;
      steps.push_back(std::move(before));
    }
  steps.push_back(std::move(step));
  return steps;
}

}  // namespace

BatchPlan parseBatchArguments(const std::vector<std::string>& args) {
  if (args.size() == 1 && args[0] == "--help") return BatchHelp{};
  if (args.empty() || args[0] != "--batch") return BatchUsageError{"mosaiker: the first argument must be --batch"};
  std::vector<Entry> entries;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& option = args[i];
    // Reached only where an option is expected; after a step that takes a value, "--help" is read
    // as that value.
    if (option == "--help") return BatchHelp{};
    const std::vector<const CommandRow*> rows = batchRows(option);
    if (rows.empty() && !isModifier(option)) return BatchUsageError{"mosaiker: unknown argument " + option};
    // A modifier belongs to the latest step, and only if one of that step's rows lists it.
    const BatchModifier* modifier = rows.empty() && !entries.empty() ? modifierOf(batchRows(entries.back().option), option)
                                                                     : nullptr;
    if (rows.empty() && !modifier)
      return BatchUsageError{"mosaiker: " + option + " must follow one of the steps it qualifies"};
    const std::size_t count =
        modifier ? (modifier->value.form == BatchValue::Form::Flag ? 0 : 1) : rows.front()->batch.values.size();
    // For "--batch --replace-tile 1", i is 1 and count 2, and 3 is not below the size of 3. The
    // wording covers one or two values only.
    if (i + count >= args.size())
      return BatchUsageError{"mosaiker: " + option + (count == 1 ? " needs a value" : " needs two values")};
    std::vector<std::string> values(args.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                    args.begin() + static_cast<std::ptrdiff_t>(i + count) + 1);
    i += count;
    if (!modifier) {
      entries.push_back({option, std::move(values), {}});
      continue;
    }
    // emplace keeps the first value and reports the second. Only modifiers are limited so; a step
    // may be repeated.
    if (!entries.back().modifiers.emplace(option, count ? values[0] : "").second)
      return BatchUsageError{"mosaiker: " + option + " is given twice for " + entries.back().option};
  }
  if (entries.empty()) return BatchUsageError{"mosaiker: --batch needs at least one step"};
  std::vector<BatchStep> steps;
  // Values are read only after all arguments have been split, so in "--background 16 --frobnicate"
  // the unknown argument is reported, not the 16.
  for (const Entry& e : entries) {
    auto expanded = stepsOf(e);
    if (auto* error = std::get_if<BatchUsageError>(&expanded)) return *error;
    for (BatchStep& step : std::get<std::vector<BatchStep>>(expanded)) steps.push_back(std::move(step));
  }
  return steps;
}

}  // namespace editor
