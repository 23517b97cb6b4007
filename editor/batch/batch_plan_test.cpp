/*
 * Checks the batch command line from typed arguments to finished steps, without running any
 * command. Bad lines are compared with their full message, good ones by the row, argument and
 * answers that each step ends up with. The helper steps() parses a line that is expected to be
 * good, and answer() looks up one answer in a step, so the tests can be read as pairs of typed
 * text and stored value. Sizes are asserted before steps are indexed, because a failed parse gives
 * an empty list.
 */
#include "editor/batch/batch_plan.h"

#include <gtest/gtest.h>

#include "editor/commands/command_ids.h"
#include "editor/data/component_files.h"
#include "editor/convert/published_palettes.h"

namespace editor {
namespace {

// A usage error is recorded as a test failure with its message, but the helper still returns, with
// no steps. A plan that is help also gives an empty list, without a message of its own, so callers
// must assert the size.
std::vector<BatchStep> steps(const std::vector<std::string>& args) {
  BatchPlan plan = parseBatchArguments(args);
  if (auto* error = std::get_if<BatchUsageError>(&plan)) ADD_FAILURE() << error->message;
  return std::get_if<std::vector<BatchStep>>(&plan) ? std::get<std::vector<BatchStep>>(plan) : std::vector<BatchStep>{};
}

// The cases cover errors from each stage: splitting the arguments (unknown, misplaced, repeated or
// without a value), reading a value, and combining modifiers. The whole message is compared, so a
// change of wording in the parser or in a command's expected text has to be made here too. Limits
// are tried from just outside: 65536 for an address or a map side, 256 for a tile number, 16 for a
// colour, 9 for a tile side.
TEST(BatchPlan, BadArgumentsAreNamed) {
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{}, "mosaiker: the first argument must be --batch"},
      {{"--import", "a.png"}, "mosaiker: the first argument must be --batch"},
      {{"--batch"}, "mosaiker: --batch needs at least one step"},
      {{"--batch", "--frobnicate"}, "mosaiker: unknown argument --frobnicate"},
      {{"--batch", "--save-map"}, "mosaiker: --save-map needs a value"},
      {{"--batch", "--crop", "auto"}, "mosaiker: --crop must follow one of the steps it qualifies"},
      {{"--batch", "--save-project", "p.msk", "--prg-address", "1"},
       "mosaiker: --prg-address must follow one of the steps it qualifies"},
      {{"--batch", "--import", "a", "--nearest", "--nearest"}, "mosaiker: --nearest is given twice for --import"},
      {{"--batch", "--import", "a", "--crop", "1,2,3"}, "mosaiker: --crop 1,2,3: expected auto or X,Y,W,H"},
      {{"--batch", "--import", "a", "--colours", "0,1,2"}, "mosaiker: --colours 0,1,2: expected auto"},
      {{"--batch", "--background", "16"}, "mosaiker: --background 16: expected a C64 colour 0..15"},
      {{"--batch", "--map-size", "0x6"}, "mosaiker: --map-size 0x6: expected WxH"},
      {{"--batch", "--trigger-map", "yes"}, "mosaiker: --trigger-map yes: expected on or off"},
      // Anything after a number is a typing error, never the end of the number.
      {{"--batch", "--background", "1O"}, "mosaiker: --background 1O: expected a C64 colour 0..15"},
      {{"--batch", "--map-size", "12x3q"}, "mosaiker: --map-size 12x3q: expected WxH"},
      {{"--batch", "--map-size", "12qx3"}, "mosaiker: --map-size 12qx3: expected WxH"},
      // Signs and sizes out of range.
      {{"--batch", "--multicolour1", "-1"}, "mosaiker: --multicolour1 -1: expected a C64 colour 0..15"},
      {{"--batch", "--map-size", "6x0"}, "mosaiker: --map-size 6x0: expected WxH"},
      {{"--batch", "--map-size", "1x65536"}, "mosaiker: --map-size 1x65536: expected WxH"},
      {{"--batch", "--map-size", "65536x1"}, "mosaiker: --map-size 65536x1: expected WxH"},
      {{"--batch", "--export-charmap", "m", "--charmap-size", "4x0"}, "mosaiker: --charmap-size 4x0: expected WxH"},
      {{"--batch", "--save-map", "m", "--prg-address", "-1"},
       "mosaiker: --prg-address -1: expected an address 0..65535"},
      {{"--batch", "--save-map", "m", "--prg-address", "$-1"},
       "mosaiker: --prg-address $-1: expected an address 0..65535"},
      {{"--batch", "--save-map", "m", "--prg-address", "+1"},
       "mosaiker: --prg-address +1: expected an address 0..65535"},
      {{"--batch", "--save-map", "m", "--prg-address", "$"}, "mosaiker: --prg-address $: expected an address 0..65535"},
      {{"--batch", "--save-tiles", "t", "--prg-address", "$08g0"},
       "mosaiker: --prg-address $08g0: expected an address 0..65535"},
      {{"--batch", "--save-map", "m", "--prg-address", "65536"},
       "mosaiker: --prg-address 65536: expected an address 0..65535"},
      {{"--batch", "--export-asm", "a", "--dialect", "dasm"},
       "mosaiker: --dialect dasm: expected acme, 64tass, ca65 or kickass"},
      {{"--batch", "--export-asm", "a", "--dialect", "ca65", "--segment", "LEVEL-DATA"},
       "mosaiker: --segment LEVEL-DATA: expected letters, digits and _, not starting with a digit"},
      {{"--batch", "--export-asm", "a", "--segment", "DATA"}, "mosaiker: --segment is for --dialect ca65 only"},
      {{"--batch", "--save-map", "m", "--segment", "DATA"}, "mosaiker: --segment must follow one of the steps it qualifies"},
      {{"--batch", "--name", "my level"}, "mosaiker: --name my level: expected letters, digits and _, starting with a letter"},
      {{"--batch", "--replace-tile", "1"}, "mosaiker: --replace-tile needs two values"},
      {{"--batch", "--replace-tile", "256", "1"}, "mosaiker: --replace-tile 256: expected a tile number 0..255"},
      {{"--batch", "--replace-tile", "1", "x"}, "mosaiker: --replace-tile x: expected a tile number 0..255"},
      {{"--batch", "--replace-tile", "-1", "1"}, "mosaiker: --replace-tile -1: expected a tile number 0..255"},
      {{"--batch", "--remove-unused-chars", "c.bin"}, "mosaiker: unknown argument c.bin"},
      {{"--batch", "--tile-size", "0x4"}, "mosaiker: --tile-size 0x4: expected WxH, each 1..8"},
      {{"--batch", "--tile-size", "4x9"}, "mosaiker: --tile-size 4x9: expected WxH, each 1..8"},
      {{"--batch", "--tile-size", "2x2q"}, "mosaiker: --tile-size 2x2q: expected WxH, each 1..8"},
      {{"--batch", "--tile-size", "2"}, "mosaiker: --tile-size 2: expected WxH, each 1..8"},
      {{"--batch", "--colour-source", "cell"}, "mosaiker: --colour-source cell: expected char, tile or screen"},
      {{"--batch", "--colour-source"}, "mosaiker: --colour-source needs a value"},
  };
  for (const auto& c : cases) {
    const BatchPlan plan = parseBatchArguments(c.args);
    // std::get would throw on a plan that parsed, so this must be an ASSERT. It ends the test at
    // that case and leaves the later ones unchecked, while a wrong message below lets the loop go
    // on.
    ASSERT_TRUE(std::holds_alternative<BatchUsageError>(plan)) << c.message;
    EXPECT_EQ(std::get<BatchUsageError>(plan).message, c.message);
  }
  EXPECT_TRUE(std::holds_alternative<BatchHelp>(parseBatchArguments({"--help"})));
  // Help wins even after a complete step, and the step is dropped.
  EXPECT_TRUE(std::holds_alternative<BatchHelp>(parseBatchArguments({"--batch", "--load-map", "m", "--help"})));
}

