#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/commands/command_table.h"

// How the command table's rows are written: an item, its batch form and the forms of its values.
namespace editor::rows {

CommandRow item(int id, const char* text, const char* keys = "", Command run = nullptr, int argument = 0);
inline CommandRow command(int id, const char* text, Command run, int argument = 0) {
  return item(id, text, "", run, argument);
}
inline CommandRow separator() { return CommandRow{}; }
CommandRow checked(CommandRow row, bool enabled = true);
CommandRow disabled(CommandRow row);
// Usable only while the trigger map is on, or while multicolour is allowed.
CommandRow needsTrigMap(CommandRow row);
CommandRow needsMulticolour(CommandRow row);

// The row's batch step in a section of --help.
CommandRow inBatch(CommandRow row, BatchForm::Section section, const char* step, std::string help,
                   std::vector<BatchValue> values = {}, std::vector<BatchModifier> modifiers = {});
// Another row of a step, chosen when the modifier `chosenBy` is given.
CommandRow alsoInBatch(CommandRow row, const char* step, const char* chosenBy, std::vector<BatchValue> values,
                       std::vector<BatchModifier> modifiers);
// The answers a batch step always gives.
CommandRow answering(CommandRow row, std::vector<std::pair<const char*, const char*>> answers);

BatchValue file(const char* shown = "F");
BatchValue number(const char* key, int highest, const char* expected, const char* shown);
BatchValue size(int highest, const char* expected);
// Words and their answers to `key`; with no key, the word gives the command's argument.
BatchValue words(const char* key, std::vector<std::pair<const char*, const char*>> choices, std::string expected);
BatchValue text(const char* key, bool (*reads)(std::string_view), std::string expected, const char* shown);
BatchValue flag(const char* key, const char* answer);
BatchModifier modifier(const char* name, BatchValue value, std::string help = "");

}  // namespace editor::rows
