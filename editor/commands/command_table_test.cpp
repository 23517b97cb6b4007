/*
 * Checks the rules that tie the command table's rows together, which the compiler cannot see:
 * shared identifiers, menu texts and batch steps. The tests walk commandTable() directly or
 * through everyRow(), and compare rows with each other and with what findCommand() and batchRows()
 * return. No command is run, so no document is needed.
 */
#include "editor/commands/command_table.h"

#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>


namespace editor {
namespace {

std::vector<const CommandRow*> everyRow() {
  std::vector<const CommandRow*> rows;
  // The pointers lead into the table itself, so both loop variables must be references; the
  // address of a copy would dangle.
  for (const CommandMenu& menu : commandTable())
    for (const CommandRow& row : menu.rows)
      if (row.id != 0) rows.push_back(&row);
  return rows;
}

TEST(CommandTable, EachIdentifierIsOneCommand) {
  std::map<int, const CommandRow*> first;
  for (const CommandRow* row : everyRow()) {
    SCOPED_TRACE(row->id);
    // On a repeated identifier emplace() leaves the first row in place, so each later row is
    // compared with that one.
    const auto [seen, added] = first.emplace(row->id, row);
    if (added) continue;
    // Two batch steps may run one command with answers of their own.
    EXPECT_EQ(seen->second->run, row->run);
    EXPECT_EQ(seen->second->argument, row->argument);
    EXPECT_NE(seen->second->batch.step, nullptr);
  }
  EXPECT_EQ(findCommand(0), nullptr);
  EXPECT_EQ(findCommand(-1), nullptr);
}

TEST(CommandTable, MenuItemsHaveTextAndEveryOtherCommandRuns) {
  for (const CommandMenu& menu : commandTable())
    for (const CommandRow& row : menu.rows) {
      SCOPED_TRACE(row.id);
      if (*menu.title) {
        // Both sides must agree: a separator gives true and true, an item with text false and
        // false.
        EXPECT_EQ(row.id == 0, !*row.text) << "a separator has no text, an item has";
      } else {
        EXPECT_NE(row.run, nullptr) << "without a menu item only its command can run it";
      }
      if (row.batch.step) {
        EXPECT_NE(row.run, nullptr) << "a batch step runs a command";
      }
    }
}

TEST(CommandTable, TheRowsOfAStepAgree) {
  for (const CommandRow* row : everyRow()) {
    const BatchForm& form = row->batch;
    if (!form.step) continue;
    SCOPED_TRACE(form.step);
    int unchosen = 0, explained = 0;
    for (const CommandRow* other : batchRows(form.step)) {
      EXPECT_EQ(other->batch.values.size(), form.values.size());
      // Adds 1 for a row without `chosenBy`: three rows of which two name a modifier count to 1.
      unchosen += other->batch.chosenBy == nullptr;
      explained += !other->batch.help.empty();
      // Starting at true for a null `chosenBy` also keeps the loop from comparing a string with a
      // null pointer, since || then stops early.
      bool offered = !other->batch.chosenBy;
      for (const BatchModifier& m : other->batch.modifiers)
        offered = offered || std::string(m.name) == other->batch.chosenBy;
      EXPECT_TRUE(offered) << "the modifier that chooses a row is one it takes";
    }
    EXPECT_EQ(unchosen, 1) << "one row runs when no modifier chooses another";
    EXPECT_EQ(explained, 1) << "--help tells of the step once";
  }
}

}  // namespace
}  // namespace editor