// The answer a step gives to the question of this key; "-" when it gives none.
std::string answer(const BatchStep& step, const std::string& key) {
  const auto found = step.answers.find(key);
  // "-" marks a missing key, which an empty answer would not; the tests rely on no real answer
  // being "-".
  return found != step.answers.end() ? found->second : "-";
}

TEST(BatchPlan, StepsCarryTheAnswersOfTheirDialogs) {
  // Modifiers are spread among the steps on purpose: --colours, --crop and --nearest belong to the
  // import, --prg-address to the charset.
  const auto s = steps({"--batch", "--import", "a.png", "--colours", "auto", "--crop", "8,8,32,32", "--nearest",
                        "--save-charset", "c.prg", "--prg-address", "$0800", "--export-charmap", "m.bin",
                        "--trigger-map", "on", "--hires-only", "--multicolour1", "7", "--map-size", "12x3"});
  // Seven step options give eight steps, because --colours adds one of its own ahead of the
  // import.
  ASSERT_EQ(s.size(), 8u);
  EXPECT_EQ(s[0].row->id, id::kChooseColoursAndSource);
  // The added step bears the modifier's name, so its messages point at --colours rather than
  // --import.
  EXPECT_EQ(s[0].option, "--colours");
  EXPECT_EQ(answer(s[0], "file"), "a.png");
  // --crop is typed after --colours and also sorts after it, so this holds only if the added step
  // is copied once all modifiers have been read.
  EXPECT_EQ(answer(s[0], "part"), "8,8,32,32");
  // This answer comes from --nearest, not from the "auto" of --colours: further down, an import
  // with --colours alone has no palette answer.
  EXPECT_EQ(answer(s[0], "palette"), "auto");
  EXPECT_EQ(s[1].row->id, id::kImportPicturePart) << "--crop chooses the import of a part";
  EXPECT_EQ(s[1].option, "--import");
  EXPECT_EQ(answer(s[1], "palette"), "auto");
  // No modifier gave this; it is the row's fixed answer, which --allow-truncation turns into "yes"
  // in the screenshot case below.
  EXPECT_EQ(answer(s[1], "allow-truncation"), "no");
  EXPECT_EQ(s[2].row->id, id::kSaveCharsetPrg) << "--prg-address chooses the PRG file";
  EXPECT_EQ(s[2].argument, static_cast<int>(Component::Charset));
  // $0800 is 8 * 256 = 2048; answers hold decimal text whatever was typed.
  EXPECT_EQ(answer(s[2], "address"), "2048");
  EXPECT_EQ(s[3].row->id, id::kExportCharMap);
  // Without --charmap-size there is no width answer at all, which leaves the choice to the
  // command's proposal.
  EXPECT_EQ(answer(s[3], "width"), "-") << "the whole character map";
  EXPECT_EQ(s[4].row->id, id::kSetTrigMap);
  EXPECT_EQ(s[4].argument, 1);
  EXPECT_EQ(s[5].row->id, id::kSetHiResOnly);
  EXPECT_EQ(answer(s[5], "value"), "yes");
  EXPECT_EQ(s[6].row->id, id::kSetMulticolour1);
  // The 2 is the argument from the table row, while the 7 typed goes into the answers.
  EXPECT_EQ(s[6].argument, 2);
  EXPECT_EQ(answer(s[6], "value"), "7");
  EXPECT_EQ(answer(s[7], "width"), "12");
  EXPECT_EQ(answer(s[7], "height"), "3");

  // Numbers read in one grammar: decimal, $hex, %binary, 0xhex.
  const auto usage = steps({"--batch", "--remove-unused-chars", "--remove-unused-tiles", "--replace-tile", "$10",
                            "0x2", "--replace-tile", "%10000", "3", "--map-size", "$10x0x8"});
  // Two steps without values, two replacements and a size. --replace-tile appears twice, which is
  // allowed for a step though not for a modifier.
  ASSERT_EQ(usage.size(), 5u);
  EXPECT_EQ(usage[0].row->id, id::kRemoveUnusedChars);
  EXPECT_EQ(usage[1].row->id, id::kRemoveUnusedTiles);
  EXPECT_EQ(usage[2].row->id, id::kReplaceTile);
  EXPECT_EQ(answer(usage[2], "tile"), "16");
  EXPECT_EQ(answer(usage[2], "replacement"), "2");
  // %10000 is binary for 16, the same tile as $10 in the step before.
  EXPECT_EQ(answer(usage[3], "tile"), "16");
  // "$10x0x8" splits at its first "x" into $10 and 0x8, so the "x" inside the second number is
  // never tried.
  EXPECT_EQ(answer(usage[4], "width"), "16");
  EXPECT_EQ(answer(usage[4], "height"), "8");

  // --crop auto asks for the screen; a chosen palette answers the palette question.
  const auto screenshot = steps({"--batch", "--import", "shot.png", "--crop", "auto", "--palette", "colodore",
                                 "--allow-truncation", "--complete-tiles"});
  // All four modifiers only add answers to the import; none of them runs a step first.
  ASSERT_EQ(screenshot.size(), 1u);
  EXPECT_EQ(answer(screenshot[0], "part"), "auto");
  EXPECT_EQ(answer(screenshot[0], "palette"), "colodore");
  EXPECT_EQ(answer(screenshot[0], "allow-truncation"), "yes");
  EXPECT_EQ(answer(screenshot[0], "partial-tiles"), "yes");
  const auto whole = steps({"--batch", "--import", "art.png", "--colours", "auto"});
  // Here --colours adds its step again, so the import is the second one.
  ASSERT_EQ(whole.size(), 2u);
  // Without --crop the plain import row is chosen instead of the one for a part.
  EXPECT_EQ(whole[1].row->id, id::kImportPicture);
  EXPECT_EQ(answer(whole[0], "part"), "-") << "the whole picture";
  EXPECT_EQ(answer(whole[1], "palette"), "-") << "no answer for a picture in no known palette";
}

