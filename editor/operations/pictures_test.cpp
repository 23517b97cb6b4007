/*
 * Takes pictures through the steps of an import: the size checks on a declared size, the choice of
 * a part or screen, the reading of colours into the editor's palette, and the conversion with
 * chosen colours. The pictures are plain fills and rectangles made in memory, so no image file is
 * needed. Refusals are compared by their text, and sizes are picked right at the limits.
 */
#include "editor/operations/pictures.h"

#include <gtest/gtest.h>

#include "editor/convert/colour_numbering.h"
#include "editor/convert/palette_match.h"
#include "editor/convert/published_palettes.h"
#include "editor/data/palette.h"
#include "editor/operations/fixture.h"

namespace editor {
namespace {

using testing::OpenDocument;

// Gives "" for a result that holds no Failure, so a comparison with an expected message fails
// cleanly instead of throwing from std::get.
template <typename T>
std::string failureOf(const T& result) {
  return std::holds_alternative<Failure>(result) ? std::get<Failure>(result).text : "";
}

TEST(Pictures, SizesThatCannotFitAreRefusedBeforeLoading) {
  EXPECT_FALSE(checkPictureFits(std::nullopt));
  EXPECT_FALSE(checkPictureFits(gfx::PictureSize{8192, 1024}));
  // In tiles of 32 x 32 pixels this is 256 x 257 = 65792 cells; the size before it makes 256 x 32
  // = 8192.
  EXPECT_EQ(checkPictureFits(gfx::PictureSize{8192, 8224})->text, "ERROR: Image too big (Map data max 65536 bytes)\r");
  // Seven pixels are less than one character across, so there are no cells at all, whereas the
  // single character of the next picture is enough.
  EXPECT_EQ(checkImport(gfx::Image(7, 64))->text, "ERROR: Cannot allocate enough memory\r");
  EXPECT_FALSE(checkImport(gfx::Image(8, 8)));
  EXPECT_EQ(failureOf(loadedPicture(std::string("bad"))), "ERROR: Cannot load image file\r");
  // A part is checked against the declared size; the screen of "auto" needs the pixels, unless
  // the picture is too small or too large to hold one.
  EXPECT_EQ(checkPartFits(gfx::PictureSize{11585, 11585}, {CropRect{11584, 0, 2, 1}})->text, kPartOutside);
  // Ends exactly on the edge: 11583 + 2 and 11584 + 1 are both 11585. The part before it starts
  // one pixel further right and sticks out.
  EXPECT_FALSE(checkPartFits(gfx::PictureSize{11585, 11585}, {CropRect{11583, 11584, 2, 1}}));
  EXPECT_EQ(checkPartFits(gfx::PictureSize{64, 64}, {})->text, screenNotFound(64, 64));
  EXPECT_EQ(checkPartFits(gfx::PictureSize{11585, 11585}, {})->text, screenNotFound(11585, 11585));
  // One pixel wider than the 2048 still accepted below; the height of 300 would do.
  EXPECT_EQ(checkPartFits(gfx::PictureSize{2049, 300}, {})->text, screenNotFound(2049, 300));
  for (const gfx::PictureSize size : {gfx::PictureSize{320, 200}, gfx::PictureSize{384, 272}, gfx::PictureSize{2048, 2048}})
    EXPECT_FALSE(checkPartFits(size, {})) << size.width;
  // The same refusal from the pixels: a frame of one colour around a screen, but too large.
  gfx::Image framed(2049, 400, gfx::rgb(1, 2, 3));
  framed.fillRect(100, 100, 320, 200, 0);
  EXPECT_EQ(failureOf(pictureUsingPart(framed, {})), screenNotFound(2049, 400));
  // The same frame and screen one pixel narrower is taken, so it was the width that ruled out the
  // picture before it.
  gfx::Image largest(2048, 400, gfx::rgb(1, 2, 3));
  largest.fillRect(100, 100, 320, 200, 0);
  EXPECT_TRUE(std::holds_alternative<gfx::Image>(pictureUsingPart(largest, {})));
  EXPECT_FALSE(checkPartFits(std::nullopt, {CropRect{0, 0, 8, 8}}));
}

TEST(Pictures, AScreenIsOfferedOnlyWhenTheresMoreAroundIt) {
  // No screen is drawn here, so its place follows from the size: 32 columns on either side, 35
  // rows above and 37 below.
  EXPECT_EQ(screenInBorder(gfx::Image(384, 272)), (CropRect{32, 35, 320, 200}));
  EXPECT_FALSE(screenInBorder(gfx::Image(320, 200)));
  EXPECT_FALSE(screenInBorder(gfx::Image(64, 64)));
  // The part would reach column 68 of a picture 64 wide.
  EXPECT_EQ(failureOf(pictureUsingPart(gfx::Image(64, 64), {CropRect{60, 0, 8, 8}})), "ERROR: The part lies outside the image\r");
  const auto part = pictureUsingPart(gfx::Image(64, 64), {CropRect{8, 0, 16, 8}});
  ASSERT_TRUE(std::holds_alternative<gfx::Image>(part));
  EXPECT_EQ(std::get<gfx::Image>(part).width(), 16);
}

TEST(Pictures, ColoursAreReadFromAKnownPaletteOrAsAnswered) {
  const auto& pepto = publishedPalettes()[0];
  gfx::Image picture(8, 8, pepto.colours[6]);
  const auto known = inKnownPalette(picture, pictureColours(picture));
  ASSERT_TRUE(known);
  EXPECT_EQ(known->note, std::string("Image colours taken from the ") + pepto.name + " palette\r");
  // Colours are matched by their number: entry 6 of the published palette becomes entry 6 of the
  // editor's.
  EXPECT_EQ(known->picture.pixel(0, 0), c64Palette[6]);
  const gfx::Image own(8, 8, c64Palette[6]);
  EXPECT_EQ(inKnownPalette(own, pictureColours(own))->note, "") << "the editor's own palette says nothing";

  const gfx::Image foreign(8, 8, gfx::rgb(3, 3, 3));
  const auto colours = pictureColours(foreign);
  EXPECT_FALSE(inKnownPalette(foreign, colours));
  // An answer that is not understood gives an empty optional, not a Failure.
  EXPECT_FALSE(inAnsweredColours(foreign, colours, "no such palette"));
  const auto answered = inAnsweredColours(foreign, colours, kStructureAnswer);
  // The optional is tested first, as it must hold something before it may be dereferenced.
  ASSERT_TRUE(answered && std::holds_alternative<EditorColours>(*answered));
  EXPECT_EQ(std::get<EditorColours>(*answered).note, "Image colours numbered by the C64's colour structure (closest to C64HQ): #030303 0\r");
  EXPECT_EQ(std::get<EditorColours>(*answered).picture.pixel(7, 7), c64Palette[0]);
}

TEST(Pictures, ImportAndChosenColours) {
  gfx::Image picture(32, 32, c64Palette[0]);
  picture.fillRect(0, 0, 8, 8, c64Palette[5]);
  const auto choice = chooseColoursFor(picture);
  ASSERT_TRUE(std::holds_alternative<ColourChoice>(choice));
  OpenDocument d;
  // The choice goes in before the import and in the same step, since the character count compared
  // below was reckoned with these colours.
  applyColourChoice(d.document, std::get<ColourChoice>(choice).colours);
  const ImportResult result = importPicture(d.document, picture);
  d.commit();
  EXPECT_TRUE(result.messages.empty());
  EXPECT_EQ(d.data().charCount, std::get<ColourChoice>(choice).charCount);
  EXPECT_EQ(d.data().background, std::get<ColourChoice>(choice).colours.background);
  OpenDocument hiRes;
  // In order: background, multicolour 0, multicolour 1 and hi-res only.
  applyColourChoice(hiRes.document, {6, 11, 12, true});
  EXPECT_TRUE(hiRes.commit().fields);
  EXPECT_TRUE(hiRes.data().hiResOnly);
  EXPECT_EQ(hiRes.data().multicolour1, 12);
  EXPECT_EQ(colourChoiceReport({{6, 11, 12, true}, 35}),
            "Shared colours: background 6, multicolour 0 11, multicolour 1 12, hi-res only (35 characters)\r");
  // Searching backwards from position 0 can match only at the start, so this pins the first word
  // of the message and leaves the rest open.
  EXPECT_EQ(failureOf(chooseColoursFor(gfx::Image(8, 8, gfx::rgb(3, 3, 3)))).rfind("ERROR", 0), 0u);
}

}  // namespace
}  // namespace editor
