/*
 * Checks that component files, projects and raw bytes survive the trip to disk and back, and that
 * files which cannot be used are refused with the exact message the user reads. Each test writes
 * its input into the fixture's temporary folder, reads it through the functions under test and
 * compares the result or the failure text. Message texts are compared whole, trailing "\r"
 * included, so a reworded message breaks a test here. The last test leaves the disk alone and
 * covers the checks made before a map is exported.
 */
#include "editor/operations/files.h"

#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>

#include "editor/operations/exports.h"
#include "editor/operations/fixture.h"
#include "platform/files/testing/temp_dir.h"

namespace editor {
namespace {

using files::testing::TempDir;
using testing::OpenDocument;

class Files : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so a file written by one test is not an
  // input another may count on.
  TempDir dir{"mosaiker_operations"};
  std::string path(const char* name) const { return dir.path(name); }
  // saveBytes returns an empty optional on success, hence ASSERT_FALSE. A failure here ends only
  // this helper: the calling test goes on and then reports the file it could not read.
  void write(const char* name, std::vector<std::uint8_t> bytes) { ASSERT_FALSE(saveBytes(path(name), bytes)); }
  // Gives "" for a file that was read, so comparing with a message also fails when a file that
  // should be refused is accepted.
  static std::string failureOf(const std::variant<ComponentFile, Failure>& read) {
    return std::holds_alternative<Failure>(read) ? std::get<Failure>(read).text : "";
  }
};

TEST_F(Files, ComponentFilesAreReadWithTheirNoteOrRefused) {
  // The first two bytes are the load address, low byte first: 0x00, 0x20 is $2000. The 16 bytes
  // after them make two characters, and the last, 16, lands in row 7 of character 1.
  write("c.prg", {0x00, 0x20, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
  const auto prg = readComponentFile(Component::Charset, path("c.prg"), ProjectData());
  ASSERT_TRUE(std::holds_alternative<ComponentFile>(prg));
  EXPECT_EQ(std::get<ComponentFile>(prg).note, "PRG file: load address $2000 skipped\r");
  OpenDocument d;
  loadComponent(d.document, Component::Charset, std::get<ComponentFile>(prg));
  d.commit();
  EXPECT_EQ(d.data().charCount, 2);
  EXPECT_EQ(d.data().charRow(1, 7), 16);

  // One byte more than 256 characters of 8 bytes (2048). The one-byte .prg below is too short to
  // hold its two-byte address.
  write("big.bin", std::vector<std::uint8_t>(2049));
  write("short.prg", {1});
  EXPECT_EQ(failureOf(readComponentFile(Component::Charset, path("big.bin"), ProjectData())), "ERROR: File too big (256 characters max)\r");
  EXPECT_EQ(failureOf(readComponentFile(Component::Tiles, path("short.prg"), ProjectData())), "ERROR: PRG file without a load address\r");
  EXPECT_EQ(failureOf(readComponentFile(Component::Map, path("none.bin"), ProjectData())), "ERROR: Couldnt load file\r");
}

TEST_F(Files, AComponentOfAnotherSizeThanTheDocumentHoldsIsLoadedWithAWarning) {
  // The sizes the messages quote follow from these numbers: 100 colours, 64 x 32 = 2048 map cells,
  // 10 x 16 = 160 tile colours and 2048 x 16 = 32768 screen colours, with tiles of 4 x 4.
  ProjectData p;
  p.charCount = 100;
  p.tileCount = 10;
  p.mapWidth = 64;
  p.mapHeight = 32;
  const struct {
    Component component;
    const char* file;
    // Length of the file as written. For a .prg it counts the load address, so 2 + 50 leaves 50
    // bytes: three whole tiles and 2 over. Character and tile files are warned about only for a
    // broken last item: 16 bytes pass though the document has 100 characters.
    std::size_t bytes;
    const char* warning;  // empty: the size matches
  } cases[] = {
      {Component::Charset, "c.bin", 800, ""},
      {Component::Charset, "c.bin", 804, "WARNING: The file holds 804 bytes, not whole characters (8 bytes each): the last 4 are no character\r"},
      {Component::Charset, "c.prg", 2 + 16, ""},
      {Component::Colours, "a.bin", 100, ""},
      {Component::Colours, "a.bin", 256, "WARNING: The file holds 256 bytes, but the document holds 100 (the colours of 100 characters): the last 156 are left over\r"},
      {Component::Tiles, "t.bin", 48, ""},
      {Component::Tiles, "t.prg", 2 + 50, "WARNING: The file holds 50 bytes, not whole tiles of 4 x 4 (16 bytes each): the last 2 are no tile\r"},
      {Component::Map, "m.bin", 2048, ""},
      {Component::Map, "m.bin", 60, "WARNING: The file holds 60 bytes, but the document holds 2048 (the 64 x 32 map): the rest keeps what it held\r"},
      {Component::Trigs, "g.bin", 2048, ""},
      {Component::Trigs, "g.bin", 4096, "WARNING: The file holds 4096 bytes, but the document holds 2048 (the trigger map of the 64 x 32 map): the last 2048 are left over\r"},
      {Component::TileColours, "tc.bin", 160, ""},
      {Component::TileColours, "tc.bin", 16, "WARNING: The file holds 16 bytes, but the document holds 160 (the cell colours of 10 tiles of 4 x 4): the rest keeps what it held\r"},
      {Component::ScreenColours, "sc.bin", 2048 * 16, ""},
      {Component::ScreenColours, "sc.bin", 1000, "WARNING: The file holds 1000 bytes, but the document holds 32768 (the character colours of the 64 x 32 map of 4 x 4 tiles): the rest keeps what it held\r"},
  };
  // Cases share file names, so each write replaces the file of the case before; the trace tells
  // them apart by length.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " of " + std::to_string(c.bytes));
    write(c.file, std::vector<std::uint8_t>(c.bytes, 1));
    const auto read = readComponentFile(c.component, path(c.file), p);
    ASSERT_TRUE(std::holds_alternative<ComponentFile>(read)) << failureOf(read);
    EXPECT_EQ(std::get<ComponentFile>(read).warning, c.warning);
  }
}

TEST_F(Files, AProjectSavedLoadsBackUnderTheFilesName) {
  Document saved(std::make_unique<ProjectData>());
  {
    // The step gets a block of its own so that it has ended before modified() is asked.
    const Edit step(saved, "test", {});
    saved.setMapSize(3, 2);
    // Cell 5 is the last of the 3 x 2 map, (2, 1), so a load that lost the end of the map would
    // show.
    saved.byte(Buffer::Map, 5) = 4;
    saved.setTrigMapOn(true);
  }
  EXPECT_TRUE(saved.modified());
  ASSERT_FALSE(saveProject(saved, path("level.one.msk")));
  EXPECT_FALSE(saved.modified()) << "saved";

  Document loaded(std::make_unique<ProjectData>());
  ASSERT_FALSE(loadProject(loaded, path("level.one.msk")));
  // The name stops at the first dot: "level.one.msk" gives "level".
  EXPECT_EQ(loaded.data().name, "level");
  EXPECT_EQ(loaded.data().mapWidth, 3);
  EXPECT_EQ(loaded.data().mapData[5], 4);
  EXPECT_TRUE(loaded.trigMapOn());

  // Both refused loads go into the document already loaded, which must still carry its name
  // afterwards.
  write("junk.msk", {1, 2, 3});
  EXPECT_EQ(loadProject(loaded, path("junk.msk"))->text, "ERROR: Project file is not in the correct format");
  EXPECT_EQ(loadProject(loaded, path("none.msk"))->text, "ERROR: Couldnt load file\r");
  EXPECT_EQ(loaded.data().name, "level") << "untouched";
  const std::string nowhere = dir.path("no/such/folder/p.msk");
  // The reason is the system's own text, so the expected message is built with strerror instead of
  // being spelled out.
  EXPECT_EQ(saveProject(loaded, nowhere)->text,
            "ERROR: Cannot create file\r" + nowhere + ": " + std::strerror(ENOENT) + "\r");
}

TEST_F(Files, TheLargestProjectOfTheWiderModelLoadsBack) {
  Document saved(std::make_unique<ProjectData>());
  ProjectData& p = saved.unrecorded();
  // 65536 cells of 64 characters need 4194304 screen colours. Were loadProject's size limit below
  // that, the file would be refused as not in the correct format. The 14 in the last byte shows
  // that the end came back too.
  testing::setModel(p, {8, 8, AttributeSource::ScreenCell});
  p.mapWidth = 256;
  p.mapHeight = 256;
  p.screenColours.back() = 14;
  saved.setTrigMapUnrecorded(true);
  ASSERT_FALSE(saveProject(saved, path("big.msk")));

  Document loaded(std::make_unique<ProjectData>());
  ASSERT_FALSE(loadProject(loaded, path("big.msk")));
  EXPECT_EQ(loaded.data().mapHeight, 256);
  EXPECT_EQ(loaded.data().screenColours.back(), 14);

}

TEST_F(Files, PrgFilesMustEndAtFFFF) {
  const std::vector<std::uint8_t> bytes(16, 7);
  // 16 bytes from $FFF0 end exactly at $FFFF, and the address makes the file 18 bytes. From $FFF1
  // the last byte would fall on $10000.
  const auto fits = prgBytes(bytes, 0xFFF0);
  ASSERT_TRUE(std::holds_alternative<std::vector<std::uint8_t>>(fits));
  EXPECT_EQ(std::get<std::vector<std::uint8_t>>(fits).size(), 18u);
  const auto past = prgBytes(bytes, 0xFFF1);
  ASSERT_TRUE(std::holds_alternative<Failure>(past));
  EXPECT_EQ(std::get<Failure>(past).text, "ERROR: The data would run past $FFFF from that load address\r");
}

TEST_F(Files, ExportsOfAnEmptyMapAreRefused) {
  OpenDocument d;
  EXPECT_FALSE(checkMapPicture(d.data()));
  EXPECT_FALSE(checkCharMap(d.data()));
  // A part of 5 x 2 characters is 10 bytes, one for each character.
  EXPECT_EQ(charMapPart(d.data(), 5, 2).size(), 10u);
  d.data().mapHeight = 0;
  EXPECT_EQ(checkMapPicture(d.data())->text, "ERROR: Map is empty\r");
  EXPECT_EQ(checkCharMap(d.data())->text, "ERROR: Cannot allocate memory for buffer\r");
}

}  // namespace
}  // namespace editor
