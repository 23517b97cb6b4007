/*
 * Builds the rows of the command table as plain values. item() starts a row, and each wrapper
 * takes a row by value, sets a few of its fields and returns it, so calls nest and the outermost
 * one has the last word on a field that two of them set. The value builders each fill a BatchValue
 * for one form of argument, and inBatch() or alsoInBatch() moves those values into the row's batch
 * part.
 */
#include "editor/commands/command_rows.h"

namespace editor::rows {
namespace {

using Form = BatchValue::Form;

bool trigMapOn(const Document& d) { return d.trigMapOn(); }
bool multicolourAllowed(const Document& d) { return !d.data().hiResOnly; }

}  // namespace

CommandRow item(int id, const char* text, const char* keys, Command run, int argument) {
  CommandRow row;
  row.id = id;
  row.text = text;
  row.keys = keys;
  row.run = run;
  row.argument = argument;
  return row;
}

// Overwrites enabledAtStart even with the default argument, so checked(disabled(row)) would start
// enabled; pass false here instead.
CommandRow checked(CommandRow row, bool enabled) {
  row.checkable = true;
  row.enabledAtStart = enabled;
  return row;
}

CommandRow disabled(CommandRow row) {
  row.enabledAtStart = false;
  return row;
}

// Stores the predicate itself, not its result, so the answer depends on the document it is later
// called with.
CommandRow needsTrigMap(CommandRow row) {
  row.available = trigMapOn;
  row.unavailable = "needs the trigger map (--trigger-map on)";
  return row;
}

// The multicolour spins are disabled while hi-res only is on.
CommandRow needsMulticolour(CommandRow row) {
  row.available = multicolourAllowed;
  row.unavailable = "cannot be set while hi-res only is on";
  return row;
}

// Leaves answers and chosenBy as they were, so answering() works inside or outside this call.
CommandRow inBatch(CommandRow row, BatchForm::Section section, const char* step, std::string help,
                   std::vector<BatchValue> values, std::vector<BatchModifier> modifiers) {
  row.batch.step = step;
  row.batch.section = section;
  row.batch.help = std::move(help);
  row.batch.values = std::move(values);
  row.batch.modifiers = std::move(modifiers);
  return row;
}

CommandRow alsoInBatch(CommandRow row, const char* step, const char* chosenBy, std::vector<BatchValue> values,
                       std::vector<BatchModifier> modifiers) {
  row.batch.step = step;
  row.batch.chosenBy = chosenBy;
  row.batch.values = std::move(values);
  row.batch.modifiers = std::move(modifiers);
  return row;
}

CommandRow answering(CommandRow row, std::vector<std::pair<const char*, const char*>> answers) {
  row.batch.answers = std::move(answers);
  return row;
}

BatchValue file(const char* shown) {
  BatchValue v;
  v.shown = shown;
  return v;
}

BatchValue number(const char* key, int highest, const char* expected, const char* shown) {
  BatchValue v;
  v.form = Form::Number;
  v.key = key;
  v.highest = highest;
  v.expected = expected;
  v.shown = shown;
  return v;
}

// Borrows number() for the limit and messages, then changes the form; the key stays empty.
BatchValue size(int highest, const char* expected) {
  BatchValue v = number("", highest, expected, "WxH");
  v.form = Form::Size;
  return v;
}

BatchValue words(const char* key, std::vector<std::pair<const char*, const char*>> choices, std::string expected) {
  BatchValue v;
  v.form = Form::Word;
  v.key = key;
  v.words = std::move(choices);
  v.expected = std::move(expected);
  v.shown = "";  // the words themselves
  return v;
}

BatchValue text(const char* key, bool (*reads)(std::string_view), std::string expected, const char* shown) {
  BatchValue v;
  v.form = Form::Text;
  v.key = key;
  v.reads = reads;
  v.expected = std::move(expected);
  v.shown = shown;
  return v;
}

BatchValue flag(const char* key, const char* answer) {
  BatchValue v;
  v.form = Form::Flag;
  v.key = key;
  v.answer = answer;
  v.shown = "";
  return v;
}

// The braces fill the fields by position, so their order in BatchModifier matters. A caller that
// needs runsFirst or onlyWith sets it on the returned copy.
BatchModifier modifier(const char* name, BatchValue value, std::string help) {
  BatchModifier m{name, std::move(value), 0, nullptr, nullptr, nullptr, std::move(help)};
  return m;
}

}  // namespace editor::rows
