/*
 * Pins down the project file's exact bytes, its round trip, the refusal of files that do not fit,
 * and the saving and loading of single components. A hand-built 103-byte file is the yardstick:
 * the encoder must reproduce it, and the refusal cases patch copies of it at fixed offsets. A
 * change to the format therefore has to reach that helper and the patched offsets together. Many
 * expected numbers also rest on what a new project holds: one character, one 4 x 4 tile and a 10 x
 * 6 map.
 */
#include "editor/data/project_file.h"

#include <memory>

#include <gtest/gtest.h>

#include "editor/data/component_files.h"

namespace editor {
namespace {

// The offsets patched further down: length in bytes 0-3, flags 4, the three colours 5-7, character
// count 8-9, character data from 10, tile width 19, tile height 20, tile count 21-22, the tile
// from 23, map width 39-40, map height 41-42 and the map from 43. So 43 + 60 = 103 = 0x67, the
// value in byte 0.
std::vector<std::uint8_t> startupFile() {
  std::vector<std::uint8_t> f = {0x67, 0, 0, 0, 0, 0, 1, 2, 1, 0};
  f.insert(f.end(), 9, 0);        // the character and its attribute
  f.insert(f.end(), {4, 4, 1, 0});
  f.insert(f.end(), 16, 0);       // the tile
  f.insert(f.end(), {10, 0, 6, 0});
  f.insert(f.end(), 60, 0);       // the map
  return f;
}

TEST(ProjectFile, TheStartupDocumentIsA103ByteFile) {
  auto p = std::make_unique<ProjectData>();
  EXPECT_EQ(encodeProject(*p, false), startupFile());
  // Trigger bytes number one per map cell and count in the length field: 103 + 60 = 163 = 0xA3.
  auto withTrigs = encodeProject(*p, true);
  ASSERT_EQ(withTrigs.size(), 163u);
  EXPECT_EQ(withTrigs[0], 0xA3);
}

TEST(ProjectFile, RoundTripsEveryFieldAndTheTriggerBytes) {
  auto p = std::make_unique<ProjectData>();
  p->hiResOnly = true;
  p->background = 11;
  p->multicolour0 = 12;
  p->multicolour1 = 13;
  p->charCount = 256;
  p->tileCount = 256;
  p->mapWidth = 300;
  p->mapHeight = 200;
  // Factors 7, 3 and 5 give characters, tiles and triggers different byte sequences, so a block
  // read from the wrong offset does not match by chance.
  for (int i = 0; i < 2048; ++i) p->charset[i] = static_cast<std::uint8_t>(i * 7);
  for (int i = 0; i < 256; ++i) p->colourData[i] = static_cast<std::uint8_t>(i);
  for (int i = 0; i < 4096; ++i) p->tileData[i] = static_cast<std::uint8_t>(i * 3);
  for (int i = 0; i < 60000; ++i) {
    p->mapData[i] = static_cast<std::uint8_t>(i);
    p->trigData[i] = static_cast<std::uint8_t>(i * 5);
  }
  // The file takes 10 + 256 * 9 + 4 + 4096 + 4 + 2 * 60000 = 126418 bytes, so its length no longer
  // fits two bytes. Both counts of 256 need their high byte as well.
  const auto file = encodeProject(*p, true);
  auto back = std::make_unique<ProjectData>();
  ASSERT_EQ(loadProjectFile(file, *back), 60000u);
  // Encoding again compares everything the file carries in one step. The two direct checks after
  // it catch a field that the encoder itself would leave out, as both encodings would then agree.
  EXPECT_EQ(encodeProject(*back, true), file);
  EXPECT_TRUE(back->hiResOnly);
  EXPECT_EQ(back->multicolour1, 13);

  auto noTrigs = std::make_unique<ProjectData>();
  // The saved project has 0 here, so 99 survives only if the load does not write the trigger map.
  noTrigs->trigData[0] = 99;
  ASSERT_EQ(loadProjectFile(encodeProject(*p, false), *noTrigs), 0u);
  EXPECT_EQ(noTrigs->trigData[0], 99) << "a file without trigger bytes leaves them alone";
}

TEST(ProjectFile, FilesThatDoNotFitAreRefusedBeforeAnythingChanges) {
  const auto good = startupFile();
  // Takes a fresh copy of the good file for each case, so one patch never leaks into the next.
  auto mutate = [&good](auto change) {
    auto f = good;
    change(f);
    return f;
  };
  // Writes only the low byte of the length, enough up to 255 bytes; the larger cases set byte 1
  // themselves. Without a matching length a file would be refused for that alone and the intended
  // check would go untested.
  auto setLength = [](std::vector<std::uint8_t>& f) { f[0] = static_cast<std::uint8_t>(f.size()); };
  struct Case {
    const char* what;
    std::vector<std::uint8_t> file;
  } cases[] = {
      {"length field one short", mutate([](auto& f) { f[0] = 0x66; })},
      {"empty", {}},
      {"shorter than the fixed fields", {11, 0, 0, 0, 0, 0, 1, 2, 1, 0, 0}},
      {"more characters than the file holds", mutate([](auto& f) { f[8] = 5; })},
      {"257 characters", mutate([&](auto& f) {
         // Low byte 1 and high byte 1 make 257. The file grows to 18 + 2313 + 16 + 60 = 2407
         // bytes, and its length bytes become 0x67 and 9.
         f[8] = 1;
         f[9] = 1;
         f.resize(18 + 9 * 257 + 16 + 60);
         setLength(f);
         f[1] = static_cast<std::uint8_t>(f.size() >> 8);
       })},
      {"ends inside the tile header", mutate([&](auto& f) {
         // Twenty-two bytes end at offset 21, between the two bytes of the tile count. A plain
         // resize would keep the old storage, where a read of offset 22 could still find the
         // former byte.
         f = std::vector<std::uint8_t>(f.begin(), f.begin() + 22);  // no room beyond its end
         setLength(f);
       })},
      {"tiles 8 wide", mutate([](auto& f) { f[19] = 8; })},
      {"tiles 8 high", mutate([](auto& f) { f[20] = 8; })},
      {"257 tiles", mutate([&](auto& f) {
         // Here everything but the count of 257 fits: the file has 18 + 9 + 4112 + 60 = 4199
         // bytes, and the map size moves from offset 39 to 23 + 4112 = 4135, where 10 x 6 is
         // written again.
         f[21] = 1;
         f[22] = 1;
         f.resize(18 + 9 + 16 * 257 + 60);
         setLength(f);
         f[1] = static_cast<std::uint8_t>(f.size() >> 8);
         f[23 + 16 * 257] = 10;  // the map size after the tiles
         f[25 + 16 * 257] = 6;
       })},
      {"background colour 16", mutate([](auto& f) { f[5] = 16; })},
      {"background colour 200", mutate([](auto& f) { f[5] = 200; })},
      {"multicolour 0 is 16", mutate([](auto& f) { f[6] = 16; })},
      {"multicolour 1 is 16", mutate([](auto& f) { f[7] = 16; })},
      {"flag bit 2, which no form knows", mutate([](auto& f) { f[4] = 4; })},
      {"map larger than the file", mutate([](auto& f) { f[40] = 11; })},
      {"map of 256 x 257 cells", mutate([](auto& f) {
         // Width bytes 0, 1 are 256 and height bytes 1, 1 are 257: 65792 cells, one row more than
         // the 65536 a map can hold.
         f[39] = 0;
         f[40] = 1;
         f[41] = 1;
         f[42] = 1;
       })},
  };
  for (const auto& c : cases) {
    auto p = std::make_unique<ProjectData>();
    // Marks one field from early in the file and one from late in it. A loader that stored values
    // while still checking would overwrite the character byte before it met a fault in the tiles
    // or the map.
    p->charset[0] = 0x5A;
    p->mapWidth = 33;
    EXPECT_FALSE(loadProjectFile(c.file, *p)) << c.what;
    EXPECT_EQ(p->charset[0], 0x5A) << c.what;
    EXPECT_EQ(p->mapWidth, 33) << c.what;
  }
}

TEST(ProjectFile, TheLargestMapAndTheLastColoursAreAcceptedAndExtraTriggerBytesIgnored) {
  auto p = std::make_unique<ProjectData>();
  p->background = 15;
  p->multicolour0 = 15;
  p->multicolour1 = 15;
  // 256 x 256 is exactly the capacity of 65536, so the last index, 65535, is in use in both maps.
  // Together with colour 15 this is the accepted side of the limits refused above.
  p->mapWidth = 256;
  p->mapHeight = 256;
  p->mapData[65535] = 7;
  p->trigData[65535] = 9;
  auto back = std::make_unique<ProjectData>();
  ASSERT_EQ(loadProjectFile(encodeProject(*p, true), *back), 65536u);
  EXPECT_EQ(back->mapWidth, 256);
  EXPECT_EQ(back->mapData[65535], 7);
  EXPECT_EQ(back->trigData[65535], 9);
  EXPECT_EQ(back->multicolour1, 15);

  // A file longer than map and trigger map: the bytes after them are not trigger bytes.
  auto f = startupFile();
  // The file becomes 203 bytes, which still fits the one length byte set here. Of the 100 bytes
  // after the map, the first 60 pair with the map's cells and the other 40 are dropped.
  f.insert(f.end(), 100, 3);
  f[0] = static_cast<std::uint8_t>(f.size());
  auto small = std::make_unique<ProjectData>();
  ASSERT_EQ(loadProjectFile(f, *small), 60u);
  EXPECT_EQ(small->trigData[59], 3);
  EXPECT_EQ(small->trigData[60], 0);
}

TEST(ProjectFile, NameComesFromTheFileNameUpToItsFirstDot) {
  // The directory goes first, with either kind of slash, and the cut at the dot follows. In the
  // other order "dir.d/file" would lose its file name.
  EXPECT_EQ(projectNameFromPath("/home/me/levels/level.one.msk"), "level");
  EXPECT_EQ(projectNameFromPath("C:\\art\\world.msk"), "world");
  EXPECT_EQ(projectNameFromPath("plain"), "plain");
  EXPECT_EQ(projectNameFromPath("dir.d/file"), "file");
}

TEST(ComponentFiles, SavedBytesAreThePartsInUse) {
  auto p = std::make_unique<ProjectData>();
  p->charCount = 3;
  // Byte 24 is the first of character 3, just past the 3 * 8 = 24 bytes saved. The other sizes
  // follow the same way: 3 attributes, 2 * 16 tile bytes and 7 * 3 map cells.
  p->charset[24] = 0xFF;  // character 3: not in use
  p->tileCount = 2;
  p->mapWidth = 7;
  p->mapHeight = 3;
  EXPECT_EQ(componentBytes(*p, Component::Charset).size(), 24u);
  EXPECT_EQ(componentBytes(*p, Component::Colours).size(), 3u);
  EXPECT_EQ(componentBytes(*p, Component::Tiles).size(), 32u);
  EXPECT_EQ(componentBytes(*p, Component::Map).size(), 21u);
  EXPECT_EQ(componentBytes(*p, Component::Trigs).size(), 21u);
  p->charCount = 0;
  EXPECT_TRUE(componentBytes(*p, Component::Charset).empty());
}

// Each component is saved from and loaded into its own buffer only.
TEST(ComponentFiles, EachComponentIsItsOwnBuffer) {
  // Each buffer gets its own high digit, 1 for characters up to 5 for triggers, so bytes from a
  // wrong buffer are recognised at once.
  const auto patterned = [] {
    auto p = std::make_unique<ProjectData>();
    p->charCount = 2;
    p->tileCount = 1;
    p->mapWidth = 3;
    p->mapHeight = 2;
    for (int i = 0; i < 16; ++i) {
      p->charset[i] = static_cast<std::uint8_t>(0x10 + i);
      p->tileData[i] = static_cast<std::uint8_t>(0x30 + i);
    }
    for (int i = 0; i < 6; ++i) {
      p->mapData[i] = static_cast<std::uint8_t>(0x40 + i);
      p->trigData[i] = static_cast<std::uint8_t>(0x50 + i);
    }
    p->colourData[0] = 0x21, p->colourData[1] = 0x22;
    return p;
  };
  using Bytes = std::vector<std::uint8_t>;
  struct Case {
    Component component;
    Bytes saved;
  } cases[] = {
      {Component::Charset, {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F}},
      {Component::Colours, {0x21, 0x22}},
      {Component::Tiles, {0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F}},
      {Component::Map, {0x40, 0x41, 0x42, 0x43, 0x44, 0x45}},
      {Component::Trigs, {0x50, 0x51, 0x52, 0x53, 0x54, 0x55}},
  };
  for (const Case& c : cases) {
    const auto p = patterned();
    EXPECT_EQ(componentBytes(*p, c.component), c.saved) << componentFormat(c.component).fileSuffix;
    // Loading them into a new project changes this component and nothing else (compared at the
    // sizes of the saved project, as loading a character set or tiles sets their count).
    auto target = std::make_unique<ProjectData>(), untouched = std::make_unique<ProjectData>();
    loadComponentBytes(*target, c.component, c.saved);
    // Sixteen loaded bytes make two characters; every other component leaves the new project's
    // single one. The map stays 10 x 6 = 60 cells even when only 6 map bytes are loaded.
    EXPECT_EQ(target->charCount, c.component == Component::Charset ? 2 : 1) << componentFormat(c.component).fileSuffix;
    EXPECT_EQ(target->mapWidth * target->mapHeight, 60) << componentFormat(c.component).fileSuffix;
    // Saving depends on the counts and the map size, so both projects take the source's before
    // they are compared. This must come after the count checks above, which it would otherwise
    // overwrite.
    for (ProjectData* q : {target.get(), untouched.get()})
      q->charCount = p->charCount, q->tileCount = p->tileCount, q->mapWidth = p->mapWidth, q->mapHeight = p->mapHeight;
    for (const Case& other : cases)
      EXPECT_EQ(componentBytes(*target, other.component),
                other.component == c.component ? c.saved : componentBytes(*untouched, other.component))
          << componentFormat(c.component).fileSuffix << " into " << componentFormat(other.component).fileSuffix;
  }
}

TEST(ComponentFiles, LoadedBytesSetTheCountsAndLeaveTheRest) {
  auto p = std::make_unique<ProjectData>();
  p->charset[15] = 0x77;
  // Twelve bytes are one and a half characters: the count is 12 / 8 = 1, yet all twelve are
  // stored, and byte 15 keeps its old value.
  std::vector<std::uint8_t> twelve(12, 0x11);
  loadComponentBytes(*p, Component::Charset, twelve);
  EXPECT_EQ(p->charCount, 1);
  EXPECT_EQ(p->charset[11], 0x11) << "a partial character is stored but not counted";
  EXPECT_EQ(p->charset[15], 0x77);
  loadComponentBytes(*p, Component::Charset, std::vector<std::uint8_t>(2048, 1));
  EXPECT_EQ(p->charCount, 256);
  // An empty load is valid and sets the count to 0 instead of being ignored.
  loadComponentBytes(*p, Component::Tiles, {});
  EXPECT_EQ(p->tileCount, 0);
  p->mapData[50] = 9;
  // Forty bytes cover four of the six map rows; cell 50, in the sixth row, keeps its value.
  loadComponentBytes(*p, Component::Map, std::vector<std::uint8_t>(40, 3));
  EXPECT_EQ(p->mapData[39], 3);
  EXPECT_EQ(p->mapData[50], 9);
  EXPECT_EQ(p->mapWidth, 10) << "the map size stays";
  EXPECT_EQ(componentFormat(Component::Charset).maxBytes, 2048u);
  EXPECT_STREQ(componentFormat(Component::Trigs).tooBigMessage,
               "ERROR: File too big (Trigger Map data max 65536 bytes)\r");
}

}  // namespace
}  // namespace editor
