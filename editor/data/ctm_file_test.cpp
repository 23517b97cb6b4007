/*
 * Builds CTM files in memory from a CtmSpec, runs them through readCtm and then fitCtm, and
 * compares the resulting document, its notes or the refusal text with what the spec put in. Tests
 * start from one small sample and change the fields they are about, so a failure points at that
 * change. Accepted files are looked at through imported(), refused ones through refusalOf(), and
 * both go through import(). The refusal texts are compared word for word in most places, so
 * rewording a message in the reader or the fitter means changing it here too.
 */
#include <gtest/gtest.h>

#include "editor/data/ctm_fit.h"
#include "editor/data/testing/ctm_builder.h"

namespace editor {
namespace {

using testing::CtmSpec;
using testing::ctmFile;

// Three characters, two tiles and a map of 3 x 2 in a version's own layout; tiles are 4 x 4 in
// version 1, square in 2 and 3, else 2 x 3.
CtmSpec sample(int version, int colouring) {
  CtmSpec s;
  s.version = version;
  s.colouring = colouring;
  s.mode = 1;
  s.background = 6;
  s.multicolour1 = 7;
  s.multicolour2 = 8;
  s.charColour = 9;
  s.tileWidth = version == 1 ? 4 : 2;
  s.tileHeight = version == 1 ? 4 : version <= 3 ? 2 : 3;
  // Three characters of eight rows. The highest value is 23 * 11 = 253, so no byte wraps and all
  // 24 differ, which makes a shifted or swapped row show.
  for (int i = 0; i < 24; ++i) s.charset.push_back(static_cast<std::uint8_t>(i * 11));
  // The high nybbles are 0 because a set one counts as a material and would add a note.
  s.charAttributes = {0x02, 0x0B, 0x05};
  for (int i = 0; i < 2 * s.tileWidth * s.tileHeight; ++i) {
    // Gives 1, 0, 2 over and over, so each cell names one of the three characters.
    s.tileCells.push_back(static_cast<std::uint16_t>((i * 5 + 1) % 3));
    // Counts down from 15 to 0 and starts again at cell 16, which the 32 cells of version 1 reach.
    // The high nybble stays 0 here too.
    s.cellAttributes.push_back(static_cast<std::uint8_t>(15 - i % 16));
  }
  s.tileColours = {10, 12};
  s.mapWidth = 3;
  s.mapHeight = 2;
  s.map = {1, 0, 1, 1, 0, 0};
  return s;
}

// Gives the reader's reason if reading fails, else whatever the fitter says, so a caller cannot
// tell from the type which of the two refused.
std::variant<CtmDocument, std::string> import(const std::vector<std::uint8_t>& file) {
  auto read = readCtm(file);
  if (const auto* why = std::get_if<std::string>(&read)) return *why;
  return fitCtm(std::get<CtmProject>(read));
}
// An empty string means the file was accepted.
std::string refusalOf(const std::vector<std::uint8_t>& file) {
  const auto result = import(file);
  return std::holds_alternative<std::string>(result) ? std::get<std::string>(result) : "";
}
// ADD_FAILURE is used because gtest's ASSERT macros need a function returning void. The blank
// ProjectData lets callers dereference `data` after a failure.
CtmDocument imported(const CtmSpec& spec) {
  auto result = import(ctmFile(spec));
  if (auto* why = std::get_if<std::string>(&result)) {
    ADD_FAILURE() << "version " << spec.version << ": " << *why;
    return {std::make_unique<ProjectData>(), {}};
  }
  return std::move(std::get<CtmDocument>(result));
}

const int kVersions[] = {1, 2, 3, 4, 5, 6, 7, 8, 82, 9};

TEST(CtmImport, EveryVersionGivesItsCharactersTilesMapAndColoursInTheirPlaces) {
  for (int version : kVersions)
    for (int colouring : {0, 1, 2}) {
      SCOPED_TRACE("version " + std::to_string(version) + ", colouring " + std::to_string(colouring));
      const CtmSpec s = sample(version, colouring);
      const CtmDocument d = imported(s);
      const ProjectData& p = *d.data;
      EXPECT_FALSE(p.hiResOnly);
      // The document numbers its multicolours from 0, so the spec's multicolour1 (7) arrives as
      // multicolour0 and its multicolour2 (8) as multicolour1.
      EXPECT_EQ(std::vector<int>({p.background, p.multicolour0, p.multicolour1}), std::vector<int>({6, 7, 8}));
      ASSERT_EQ(p.charCount, 3);
      // Compares as many bytes as the spec has; what the document holds beyond them is not looked
      // at.
      EXPECT_TRUE(std::equal(s.charset.begin(), s.charset.end(), p.charset.begin()));
      EXPECT_EQ(std::vector<int>({p.tileWidth, p.tileHeight, p.tileCount}), std::vector<int>({s.tileWidth, s.tileHeight, 2}));
      EXPECT_TRUE(std::equal(s.tileCells.begin(), s.tileCells.end(), p.tileData.begin()));
      EXPECT_EQ(std::vector<int>({p.mapWidth, p.mapHeight}), std::vector<int>({3, 2}));
      EXPECT_TRUE(std::equal(s.map.begin(), s.map.end(), p.mapData.begin()));

      // Method 2 means colours per tile cell up to version 4 and colours per character from
      // version 5 on.
      const bool perTileCell = colouring == 2 && version <= 4;
      const int cells = s.tileWidth * s.tileHeight;
      if (colouring == 1 || perTileCell) {
        EXPECT_EQ(p.attributeSource, AttributeSource::TileCell);
        // The document keeps a colour for each cell, so a tile's colour is expected in all its
        // cells. With 2 x 3 tiles, cell 7 belongs to tile 7 / 6 = 1 and has colour 12.
        for (int i = 0; i < 2 * cells; ++i)
          EXPECT_EQ(p.tileColours[i], perTileCell ? s.cellAttributes[i] : s.tileColours[i / cells]) << "cell " << i;
      } else {
        EXPECT_EQ(p.attributeSource, AttributeSource::Character);
        const std::vector<int> expected = colouring == 0 ? std::vector<int>{9, 9, 9} : std::vector<int>{2, 11, 5};
        EXPECT_EQ(std::vector<int>(p.colourData.begin(), p.colourData.begin() + 3), expected);
      }
      // Methods 0 and 1 each add a note on how the colours were placed; method 2 carries over as
      // it is.
      EXPECT_EQ(d.notes.empty(), colouring == 2);
    }
}

TEST(CtmImport, HiResFilesAreHiResOnly) {
  for (int version : kVersions) {
    CtmSpec s = sample(version, 2);
    // The reader finds this as a zero byte up to version 4, a clear flag bit in 5 and 6, and
    // screen mode 0 from 7 on.
    s.mode = 0;
    EXPECT_TRUE(imported(s).data->hiResOnly) << "version " << version;
  }
}

TEST(CtmImport, WithoutTilesEachCharacterIsATileOfItsOwn) {
  // Versions 1 to 4 are not here because their reader leaves the tile system on.
  for (int version : {5, 6, 7, 8, 9}) {
    CtmSpec s = sample(version, 2);
    s.tiles = false;
    s.tileCells.clear();
    // These are character numbers now, so 2 is valid although the sample has two tiles.
    s.map = {2, 0, 1, 1, 0, 2};
    const CtmDocument d = imported(s);
    const ProjectData& p = *d.data;
    EXPECT_EQ(std::vector<int>({p.tileWidth, p.tileHeight, p.tileCount}), std::vector<int>({1, 1, 3}));
    EXPECT_EQ(std::vector<int>(p.tileData.begin(), p.tileData.begin() + 3), std::vector<int>({0, 1, 2}));
    EXPECT_EQ(p.mapCell(0, 0), 2);
    EXPECT_EQ(p.attributeSource, AttributeSource::Character);
    EXPECT_EQ(d.notes, std::vector<std::string>{"It has no tiles: each character is a 1 x 1 tile of its own number."});
  }
}

TEST(CtmImport, AnExpandedCharacterSetGivesEachTileCellItsOwnCharacter) {
  // The versions whose reader looks at an expanded flag.
  for (int version : {3, 4, 5}) {
    CtmSpec s = sample(version, 2);
    s.expanded = true;
    // One character for each cell: 8 in version 3 and 12 in versions 4 and 5. The reader then
    // numbers the cells itself and takes no tile data.
    s.charset.resize(8 * s.tileCells.size());
    s.charAttributes.resize(s.tileCells.size());
    const CtmDocument d = imported(s);
    const ProjectData& p = *d.data;
    for (std::size_t i = 0; i < s.tileCells.size(); ++i) EXPECT_EQ(p.tileData[i], i) << "version " << version;

    // Too few and one too many: the count has to match exactly.
    for (const std::size_t chars : {std::size_t{1}, s.tileCells.size() + 1}) {
      s.charset.resize(8 * chars);
      s.charAttributes.resize(chars);
      EXPECT_NE(refusalOf(ctmFile(s)).find("not one for each of the"), std::string::npos) << version << ", " << chars;
    }
  }
}

TEST(CtmImport, WhatTheDocumentDoesNotKeepIsNoted) {
  for (int version : {2, 3, 4, 5, 6, 7, 8, 9}) {
    CtmSpec s = sample(version, 2);
    // 0x0B becomes 0x3B: colour 11 as before, now with material 3.
    s.charAttributes[1] |= 0x30;
    // Versions 3 and 4 look for materials in the cells as well, and version 3 has no character
    // attributes. However many places hold one, a single note is expected.
    s.cellAttributes[0] |= 0x40;
    std::vector<std::string> expected = {"The characters' materials are not kept."};
    if (version >= 6) {
      // One tag other than 0 and one name that is not empty are enough for their notes.
      s.tileTags = {0, 7};
      s.tileNames = {"", "w"};
      expected.insert(expected.end(), {"The tiles' tags are not kept.", "The tiles' names are not kept."});
    }
    EXPECT_EQ(imported(s).notes, expected) << "version " << version;
  }
}

TEST(CtmImport, FilesOutsideTheLayoutOrTheDocumentAreRefusedWithTheirReason) {
  const auto file = [](int version, auto change) {
    CtmSpec s = sample(version, 2);
    change(s);
    return ctmFile(s);
  };
  const auto same = [](CtmSpec&) {};
  std::vector<std::uint8_t> notCtm = file(5, same);
  notCtm[2] = 'X';
  std::vector<std::uint8_t> version10 = file(5, same);
  // The version is checked before any header field is taken, so the version 5 bytes that follow do
  // not matter.
  version10[3] = 10;
  std::vector<std::uint8_t> badMarker = file(7, same);
  // Version 7 has 12 bytes of signature and header, then the character block: marker 2, count 2,
  // rows 24. That puts the next marker at 40 and its second byte at 41, where block 1 needs 0xB1.
  badMarker[12 + 2 + 2 + 24 + 1] = 0xB5;  // the attribute block's marker
  // Some reasons come from the reader, others from the fitter. For the latter the file must still
  // read without error, so a changed count goes with resized data: 257 tiles of 2 x 3 need 257 * 6
  // cells.
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* reason;
  } cases[] = {
      {"empty", {}, "This is not a CharPad project: a CTM file begins with \"CTM\"."},
      {"not CTM", notCtm, "This is not a CharPad project: a CTM file begins with \"CTM\"."},
      {"version 10", version10, "CTM version 10 is not one mosaiker reads (it reads 1 to 9)."},
      {"block marker", badMarker, "The CTM file's block of character attributes does not start with its marker."},
      {"extended colour, 7", file(7, [](CtmSpec& s) { s.mode = 2; }),
       "This CTM project uses extended colour mode, which mosaiker does not edit yet."},
      {"extended colour, 9", file(9, [](CtmSpec& s) { s.mode = 2; }),
       "This CTM project uses extended colour mode, which mosaiker does not edit yet."},
      {"bitmap", file(8, [](CtmSpec& s) { s.mode = 4; }), "This CTM project uses bitmap mode, which mosaiker does not edit."},
      {"screen mode 5", file(8, [](CtmSpec& s) { s.mode = 5; }), "The CTM file's screen mode (5) is none its layout defines."},
      {"colouring 3", file(4, [](CtmSpec& s) { s.colouring = 3; }),
       "The CTM file's colouring method (3) is none its layout defines."},
      {"per tile without tiles", file(5, [](CtmSpec& s) { s.colouring = 1; s.tiles = false; }),
       "The CTM file colours per tile but has no tiles."},
      {"257 characters", file(7, [](CtmSpec& s) { s.charset.resize(257 * 8); s.charAttributes.resize(257); }),
       "This CTM project has 257 characters; mosaiker keeps 256 at most."},
      {"257 tiles", file(5, [](CtmSpec& s) { s.tileCells.resize(257 * 6); }),
       "This CTM project has 257 tiles; mosaiker keeps 256 at most."},
      {"9 wide", file(6, [](CtmSpec& s) { s.tileWidth = 9; s.tileHeight = 1; s.tileCells.resize(18); }),
       "This CTM project's tiles are 9 x 1 characters; mosaiker's tiles are 1 to 8 characters a side."},
      {"9 high", file(8, [](CtmSpec& s) { s.tileWidth = 1; s.tileHeight = 9; s.tileCells.resize(18); }),
       "This CTM project's tiles are 1 x 9 characters; mosaiker's tiles are 1 to 8 characters a side."},
      {"0 high", file(4, [](CtmSpec& s) { s.tileHeight = 0; s.tileCells.clear(); s.cellAttributes.clear(); }),
       "This CTM project's tiles are 2 x 0 characters; mosaiker's tiles are 1 to 8 characters a side."},
      {"big map", file(8, [](CtmSpec& s) { s.mapWidth = 257; s.mapHeight = 256; s.map.resize(257 * 256); }),
       "This CTM project's map is 257 x 256 cells; mosaiker keeps 65536 at most."},
      {"empty map", file(5, [](CtmSpec& s) { s.mapHeight = 0; s.map.clear(); }), "This CTM project's map is 3 x 0, empty."},
      {"map cell", file(9, [](CtmSpec& s) { s.map[4] = 256; }),
       "Map cell 1,1 of this CTM project holds tile 256; mosaiker keeps 256 at most."},
      {"tile cell", file(5, [](CtmSpec& s) { s.tileCells[7] = 256; }),
       "Tile 1 of this CTM project holds character 256; mosaiker keeps characters 0 to 255."},
      {"long name", file(6, [](CtmSpec& s) { s.tileNames = {std::string(33, 'a')}; }),
       "A tile name in the CTM file is longer than 32 characters."},
  };
  for (const auto& c : cases) EXPECT_EQ(refusalOf(c.bytes), c.reason) << c.name;
  // At the limits: a name of 32 characters, tiles of 8 x 8, a map of 65536 cells.
  EXPECT_EQ(refusalOf(file(6, [](CtmSpec& s) { s.tileNames = {std::string(32, 'a')}; })), "");
  // 64 cells make one tile of 8 x 8.
  EXPECT_EQ(refusalOf(file(7, [](CtmSpec& s) { s.tileWidth = s.tileHeight = 8; s.tileCells.resize(64); })), "");
  EXPECT_EQ(refusalOf(file(8, [](CtmSpec& s) { s.mapWidth = s.mapHeight = 256; s.map.resize(65536); })), "");
}

TEST(CtmImport, AFileCutShortOrLongerThanItsCountsIsRefused) {
  // Methods 1 and 2 between them reach the tile colours, cell colours and character colours.
  for (int version : kVersions)
    for (int colouring : {1, 2}) {
      const std::vector<std::uint8_t> whole = ctmFile(sample(version, colouring));
      // The whole file has to pass first, or the refusals below would prove nothing about the cut.
      ASSERT_EQ(refusalOf(whole), "") << version;
      // Below 4 bytes the reader says the file is not a CTM at all.
      for (std::size_t size = 4; size < whole.size(); ++size) {
        const std::string why = refusalOf({whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size)});
        // Asks for the start of the text, as the field named after it depends on the cut. Fields
        // after the cut read as 0 and may raise other complaints, but the cursor keeps its first
        // failure.
        EXPECT_EQ(why.rfind("The CTM file ends inside its ", 0), 0u) << version << " cut to " << size << ": " << why;
      }
      std::vector<std::uint8_t> longer = whole;
      longer.push_back(0);
      // One extra byte and two, since the message has a singular and a plural.
      EXPECT_EQ(refusalOf(longer), "The CTM file is 1 byte longer than its counts say.") << version;
      longer.push_back(0);
      EXPECT_EQ(refusalOf(longer), "The CTM file is 2 bytes longer than its counts say.") << version;
    }
}

}  // namespace
}  // namespace editor
