#include "programmer/screenstuff/prompts.h"

#include <gtest/gtest.h>

#include "platform/console/memory_console.h"

namespace winkelvor {
namespace {

struct PromptScreen {
  platform::MemoryConsole console{80, 25};
  Screen screen{console, 0x378};
  PromptScreen() { screen.ClearScreen(); }
};

TEST(Prompts, AddressRepliesAreHexOrDecimalAfterCapitalD) {
  const struct {
    const char* reply;
    int address;
  } cases[] = {
      {"100", 0x100},   {"D100", 100},   {"d100", 0xD100}, {"", 0},      {"  0x1f0", 0x1F0},
      {"-10", -0x10},   {"D-5", -5},     {"12zz", 0x12},   {"zz", UNREADABLE_ADDRESS},
      {"D", UNREADABLE_ADDRESS},         {"FFFFFFFFF", UNREADABLE_ADDRESS},
  };
  for (const auto& c : cases) {
    PromptScreen p;
    p.console.queueLine(c.reply);
    EXPECT_EQ(AskAddress(p.screen), c.address) << '"' << c.reply << '"';
  }
}

TEST(Prompts, ShowTheirTextDiscardTypedAheadKeysAndEchoTheReply) {
  PromptScreen p;
  p.console.queueLine("1f0");
  AskAddress(p.screen);
  EXPECT_EQ(p.console.discards(), 1);
  EXPECT_EQ(p.console.text(1, 18, 32), "Address Hex (D)[00000000H] : 1f0");
  EXPECT_EQ(p.screen.MessageLine, "1f0");
}

TEST(Prompts, SizeDefaultsOnEnter) {
  PromptScreen p;
  for (const char* reply : {"", "D4096", "qq"}) p.console.queueLine(reply);
  EXPECT_EQ(AskSize(p.screen, 0x200000), 0x200000);
  EXPECT_EQ(AskSize(p.screen, 0x200000), 4096);
  EXPECT_EQ(AskSize(p.screen, 0x200000), 0);
  EXPECT_EQ(p.console.text(1, 16, 24), "Size Hex (D)[00200000H] ");
}

TEST(Prompts, YesOnlyForRepliesStartingWithY) {
  const struct {
    const char* reply;
    bool yes;
  } cases[] = {{"y", true}, {"Y", true}, {"yes please", true}, {"Yo", true},
               {"n", false}, {"N", false}, {" y", false}, {"", false}};
  for (const auto& c : cases) {
    PromptScreen p;
    p.console.queueLine(c.reply);
    EXPECT_EQ(AskYesNo(p.screen, "Auto erase sectors [n] (Y/N) : "), c.yes) << '"' << c.reply << '"';
  }
}

TEST(Prompts, StatusValueIsReadOrALowByte) {
  PromptScreen p;
  for (const char* reply : {"", "9c", "D300", "xyz"}) p.console.queueLine(reply);
  EXPECT_EQ(AskStatusValue(p.screen), STATUS_READ);
  EXPECT_EQ(AskStatusValue(p.screen), 0x9C);
  EXPECT_EQ(AskStatusValue(p.screen), 300 & 0xFF);
  EXPECT_EQ(AskStatusValue(p.screen), STATUS_READ);
}

TEST(Prompts, FileNamesAreBoundedTo255Characters) {
  PromptScreen p;
  p.console.queueLine(std::string(400, 'a'));
  p.console.queueLine("");
  std::string name = "old";
  AskFileName(p.screen, name);
  EXPECT_EQ(name, std::string(255, 'a'));
  AskFileName(p.screen, name);
  EXPECT_EQ(name, "");
}

}  // namespace
}  // namespace winkelvor
