/*
 * Tests the character transforms at two levels. transformedRows is run on plain rows written as
 * pictures, once per transform and pixel mode, and its algebra is checked by undoing turns and
 * inversions. transformChar is then run on a document with an open step, where the character's
 * attribute, the colour source and the hi-res setting decide whether pixels move singly or in
 * pairs. Setup writes straight into the data, the transform goes through the document, and results
 * are read after the commit.
 */
#include "editor/operations/char_transforms.h"

#include <gtest/gtest.h>

#include "editor/operations/fixture.h"

namespace editor {
namespace {

using testing::charPicture;
using testing::describe;
using testing::OpenDocument;
using T = CharTransform;
using Picture = std::vector<std::string>;

// Asymmetric in every direction, with pixels on every edge so that shifts and rolls differ.
const Picture kHiRes = {"###.....", "#.......", ".....#..", "........", "........", "........", "........", ".......#"};
// Here a character of the picture is a whole bit pair: the digits 1 to 3 are its value and a dot
// is 0, so a row has four places instead of eight.
const Picture kMulticolour = {"123.", "3...", "..2.", "....", "....", "....", "....", "...1"};

TEST(CharTransforms, EachTransformInHiResAndMulticolour) {
  // Shift and roll stand next to each other so that the edge shows the difference: "###....."
  // moved left gives "##......" when shifted and "##.....#" when rolled. In multicolour "123."
  // gives "23.." and "23.1", a whole pair leaving at once.
  const struct {
    const char* name;
    T transform;
    bool multicolour;
    Picture after;
  } cases[] = {
      {"flip h", T::FlipHorizontally, false, {".....###", ".......#", "..#.....", "", "", "", "", "#......."}},
      {"flip h", T::FlipHorizontally, true, {".321", "...3", ".2..", "", "", "", "", "1..."}},
      {"flip v", T::FlipVertically, false, {".......#", "", "", "", "", ".....#..", "#.......", "###....."}},
      {"flip v", T::FlipVertically, true, {"...1", "", "", "", "", "..2.", "3...", "123."}},
      {"clockwise", T::RotateClockwise, false, {"......##", ".......#", ".......#", "", "", ".....#..", "", "#......."}},
      {"anticlockwise", T::RotateAnticlockwise, false, {".......#", "", "..#.....", "", "", "#.......", "#.......", "##......"}},
      // A quarter turn would split the pairs: both turns are half turns.
      {"clockwise", T::RotateClockwise, true, {"1...", "", "", "", "", ".2..", "...3", ".321"}},
      {"anticlockwise", T::RotateAnticlockwise, true, {"1...", "", "", "", "", ".2..", "...3", ".321"}},
      {"invert", T::Invert, false,
       {"...#####", ".#######", "#####.##", "########", "########", "########", "########", "#######."}},
      // Background and character colour swap; the two multicolours stay.
      {"invert", T::Invert, true, {"12.3", ".333", "3323", "3333", "3333", "3333", "3333", "3331"}},
      {"shift left", T::ShiftLeft, false, {"##......", "", "....#...", "", "", "", "", "......#."}},
      {"roll left", T::RollLeft, false, {"##.....#", ".......#", "....#...", "", "", "", "", "......#."}},
      {"shift right", T::ShiftRight, false, {".###....", ".#......", "......#.", "", "", "", "", ""}},
      {"roll right", T::RollRight, false, {".###....", ".#......", "......#.", "", "", "", "", "#......."}},
      {"shift left", T::ShiftLeft, true, {"23..", "", ".2..", "", "", "", "", "..1."}},
      {"roll left", T::RollLeft, true, {"23.1", "...3", ".2..", "", "", "", "", "..1."}},
      {"shift right", T::ShiftRight, true, {".123", ".3..", "...2", "", "", "", "", ""}},
      {"roll right", T::RollRight, true, {".123", ".3..", "...2", "", "", "", "", "1..."}},
      {"shift up", T::ShiftUp, false, {"#.......", ".....#..", "", "", "", "", ".......#", ""}},
      {"roll up", T::RollUp, false, {"#.......", ".....#..", "", "", "", "", ".......#", "###....."}},
      {"shift down", T::ShiftDown, false, {"", "###.....", "#.......", ".....#..", "", "", "", ""}},
      {"roll down", T::RollDown, false, {".......#", "###.....", "#.......", ".....#..", "", "", "", ""}},
      {"shift up", T::ShiftUp, true, {"3...", "..2.", "", "", "", "", "...1", ""}},
      {"roll down", T::RollDown, true, {"...1", "123.", "3...", "..2.", "", "", "", ""}},
      {"clear", T::Clear, false, {}},
      {"clear", T::Clear, true, {}},
  };
  for (const auto& c : cases) {
    // The flag picks the start picture as well as the mode, so a case cannot mix a hi-res picture
    // with pair handling.
    const CharRows before = charPicture(c.multicolour ? kMulticolour : kHiRes);
    const CharRows got = transformedRows(before, c.transform, c.multicolour);
    // On a mismatch the result is described as well, in the mode of the case, since raw row bytes
    // are hard to compare with the pictures above.
    EXPECT_EQ(got, charPicture(c.after)) << c.name << (c.multicolour ? " multicolour" : " hi-res") << ", got"
                                         << describe(got, c.multicolour);
  }
}

// These properties hold without expected pictures. Since kHiRes has no symmetry, a turn that
// dropped or misplaced a pixel would not return to the start.
TEST(CharTransforms, FourTurnsAndTwoFlipsComeBackToTheStart) {
  const CharRows start = charPicture(kHiRes);
  for (const T turn : {T::RotateClockwise, T::RotateAnticlockwise}) {
    CharRows rows = start;
    for (int i = 0; i < 4; ++i) rows = transformedRows(rows, turn, false);
    EXPECT_EQ(rows, start);
  }
  EXPECT_EQ(transformedRows(transformedRows(start, T::RotateClockwise, false), T::RotateAnticlockwise, false), start);
  const CharRows pairs = charPicture(kMulticolour);
  // Swapping 0 with 3 and keeping 1 and 2 is its own inverse: "123." goes to "12.3" and back.
  EXPECT_EQ(transformedRows(transformedRows(pairs, T::Invert, true), T::Invert, true), pairs);
}

TEST(CharTransforms, TheDocumentDecidesHowACharacterIsTransformed) {
  OpenDocument d;
  // With a count of 3, characters 0 to 2 are defined and 3 is the first one that is not.
  d.data().charCount = 3;
  testing::setCharPicture(d.data(), 1, {"1..."}, 9);  // multicolour: the pair moves as one
  // Same picture and attribute as character 1, kept for the second step below, so that the hi-res
  // setting is the one difference.
  testing::setCharPicture(d.data(), 2, {"1..."}, 9);
  testing::setCharPicture(d.data(), 3, {"#......."}, 1);  // not defined
  transformChar(d.document, 1, T::ShiftRight);
  transformChar(d.document, 3, T::ShiftRight);
  d.commit();
  EXPECT_EQ(charRows(d.data(), 1), charPicture({".1.."}));
  EXPECT_EQ(charRows(d.data(), 3), charPicture({"#......."})) << "an undefined character is left alone";

  // Hi-res only: bit 3 of the attribute is a colour bit, the character is hi-res.
  d.data().hiResOnly = true;
  // The commit above ended the step that OpenDocument began, so a new one must be opened before
  // the next transform.
  d.document.begin("test", {});
  transformChar(d.document, 2, T::ShiftRight);
  d.commit();
  // The pair 01 is the single pixel ".#......"; in hi-res it moves by one pixel to x 2, where
  // multicolour would have moved it by two to x 3.
  EXPECT_EQ(charRows(d.data(), 2), charPicture({"..#....."}));
}

// Pixels in the four corners look the same after either flip and after a quarter turn. Attribute 1
// keeps the character hi-res, so the turn is a real quarter turn and not a half one. The rows are
// still written back, and the commit must see that no byte differs.
TEST(CharTransforms, ATransformThatChangesNothingLeavesNoChange) {
  OpenDocument d;
  testing::setCharPicture(d.data(), 0, {"#......#", "", "", "", "", "", "", "#......#"}, 1);
  for (const T t : {T::FlipHorizontally, T::FlipVertically, T::RotateClockwise})
    transformChar(d.document, 0, t);
  EXPECT_FALSE(d.commit().any());
}

// Attribute 9 has bit 3 set and asks for multicolour, 1 does not. Giving the character and the
// paint opposite values shows which of them was used: ".1.." means a move by a pair, "..#....." a
// move by one pixel.
TEST(CharTransforms, WhereColoursLiveElsewhereThePaintedColourDecidesMulticolour) {
  struct Case {
    AttributeSource source;
    int own, painted;
    Picture after;
  };
  const Case cases[] = {
      {AttributeSource::Character, 9, 1, {".1.."}},  // its own colour decides
      {AttributeSource::Character, 1, 9, {"..#....."}},
      {AttributeSource::TileCell, 1, 9, {".1.."}},  // the colour being painted with decides
      {AttributeSource::ScreenCell, 9, 1, {"..#....."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::describe({4, 4, c.source}) + ", own " + std::to_string(c.own));
    // A new document per case, so that every shift starts from the same picture and an open step.
    OpenDocument d;
    testing::setModel(d.data(), {4, 4, c.source});
    testing::setCharPicture(d.data(), 0, {"1..."}, c.own);
    transformChar(d.document, 0, T::ShiftRight, c.painted);
    d.commit();
    EXPECT_EQ(charRows(d.data(), 0), charPicture(c.after));
  }
}

}  // namespace
}  // namespace editor