TEST(BatchPlan, TileSizeAndColourSourceAreSettings) {
  // 1x8 takes both ends of the allowed 1..8 at once.
  const auto s = steps({"--batch", "--tile-size", "1x8", "--colour-source", "char", "--colour-source", "tile",
                        "--colour-source", "screen", "--save-tile-colours", "t.bin", "--load-screen-colours", "s.bin",
                        "--export-colourmap", "c.bin", "--charmap-size", "3x2"});
  // --charmap-size qualifies the export before it and makes no step, so eight options give seven
  // steps.
  ASSERT_EQ(s.size(), 7u);
  EXPECT_EQ(s[0].row->id, id::kSetTileSize);
  EXPECT_EQ(answer(s[0], "width"), "1");
  EXPECT_EQ(answer(s[0], "height"), "8");
  // One row serves all three words, and the word sets the argument: char gives 0, tile 1 and
  // screen 2. The numbers must keep the order of the enumerators named in the message.
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(s[i].row->run, s[1].row->run);
    EXPECT_EQ(s[i].argument, i - 1) << "Character, TileCell, ScreenCell";
  }
  EXPECT_EQ(s[4].row->id, id::kSaveTileColours);
  EXPECT_EQ(s[4].argument, static_cast<int>(Component::TileColours));
  EXPECT_EQ(s[5].row->id, id::kLoadScreenColours);
  EXPECT_EQ(s[5].argument, static_cast<int>(Component::ScreenColours));
  EXPECT_EQ(s[6].row->id, id::kExportColourMap);
  EXPECT_EQ(answer(s[6], "width"), "3");
  EXPECT_EQ(answer(s[6], "height"), "2");
}

