/*
 * Checks the CTM writer from two sides: files read back through readCtm and fitCtm must give the
 * same project, and the bytes must equal those of the test builder. Both checks start from
 * document, which fills a small project with recognisable patterns for a given shape, and from
 * written, which unwraps the encoder's result. A last test covers the refusal of colours per
 * screen cell.
 */
#include "editor/data/ctm_writer.h"

#include <memory>

#include <gtest/gtest.h>

#include "editor/data/ctm_fit.h"
#include "editor/data/project_file.h"
#include "editor/data/testing/ctm_builder.h"

namespace editor {
namespace {

struct Shape {
  AttributeSource source;
  int tileWidth, tileHeight;
  bool hiRes;
  bool mixedCells;  // a tile's cells of several colours
};

// The contents are fixed, five characters, three tiles and a map of 7 by 3, so the tests can spell
// out the sizes they expect; only tile size, colour source, mode and tile colours follow the
// shape.
std::unique_ptr<ProjectData> document(const Shape& shape) {
  auto p = std::make_unique<ProjectData>();
  p->attributeSource = shape.source;
  p->tileWidth = static_cast<std::uint8_t>(shape.tileWidth);
  p->tileHeight = static_cast<std::uint8_t>(shape.tileHeight);
  p->hiResOnly = shape.hiRes;
  p->background = 11;
  p->multicolour0 = 12;
  p->multicolour1 = 13;
  p->charCount = 5;
  // Five characters of eight bytes; the step of 37 makes all 40 values differ, so a shifted or
  // swapped byte shows.
  for (int i = 0; i < 40; ++i) p->charset[i] = static_cast<std::uint8_t>(i * 37);
  for (int c = 0; c < 5; ++c) p->colourData[c] = static_cast<std::uint8_t>(c * 3 + 1);
  p->tileCount = 3;
  const int cells = p->tileCells();
  for (int i = 0; i < 3 * cells; ++i) {
    p->tileData[i] = static_cast<std::uint8_t>(i % 5);
    // Unmixed tiles get colours 4, 5 and 6, one each. Mixed ones count through 0 to 15 cell by
    // cell, so neighbouring cells differ.
    p->tileColours[i] = static_cast<std::uint8_t>(shape.mixedCells ? i % 16 : 4 + i / cells);
  }
  p->mapWidth = 7;
  p->mapHeight = 3;
  for (int i = 0; i < 21; ++i) p->mapData[i] = static_cast<std::uint8_t>(i % 3);
  return p;
}

// A refusal is reported as a failure with its reason, and an empty vector is returned so that the
// caller can go on.
std::vector<std::uint8_t> written(const ProjectData& p) {
  auto file = encodeCtm(p);
  if (auto* why = std::get_if<std::string>(&file)) ADD_FAILURE() << *why;
  return std::holds_alternative<std::string>(file) ? std::vector<std::uint8_t>{} : std::get<std::vector<std::uint8_t>>(file);
}

TEST(CtmExport, ReadingTheFileBackGivesTheSameProject) {
  const Shape shapes[] = {
      {AttributeSource::Character, 3, 5, false, false}, {AttributeSource::Character, 1, 1, true, false},
      {AttributeSource::Character, 8, 1, false, false}, {AttributeSource::TileCell, 8, 8, false, false},
      {AttributeSource::TileCell, 7, 2, true, true},    {AttributeSource::TileCell, 5, 5, false, true},
  };
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(std::to_string(shape.tileWidth) + " x " + std::to_string(shape.tileHeight));
    const auto original = document(shape);
    const auto file = written(*original);
    // Stops here on an empty result, before the version byte at index 3 is read.
    ASSERT_GT(file.size(), 4u);
    EXPECT_EQ(file[3], shape.mixedCells ? 4 : 5) << "version 4 only where a tile's cells differ";
    auto read = readCtm(file);
    ASSERT_TRUE(std::holds_alternative<CtmProject>(read)) << std::get<std::string>(read);
    auto back = fitCtm(std::get<CtmProject>(read));
    ASSERT_TRUE(std::holds_alternative<CtmDocument>(back)) << std::get<std::string>(back);
    // Comparing the encoded projects covers all that the project format stores in one check.
    EXPECT_EQ(encodeProject(*std::get<CtmDocument>(back).data, false), encodeProject(*original, false));
  }
}

// The writer's bytes are the published layouts' own, as the builder of the tests writes them.
TEST(CtmExport, TheFileIsLaidOutAsItsVersionSays) {
  for (const bool mixed : {false, true}) {
    const auto p = document({AttributeSource::TileCell, 2, 3, false, mixed});
    testing::CtmSpec s;
    s.version = mixed ? 4 : 5;
    s.colouring = mixed ? 2 : 1;
    s.mode = 1;
    s.background = 11;
    // The builder counts the shared colours from 1 and the project from 0, so multicolour0, which
    // is 12, goes here.
    s.multicolour1 = 12;
    s.multicolour2 = 13;
    s.charColour = p->colourData[0];
    s.tileWidth = 2;
    s.tileHeight = 3;
    s.charset.assign(p->charset.begin(), p->charset.begin() + 40);
    s.charAttributes.assign(p->colourData.begin(), p->colourData.begin() + 5);
    // Three tiles of 2 by 3 cells make 18.
    s.tileCells.assign(p->tileData.begin(), p->tileData.begin() + 18);
    if (mixed) s.cellAttributes.assign(p->tileColours.begin(), p->tileColours.begin() + 18);
    else s.tileColours = {4, 5, 6};
    s.mapWidth = 7;
    s.mapHeight = 3;
    s.map.assign(p->mapData.begin(), p->mapData.begin() + 21);
    EXPECT_EQ(written(*p), testing::ctmFile(s)) << "version " << s.version;
  }
}

TEST(CtmExport, ColoursPerScreenCellAreRefused) {
  // The shape is otherwise an ordinary one, with characters and tiles present, so only the colour
  // source can cause the refusal.
  const auto p = document({AttributeSource::ScreenCell, 2, 2, false, false});
  const auto file = encodeCtm(*p);
  ASSERT_TRUE(std::holds_alternative<std::string>(file));
  EXPECT_NE(std::get<std::string>(file).find("not per screen cell"), std::string::npos);
}

}  // namespace
}  // namespace editor
