#include "programmer/screenstuff/prompts.h"

#include <cstring>

#include <gtest/gtest.h>

#include "platform/console/memory_console.h"

namespace winkelvor {
namespace {

// The console is declared first because the screen refers to it from construction to destruction.
// ClearScreen takes the window size from it, which puts the prompt row at 25 - 7 = 18.
struct PromptScreen {
  platform::MemoryConsole console{80, 25};
  Screen screen{console, 0x378};
  PromptScreen() { screen.ClearScreen(); }
};

TEST(Prompts, AddressRepliesAreHexOrDecimalAfterCapitalD) {
  // A capital D switches to decimal, while a small d is a hexadecimal digit: D100 is 100, but d100
  // is 0xD100.
  const struct {
    const char* reply;
    int address;
  } cases[] = {
      {"100", 0x100}, {"D100", 100}, {"d100", 0xD100}, {"", 0}, {"  0x1f0 ", 0x1F0}, {"-10", -0x10}, {"D-5", -5},
  };
  for (const auto& c : cases) {
    PromptScreen p;
    p.console.queueLine(c.reply);
    EXPECT_EQ(AskAddress(p.screen), c.address) << '"' << c.reply << '"';
  }
}

// A reply with anything after its number, or none at all, is refused and the prompt comes again.
TEST(Prompts, NumberRepliesThatAreNotWholeNumbersAreAskedAgain) {
  for (const char* junk : {"2OOOO", "10k", "12zz", "zz", "D", "D12x", "0x"}) {
    PromptScreen p;
    p.console.queueLine(junk);
    p.console.queueLine("1f0");
    EXPECT_EQ(AskAddress(p.screen), 0x1F0) << '"' << junk << '"';
    EXPECT_EQ(p.console.text(1, 16, 29 + static_cast<int>(std::strlen(junk))),
              std::string("Address Hex (D)[00000000H] : ") + junk);
    EXPECT_EQ(p.console.text(1, 17, 14), "Not a number: ");
    EXPECT_EQ(p.console.text(1, 18, 32), "Address Hex (D)[00000000H] : 1f0");
    EXPECT_EQ(p.console.discards(), 2);
  }
  PromptScreen p;
  for (const char* reply : {"4k", "D4096", "9cz", "9c"}) p.console.queueLine(reply);
  EXPECT_EQ(AskSize(p.screen, 0x200000), 4096);
  EXPECT_EQ(AskStatusValue(p.screen), 0x9C);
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
  for (const char* reply : {"", "D4096"}) p.console.queueLine(reply);
  EXPECT_EQ(AskSize(p.screen, 0x200000), 0x200000);
  EXPECT_EQ(AskSize(p.screen, 0x200000), 4096);
  // The second prompt has pushed the first one up to row 17.
  EXPECT_EQ(p.console.text(1, 17, 24), "Size Hex (D)[00200000H] ");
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

TEST(Prompts, StatusValueIsReadOrAByte) {
  PromptScreen p;
  for (const char* reply : {"", "9c", "D255", "0"}) p.console.queueLine(reply);
  EXPECT_EQ(AskStatusValue(p.screen), STATUS_READ);
  EXPECT_EQ(AskStatusValue(p.screen), 0x9C);
  EXPECT_EQ(AskStatusValue(p.screen), 255);
  EXPECT_EQ(AskStatusValue(p.screen), 0);
}

// A number that is well typed but does not fit is refused as out of range, not taken in part:
// 100 at the status prompt would write 00, -1 would set SRWD and every protection bit.
TEST(Prompts, NumbersOutOfRangeAreAskedAgain) {
  const struct {
    const char* reply;
    int (*ask)(Screen&);
    const char* refusal;
  } cases[] = {
      {"100", AskStatusValue, "Out of range: the register takes a byte, 0 to FF"},
      {"-1", AskStatusValue, "Out of range: the register takes a byte, 0 to FF"},
      {"D256", AskStatusValue, "Out of range: the register takes a byte, 0 to FF"},
      {"FFFFFFFF", [](Screen& s) { return AskSize(s, 0x200000); }, "Out of range: at most 7FFFFFFF"},
      {"D9999999999", AskAddress, "Out of range: at most 7FFFFFFF"},
      {"123456789abcdef0123", AskAddress, "Out of range: at most 7FFFFFFF"},
  };
  for (const auto& c : cases) {
    PromptScreen p;
    p.console.queueLine(c.reply);
    p.console.queueLine("1f");
    EXPECT_EQ(c.ask(p.screen), 0x1F) << c.reply;
    EXPECT_EQ(p.console.text(1, 17, static_cast<int>(std::strlen(c.refusal))), c.refusal) << c.reply;
  }
}

// A reply longer than the limit is refused whole: a cut file name would name another file.
TEST(Prompts, RepliesLongerThanTheLimitAreRefusedNotCut) {
  PromptScreen p;
  for (const std::string& reply : {std::string(400, 'a'), std::string(256, 'b'), std::string(255, 'c'), std::string()})
    p.console.queueLine(reply);
  std::string name = "old";
  AskFileName(p.screen, name);
  EXPECT_EQ(name, std::string(255, 'c'));
  const std::vector<std::string> refusals{p.console.text(1, 15, 47), p.console.text(1, 17, 47)};
  EXPECT_EQ(refusals, std::vector<std::string>(2, "Too long: at most 255 characters. Again please."));
  AskFileName(p.screen, name);
  EXPECT_EQ(name, "");

  PromptScreen number;
  number.console.queueLine("1" + std::string(300, ' ') + "x");
  number.console.queueLine("2");
  EXPECT_EQ(AskAddress(number.screen), 2);
}

// The screen is laid out again at every resize; what was typed at the prompt stays in view behind
// it, on the newest message row of the new size, and typing goes on from there.
TEST(Prompts, AResizeWhileTypingKeepsTheReplyShown) {
  PromptScreen p;
  p.screen.DrawFrame();
  p.console.queueLine("chip", 100, 30, "\xE9.bin");
  std::string name;
  AskFileName(p.screen, name);
  EXPECT_EQ(name, "chipé.bin");
  EXPECT_EQ(p.console.text(1, 23, 20), "Filename : chipé.bin");
  EXPECT_EQ(p.console.text(0, 0, 3), "╔══") << "the frame at the new size";

  // Once answered, the reply stays behind its prompt through later resizes too.
  p.console.queueLine("10");
  AskAddress(p.screen);
  p.console.resizeTo(90, 28);
  EXPECT_EQ(p.console.text(1, 20, 20), "Filename : chipé.bin");
  EXPECT_EQ(p.console.text(1, 21, 31), "Address Hex (D)[00000000H] : 10");
}

// On a window too small to show the prompt, keys are not taken blind: they are dropped until
// there is room again, and the reply goes on as it stood.
TEST(Prompts, KeysTypedOnATooSmallWindowAreNotTaken) {
  PromptScreen p;
  p.screen.DrawFrame();
  p.console.queueLine("10", 70, 20, "0");
  p.console.queueKeys("x\r");
  p.console.queueResize(80, 25);
  EXPECT_EQ(AskAddress(p.screen), 0x100);
  EXPECT_FALSE(p.console.keyWaiting()) << "the keys typed meanwhile were used up, not queued";
  EXPECT_EQ(p.console.text(1, 18, 32), "Address Hex (D)[00000000H] : 100");

  // A prompt that opens on a window already too small waits for room before it reads.
  PromptScreen small;
  small.console.resizeTo(60, 20);
  small.console.queueKeys("1");
  small.console.queueResize(80, 25);
  small.console.queueLine("2");
  EXPECT_EQ(AskAddress(small.screen), 2);
  EXPECT_EQ(small.console.text(1, 18, 30), "Address Hex (D)[00000000H] : 2");
}

TEST(Prompts, ETypedOnATooSmallWindowLeaves) {
  PromptScreen p;
  p.console.queueLine("12", 60, 20, "");
  p.console.queueKeys("xE");
  EXPECT_THROW(AskAddress(p.screen), LeaveAsked);
  EXPECT_FALSE(p.console.keyWaiting());
  EXPECT_EQ(p.console.text(20, 11, 19), "or press E to leave");
}

}  // namespace
}  // namespace winkelvor