// Each option is parsed with and without --prg-address, and the two must lead to different rows. A
// new raw save has to be added to this list by hand to be covered.
TEST(BatchPlan, EveryRawSaveTakesALoadAddress) {
  for (const char* option :
       {"--save-charset", "--save-colours", "--save-tiles", "--save-map", "--save-trigs", "--save-tile-colours",
        "--save-screen-colours", "--export-charmap", "--export-colourmap"}) {
    // Names the option in any failure below, since the loop runs the same checks for all of them.
    SCOPED_TRACE(option);
    const auto plain = steps({"--batch", option, "f.bin"});
    const auto s = steps({"--batch", option, "f.bin", "--prg-address", "0xC000"});
    ASSERT_EQ(s.size(), 1u);
    ASSERT_EQ(plain.size(), 1u);
    // Rows are compared by address, which works because a step points into the command table
    // instead of copying its row.
    EXPECT_NE(s[0].row, plain[0].row) << "the PRG file's command";
    EXPECT_EQ(answer(s[0], "file"), "f.bin");
    // 0xC000 is 12 * 4096 = 49152.
    EXPECT_EQ(answer(s[0], "address"), "49152");
  }
}

// Both ends of the range are accepted, 0 and 65535, and hex digits and the X of 0X may be in
// either case. $801 is 8 * 256 + 1 = 2049; the binary case is a one with eleven zeros, 2048.
TEST(BatchPlan, LoadAddressesAreReadInDecimalAndHexUpToTheTop) {
  const struct {
    const char* text;
    const char* address;
  } cases[] = {{"0", "0"},         {"2049", "2049"},   {"65535", "65535"},  {"$801", "2049"},
               {"$FFFF", "65535"}, {"$ffff", "65535"}, {"0xC000", "49152"}, {"0XC000", "49152"},
               {"%100000000000", "2048"}};
  for (const auto& c : cases) {
    const auto s = steps({"--batch", "--save-charset", "c.prg", "--prg-address", c.text});
    ASSERT_EQ(s.size(), 1u) << c.text;
    EXPECT_EQ(answer(s[0], "address"), c.address) << c.text;
  }
}

TEST(BatchPlan, APaletteIsOneOfThePublishedOnes) {
  const auto unknown = parseBatchArguments({"--batch", "--import", "a.png", "--palette", "vice"});
  ASSERT_TRUE(std::holds_alternative<BatchUsageError>(unknown));
  // The list of names is taken from the palettes themselves, so adding one does not break this
  // test.
  EXPECT_EQ(std::get<BatchUsageError>(unknown).message,
            "mosaiker: --palette vice: expected one of " + publishedPaletteNames());
  // --palette is typed first but named second, because the modifiers are gone through in sorted
  // order. The clash is found before the second value is read.
  const auto both = parseBatchArguments({"--batch", "--import", "a.png", "--palette", "CCS64", "--nearest"});
  ASSERT_TRUE(std::holds_alternative<BatchUsageError>(both));
  EXPECT_EQ(std::get<BatchUsageError>(both).message, "mosaiker: give --nearest or --palette, not both");
}

}  // namespace
}  // namespace editor
