// Projects beyond 4 x 4 tiles with colours per character: written in the extended form, read
// back whole, and refused when a field does not fit.
#include <memory>

#include <gtest/gtest.h>

#include "editor/data/project_file.h"

namespace editor {
namespace {

// A small project of the given model whose every byte in use differs from its neighbours.
std::unique_ptr<ProjectData> sample(int width, int height, AttributeSource source) {
  // Three characters, five tiles and a 7 x 3 map keep the indices valid: tile cells name
  // characters 0 to 2 and map cells name tiles 0 to 4. The trigger map stays zero.
  auto p = std::make_unique<ProjectData>();
  p->tileWidth = static_cast<std::uint8_t>(width);
  p->tileHeight = static_cast<std::uint8_t>(height);
  p->attributeSource = source;
  p->charCount = 3;
  p->tileCount = 5;
  p->mapWidth = 7;
  p->mapHeight = 3;
  // The last byte is 23 * 11 + 1 = 254, so no value wraps round or repeats.
  for (int i = 0; i < 24; ++i) p->charset[i] = static_cast<std::uint8_t>(i * 11 + 1);
  for (int i = 0; i < 3; ++i) p->colourData[i] = static_cast<std::uint8_t>(9 + i);
  for (int i = 0; i < 5 * width * height; ++i) {
    p->tileData[i] = static_cast<std::uint8_t>(i % 3);
    p->tileColours[i] = static_cast<std::uint8_t>(i % 16);
  }
  for (int i = 0; i < 21; ++i) p->mapData[i] = static_cast<std::uint8_t>(i % 5);
  // As 7 and 16 share no factor, 16 bytes in a row hold 16 different colours, and a shift by fewer
  // than 16 bytes changes them.
  for (int i = 0; i < 21 * width * height; ++i) p->screenColours[i] = static_cast<std::uint8_t>(i * 7 % 16);
  return p;
}

// Each case is saved, loaded into a fresh document and saved again. None of them is 4 x 4 with
// colours per character, so the extended flag must be set in all.
TEST(ExtendedProjectFile, EveryTileSizeAndAttributeSourceComesBackAsItWasSaved) {
  struct Case {
    int width, height;
    AttributeSource source;
  } cases[] = {{1, 1, AttributeSource::Character}, {2, 3, AttributeSource::TileCell},
               {8, 8, AttributeSource::ScreenCell}, {4, 4, AttributeSource::TileCell},
               {4, 4, AttributeSource::ScreenCell}, {5, 2, AttributeSource::Character},
               // One side of today's 4: still the extended form.
               {4, 2, AttributeSource::Character},  {3, 4, AttributeSource::Character},
               {3, 2, AttributeSource::ScreenCell}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " source " << static_cast<int>(c.source));
    const auto p = sample(c.width, c.height, c.source);
    const auto file = encodeProject(*p, true);
    EXPECT_EQ(file[4] & 2, 2) << "marked as the extended form";
    auto back = std::make_unique<ProjectData>();
    // The result counts the trigger bytes read, one for each of the 7 x 3 map cells.
    ASSERT_EQ(loadProjectFile(file, *back), 21u);
    EXPECT_EQ(back->tileWidth, c.width);
    EXPECT_EQ(back->tileHeight, c.height);
    EXPECT_EQ(back->attributeSource, c.source);
    EXPECT_EQ(encodeProject(*back, true), file);
    // Beyond equal bytes, this compares the colour shown at each character, looked up in the
    // character, tile or screen buffer as the source decides.
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 7; ++x)
        for (int row = 0; row < c.height; ++row)
          for (int col = 0; col < c.width; ++col)
            ASSERT_EQ(back->mapAttribute(x, y, row, col), p->mapAttribute(x, y, row, col));
  }
}

