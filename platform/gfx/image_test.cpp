/*
 * Checks colour packing, clipping, outlines, lines and text of Image, and the glyphs of the font.
 * Shapes are drawn into tiny pictures and compared as text through ascii, so a failure shows the
 * shape itself.
 */
#include "platform/gfx/image.h"

#include <gtest/gtest.h>

#include "platform/gfx/font.h"

namespace gfx {
namespace {

constexpr Rgb kRed = rgb(255, 0, 0);

// The pixels of an image as a picture: '#' for colour, '.' for black.
std::string ascii(const Image& image, Rgb colour) {
  std::string s;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) s += image.pixel(x, y) == colour ? '#' : '.';
    s += '\n';
  }
  return s;
}

TEST(Image, PacksColoursAsRgbWords) {
  EXPECT_EQ(rgb(0x12, 0x34, 0x56), 0x00123456u);
  EXPECT_EQ(red(0x123456), 0x12);
  EXPECT_EQ(green(0x123456), 0x34);
  EXPECT_EQ(blue(0x123456), 0x56);
  Image image(3, 2, rgb(1, 2, 3));
  EXPECT_EQ(image.pixel(2, 1), rgb(1, 2, 3));
  EXPECT_EQ(image.pixel(3, 0), 0u) << "outside reads black";
}

TEST(Image, FillRectIsClippedToThePicture) {
  Image image(4, 3);
  // Columns -1 to 1 and rows 1 to 5 are asked for; columns 0 and 1 of rows 1 and 2 remain.
  image.fillRect(-1, 1, 3, 5, kRed);
  EXPECT_EQ(ascii(image, kRed), "....\n##..\n##..\n");
  image.fillRect(10, 10, 5, 5, kRed);  // wholly outside: nothing
  image.fillRect(0, 0, 0, 3, kRed);    // empty
  EXPECT_EQ(ascii(image, kRed), "....\n##..\n##..\n");
}

TEST(Image, PutRowIsClippedOnBothSides) {
  Image image(4, 2);
  const Rgb row[6] = {kRed, 0, kRed, kRed, 0, kRed};
  // The first source pixel falls off the left and the last off the right, leaving black, red, red,
  // black.
  image.putRow(-1, 0, row, 6);
  image.putRow(0, 5, row, 6);  // below: nothing
  EXPECT_EQ(ascii(image, kRed), ".##.\n....\n");
}

TEST(Image, OutlineIsOnePixelAroundTheRectangle) {
  Image image(5, 4);
  // The picture is one pixel larger each way, so an edge drawn at x + w instead of x + w - 1 would
  // show.
  image.outlineRect(0, 0, 4, 3, kRed);
  EXPECT_EQ(ascii(image, kRed), "####.\n#..#.\n####.\n.....\n");
}

TEST(Image, LinesDrawBothEndPoints) {
  Image image(4, 4);
  image.line(0, 0, 3, 3, kRed);
  // Runs right to left, covering a negative x step.
  image.line(3, 0, 0, 3, kRed);
  EXPECT_EQ(ascii(image, kRed), "#..#\n.##.\n.##.\n#..#\n");
  Image single(2, 2);
  // Equal end points must still give one pixel.
  single.line(1, 1, 1, 1, kRed);
  EXPECT_EQ(ascii(single, kRed), "..\n.#\n");
  // A shallow line steps down once, half way; straight lines cover both ends in either direction.
  Image shallow(5, 2);
  shallow.line(0, 0, 4, 1, kRed);
  EXPECT_EQ(ascii(shallow, kRed), "##...\n..###\n");
  Image straight(4, 4);
  // Both lines start at their larger coordinate, so the covered range must not depend on the order
  // of the ends.
  straight.line(1, 3, 1, 0, kRed);
  straight.line(3, 2, 2, 2, kRed);
  EXPECT_EQ(ascii(straight, kRed), ".#..\n.#..\n.###\n.#..\n");
}

TEST(Image, TextIsWhiteOnAnOpaqueBlackBox) {
  Image image(40, 20, kRed);
  image.drawText(2, 3, "1");
  const Rgb white = rgb(255, 255, 255);
  int whitePixels = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) {
      // The box for one character is 10 by 15 pixels, border included, so it fits inside the
      // picture with red left on all sides to check.
      bool inBox = x >= 2 && x < 2 + textWidth("1") && y >= 3 && y < 3 + kFontHeight;
      Rgb c = image.pixel(x, y);
      if (!inBox) EXPECT_EQ(c, kRed) << x << "," << y;
      else EXPECT_TRUE(c == 0 || c == white) << x << "," << y;
      whitePixels += c == white;
    }
  // A box left blank would pass the loop above; this requires that a glyph was really drawn.
  EXPECT_GT(whitePixels, 8);
}

TEST(Font, DigitsAreDistinctAndUnknownCharactersShowAsQuestionMarks) {
  // Starting b after a compares each pair of digits once.
  for (char a = '0'; a <= '9'; ++a)
    for (char b = a + 1; b <= '9'; ++b) EXPECT_NE(glyphFor(a), glyphFor(b)) << a << b;
  EXPECT_EQ(glyphFor('\x01'), glyphFor('?'));
  // Where char is signed this value is negative, so it checks that the lookup does not use it
  // directly as an index.
  EXPECT_EQ(glyphFor('\xE9'), glyphFor('?'));
  EXPECT_EQ(textWidth("255"), 3 * kGlyphWidth + 2 * kTextPadding);
}

}  // namespace
}  // namespace gfx
