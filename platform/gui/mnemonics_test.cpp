/*
 * Checks the letter choice over whole lists and the marking of single texts, including the cases
 * where nothing is marked.
 */
#include "platform/gui/mnemonics.h"

#include <gtest/gtest.h>

namespace gui {
namespace {

TEST(Mnemonics, EachTextTakesItsFirstLetterNotYetTaken) {
  const std::vector<std::string> titles{"Project", "Edit", "Charset", "Colours", "Tiles", "Map", "Trigger Map", "Tools"};
  // "Trigger Map" loses t to "Tiles" and takes r; "Tools" finds t and o taken and takes l.
  EXPECT_EQ(chooseMnemonics(titles), (std::vector<char>{'p', 'e', 'c', 'o', 't', 'm', 'r', 'l'}));
  // "save" falls back to a, which leaves "As.." without a free letter.
  EXPECT_EQ(chooseMnemonics({"Save", "save", "1:1", "As.."}), (std::vector<char>{'s', 'a', 0, 0}))
      << "case does not count; digits and signs are no mnemonics; nothing left: none";
  EXPECT_EQ(chooseMnemonics({}), std::vector<char>{});
}

TEST(Mnemonics, TheLetterIsMarkedOnceAndTheTextsOwnAmpersandsShow) {
  EXPECT_EQ(withMnemonic("Trigger Map", 'r'), "T&rigger Map");
  EXPECT_EQ(withMnemonic("Load Tile Data", 't'), "Load &Tile Data") << "either case, first only";
  EXPECT_EQ(withMnemonic("Cut & Paste", 'p'), "Cut && &Paste");
  EXPECT_EQ(withMnemonic("Cut & Paste", 0), "Cut && Paste");
  EXPECT_EQ(withMnemonic("Quit", 'z'), "Quit") << "a letter the text lacks marks nothing";
}

}  // namespace
}  // namespace gui