TEST(ExtendedProjectFile, ScreenColoursAreStoredAsRowsOfTheCharacterGrid) {
  auto p = sample(2, 1, AttributeSource::ScreenCell);
  p->mapWidth = 2;
  p->mapHeight = 1;
  // A map cell takes two characters here, so this is index 1 * 2 + 0 = 2.
  p->screenColours[p->screenIndex(1, 0, 0, 0)] = 5;  // third character of the only row
  const auto file = encodeProject(*p, false);
  // The tiles end at 10 + 27 + 4 + 10 = 51, where the source byte lies; the map cells start at 51
  // + 1 + 4 = 56 and the screen colours at 58.
  const std::size_t tiles = 10 + 9 * 3 + 4 + 5 * 2, map = tiles + 1 + 4;
  ASSERT_EQ(file.size(), map + 2 + 4);
  EXPECT_EQ(file[tiles], 2) << "the attribute source";
  EXPECT_EQ(file[map + 2 + 2], 5);
}

TEST(ExtendedProjectFile, TodaysModelKeepsTheFirstFormAndTheHiResFlagSharesTheByte) {
  auto classic = std::make_unique<ProjectData>();
  classic->hiResOnly = true;
  EXPECT_EQ(encodeProject(*classic, false)[4], 1);
  auto wide = sample(3, 2, AttributeSource::Character);
  wide->hiResOnly = true;
  const auto file = encodeProject(*wide, false);
  EXPECT_EQ(file[4], 3);
  auto back = std::make_unique<ProjectData>();
  // Without trigger bytes the result is a present 0, so this asks only whether the file was
  // accepted.
  ASSERT_TRUE(loadProjectFile(file, *back));
  EXPECT_TRUE(back->hiResOnly);
}

TEST(ExtendedProjectFile, FieldsThatDoNotFitAreRefusedBeforeAnythingChanges) {
  const auto good = encodeProject(*sample(2, 3, AttributeSource::TileCell), true);
  // For 2 x 3 tiles the tile width lies at 37 and the source byte at 37 + 4 + 30 = 71.
  const std::size_t tileHeader = 10 + 9 * 3, source = tileHeader + 4 + 5 * 6;
  const auto mutate = [&good](auto change) {
    auto f = good;
    change(f);
    return f;
  };
  // No tiles and colours per character: a bad tile side or attribute source moves no other field,
  // so only its own check can refuse the file.
  auto tileless = sample(2, 3, AttributeSource::Character);
  tileless->tileCount = 0;
  const auto bare = encodeProject(*tileless, false);
  const auto bareWith = [&bare](std::size_t at, std::uint8_t value) {
    auto f = bare;
    f[at] = value;
    return f;
  };
  struct Case {
    const char* what;
    std::vector<std::uint8_t> file;
  } cases[] = {
      {"tiles 0 wide", bareWith(tileHeader, 0)},
      {"tiles 0 high", bareWith(tileHeader + 1, 0)},
      {"tiles 9 high", mutate([&](auto& f) { f[tileHeader + 1] = 9; })},
      {"attribute source 3", bareWith(tileHeader + 4, 3)},
      {"screen colours cut short", [] {
         // Saved without triggers, so the last byte is a screen colour. With a trigger map behind
         // it, the cut would only shorten that map and the file would load.
         auto f = encodeProject(*sample(2, 3, AttributeSource::ScreenCell), false);
         f.pop_back();
         // The length is rewritten to match the cut, or the check of the total would refuse the
         // file first. Two bytes are enough for a file this small.
         f[0] = static_cast<std::uint8_t>(f.size());
         f[1] = static_cast<std::uint8_t>(f.size() >> 8);
         return f;
       }()},
      {"cut inside the tile colours", mutate([&](auto& f) {
         // Leaves 9 of the 30 tile colours, so the map size would lie past the end.
         f.resize(source + 10);
         f[0] = static_cast<std::uint8_t>(f.size());
         f[1] = static_cast<std::uint8_t>(f.size() >> 8);
       })},
  };
  for (const auto& c : cases) {
    auto p = std::make_unique<ProjectData>();
    // The files' first shape byte is 1 and none has tiles 4 wide, so a load that began copying
    // before it refused would change one of the values checked below.
    p->charset[0] = 0x5A;
    EXPECT_FALSE(loadProjectFile(c.file, *p)) << c.what;
    EXPECT_EQ(p->charset[0], 0x5A) << c.what;
    EXPECT_EQ(p->tileWidth, 4) << c.what;
  }
}

}  // namespace
}  // namespace editor
