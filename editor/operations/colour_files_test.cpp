// The files of the colours per tile cell and per screen cell, and the tile file's limit.
#include <gtest/gtest.h>

#include "editor/operations/files.h"
#include "editor/operations/fixture.h"
#include "platform/files/testing/temp_dir.h"

namespace editor {
namespace {

using files::testing::TempDir;
using testing::OpenDocument;

// Tiles of 2 x 3 on a 3 x 2 map: a character grid of 6 x 6.
void arrange(ProjectData& p, AttributeSource source) {
  // Three tiles of 2 x 3 cells give 18 tile colours in use; a map of 3 x 2 such tiles gives 6 x 6
  // = 36 screen colours. The sizes expected in the tests follow from these numbers.
  p.tileWidth = 2;
  p.tileHeight = 3;
  p.attributeSource = source;
  p.tileCount = 3;
  p.mapWidth = 3;
  p.mapHeight = 2;
}

// A successful read gives an empty string rather than an exception, so comparing it with an
// expected message fails as an ordinary mismatch.
std::string failureOf(const std::variant<ComponentFile, Failure>& read) {
  return std::holds_alternative<Failure>(read) ? std::get<Failure>(read).text : "";
}

TEST(ColourFiles, TileColoursGoInTheOrderOfTheTileData) {
  auto p = std::make_unique<ProjectData>();
  arrange(*p, AttributeSource::TileCell);
  // Distinct values 1 to 18, so that a swapped or shifted cell shows up in the comparison.
  for (int i = 0; i < 18; ++i) p->tileColours[i] = static_cast<std::uint8_t>(i + 1);
  p->tileColours[18] = 99;  // tile 3: not in use
  const std::vector<std::uint8_t> saved = componentBytes(*p, Component::TileColours);
  ASSERT_EQ(saved.size(), 18u);
  // Tile 2, row 1, column 1 is index 2 x 6 + 2 + 1 = 15: the file has the same order as the data
  // in memory.
  EXPECT_EQ(saved[p->tileIndex(2, 1, 1)], p->tileColours[p->tileIndex(2, 1, 1)]);
  auto loaded = std::make_unique<ProjectData>();
  // The target gets the same layout before loading, since the bytes carry no tile size or count of
  // their own.
  arrange(*loaded, AttributeSource::TileCell);
  loadComponentBytes(*loaded, Component::TileColours, saved);
  EXPECT_EQ(componentBytes(*loaded, Component::TileColours), saved);
  EXPECT_EQ(loaded->tileCount, 3) << "the tile count follows the tile data only";
  EXPECT_STREQ(componentFormat(Component::TileColours).fileSuffix, "_TileColours.bin");
}

// The screen colours are addressed by map cell and then by row and column within the tile, while
// the file runs along whole character rows across neighbouring tiles. The values tell where each
// byte came from.
TEST(ColourFiles, ScreenColoursAreRowsOfTheCharacterGrid) {
  auto p = std::make_unique<ProjectData>();
  arrange(*p, AttributeSource::ScreenCell);
  // Character (gx, gy) of the grid gets 10 gy + gx.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x)
      for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 2; ++col)
          p->screenColours[p->screenIndex(x, y, row, col)] = static_cast<std::uint8_t>(10 * (3 * y + row) + 2 * x + col);
  const std::vector<std::uint8_t> saved = componentBytes(*p, Component::ScreenColours);
  ASSERT_EQ(saved.size(), 36u);
  // Byte 8 is grid row 1, column 2 and must be 12; the last, byte 35, must be 55.
  for (int i = 0; i < 36; ++i) EXPECT_EQ(saved[i], 10 * (i / 6) + i % 6) << i;
  auto loaded = std::make_unique<ProjectData>();
  arrange(*loaded, AttributeSource::ScreenCell);
  loaded->screenColours[loaded->screenIndex(2, 1, 2, 1)] = 77;
  // One byte short of the full 36: the missing one belongs to the bottom right character, which
  // was set to 77 just above and must keep it.
  loadComponentBytes(*loaded, Component::ScreenColours, std::span(saved).first(35));
  EXPECT_EQ(loaded->screenColours[loaded->screenIndex(2, 1, 2, 1)], 77) << "past the file's end it stays";
  loadComponentBytes(*loaded, Component::ScreenColours, saved);
  EXPECT_EQ(componentBytes(*loaded, Component::ScreenColours), saved);
  EXPECT_STREQ(componentFormat(Component::ScreenColours).fileSuffix, "_ScreenColours.bin");
}

TEST(ColourFiles, FilesAreTakenUpToWhatTheProjectHoldsRawAndAsPrg) {
  TempDir dir{"mosaiker_colour_files"};
  OpenDocument d;
  arrange(d.data(), AttributeSource::ScreenCell);
  // Tile files are limited by the 256 tiles a project can hold, 256 x 6 = 1536 bytes, not by the 3
  // in use. Screen colours are limited by the current map, 36 bytes.
  const struct {
    Component component;
    std::size_t longest;
    const char* tooBig;
  } cases[] = {
      {Component::Tiles, 256 * 6, "ERROR: File too big (256 tiles max)\r"},
      {Component::TileColours, 256 * 6, "ERROR: File too big (256 tiles max)\r"},
      {Component::ScreenColours, 36, "ERROR: File too big (one attribute per character of the map)\r"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(componentFormat(c.component).fileSuffix);
    std::vector<std::uint8_t> bytes(c.longest, 5);
    ASSERT_FALSE(saveBytes(dir.path("f.bin"), bytes));
    ASSERT_TRUE(std::holds_alternative<ComponentFile>(readComponentFile(c.component, dir.path("f.bin"), d.data())));
    // A PRG file begins with a two-byte load address, low byte first, so these bytes mean $C000.
    // They must not count towards the limit: 38 bytes of screen colours are still accepted and
    // come back as 36.
    bytes.insert(bytes.begin(), {0x00, 0xC0});
    ASSERT_FALSE(saveBytes(dir.path("f.prg"), bytes));
    const auto prg = readComponentFile(c.component, dir.path("f.prg"), d.data());
    ASSERT_TRUE(std::holds_alternative<ComponentFile>(prg));
    EXPECT_EQ(std::get<ComponentFile>(prg).bytes.size(), c.longest);
    // One data byte over the limit, with the address still in front, must be refused.
    bytes.push_back(5);
    ASSERT_FALSE(saveBytes(dir.path("f.prg"), bytes));
    EXPECT_EQ(failureOf(readComponentFile(c.component, dir.path("f.prg"), d.data())), c.tooBig);
  }
  // A PRG file of screen colours saved and loaded back.
  for (int i = 0; i < 36; ++i) d.data().screenColours[i] = static_cast<std::uint8_t>(i);
  const auto prg = prgBytes(componentBytes(d.data(), Component::ScreenColours), 0xD800);
  ASSERT_FALSE(saveBytes(dir.path("s.prg"), std::get<std::vector<std::uint8_t>>(prg)));
  const std::vector<std::uint8_t> before = componentBytes(d.data(), Component::ScreenColours);
  // Clearing the colours after `before` was taken means that the final comparison can succeed only
  // if the load brought them back.
  std::fill_n(d.data().screenColours.begin(), 36, 0);
  const auto read = readComponentFile(Component::ScreenColours, dir.path("s.prg"), d.data());
  ASSERT_TRUE(std::holds_alternative<ComponentFile>(read));
  EXPECT_EQ(std::get<ComponentFile>(read).note, "PRG file: load address $D800 skipped\r");
  // Reading the file and applying it are separate: readComponentFile only returns the bytes and a
  // note, and the project changes here, within the step that OpenDocument began.
  loadComponent(d.document, Component::ScreenColours, std::get<ComponentFile>(read));
  d.commit();
  EXPECT_EQ(componentBytes(d.data(), Component::ScreenColours), before);
}

}  // namespace
}  // namespace editor
