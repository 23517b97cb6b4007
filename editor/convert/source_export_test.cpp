/*
 * Checks the exported sources mostly by building them: a test writes the text to a temporary
 * folder, runs a real assembler or C compiler on it through the shell, and compares the resulting
 * bytes with those of the tables. sampleContent and rawBytes give the two sides of that
 * comparison, SourceExport the folder and the commands. A tool that is not installed skips its
 * test. Where the exact layout matters, and for Kick Assembler, the text itself is compared. The
 * last tests take in labels, the order of tables and program files.
 */
#include "editor/convert/source_export.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "editor/convert/prg_file.h"
#include "platform/files/testing/temp_dir.h"

namespace editor {
namespace {

using files::testing::TempDir;

bool installed(const char* program) { return std::system(("command -v " + std::string(program) + " >/dev/null").c_str()) == 0; }

// Tables with every byte value, an empty table and one that ends mid-line; a constant above 255.
ExportContent sampleContent() {
  std::vector<std::uint8_t> all(256);
  for (int i = 0; i < 256; ++i) all[i] = static_cast<std::uint8_t>(i);
  // The empty table stands between the other two, so a stray byte from it would shift level_map.
  return {{{"level_mapwidth", 10}, {"level_charcount", 256}},
          {{"level_charset", all}, {"level_colours", {}}, {"level_map", {9, 8, 7}}}};
}

std::vector<std::uint8_t> rawBytes(const ExportContent& content) {
  std::vector<std::uint8_t> bytes;
  for (const auto& t : content.tables) bytes.insert(bytes.end(), t.bytes.begin(), t.bytes.end());
  return bytes;
}

// Google Test builds a new fixture for each test, so each has a TempDir of its own.
class SourceExport : public ::testing::Test {
 protected:
  TempDir dir{"mosaiker_sources"};
  std::string path(const char* name) const { return dir.path(name); }
  // The stream is a temporary that closes at the end of the statement, so the text is in the file
  // before a command reads it.
  void write(const char* name, const std::string& text) const { std::ofstream(path(name)) << text; }
  // Changes into the folder first, so that commands can name their files without a path; zero
  // means success.
  int run(const std::string& command) const {
    return std::system(("cd '" + dir.root().string() + "' && " + command + " >log.txt 2>&1").c_str());
  }
};

struct Assembler {
  AsmDialect dialect;
  const char* program;
  const char* wrapper;  // sets an address, includes or links the export, then uses two constants
  const char* command;
};

class Assembles : public SourceExport, public ::testing::WithParamInterface<Assembler> {};

TEST_P(Assembles, ToTheRawBytes) {
  const Assembler& a = GetParam();
  if (!installed(a.program)) GTEST_SKIP() << a.program << " is not installed (scripts/setup installs it)";
  const auto content = sampleContent();
  write("export.asm", assemblerSource(content, a.dialect));
  write("main.asm", a.wrapper);
  ASSERT_EQ(run(a.command), 0) << a.program << ":\n" << std::ifstream(path("log.txt")).rdbuf();
  // The wrapper includes the export before its own data, so the tables lead and the wrapper's
  // three bytes follow.
  std::vector<std::uint8_t> expected = rawBytes(content);
  expected.insert(expected.end(), {10, 0x00, 0x01});  // the map width, then 256 as a word
  EXPECT_EQ(TempDir::read(path("out.bin")), expected);
}

// Both commands leave out the load address (-f plain, --nostart), so out.bin starts with the first
// table although the wrappers set $1000.
INSTANTIATE_TEST_SUITE_P(
    Dialects, Assembles,
    ::testing::Values(
        Assembler{AsmDialect::Acme, "acme",
                  "* = $1000\n!source \"export.asm\"\n!byte level_mapwidth\n!word level_charcount\n",
                  "acme -f plain -o out.bin main.asm"},
        Assembler{AsmDialect::Tass64, "64tass",
                  "* = $1000\n.include \"export.asm\"\n.byte level_mapwidth\n.word level_charcount\n",
                  "64tass --nostart -o out.bin main.asm"}),
    [](const auto& info) { return std::string(info.param.program == std::string("64tass") ? "tass64" : info.param.program); });

// ca65 users assemble the export as a module of its own and link it: its tables go into the
// segment asked for, the only one the linker is given beside the importer's CODE, and the
// importer takes constants and tables with plain .import and no warning.
TEST_F(SourceExport, Ca65ModuleLinksItsTablesInItsSegmentAndImportsWithoutWarnings) {
  if (!installed("ca65") || !installed("ld65")) GTEST_SKIP() << "ca65 is not installed (scripts/setup installs it)";
  const auto content = sampleContent();
  // The constants arrive as absolute symbols, so < takes the low byte that .byte has room for. The
  // last word shows where the linker put a table.
  write("main.asm",
        ".import level_mapwidth, level_charcount, level_map\n"
        ".byte <level_mapwidth\n.word level_charcount\n.word level_map\n");
  for (const char* segment : {"RODATA", "LEVEL_DATA2"}) {
    SCOPED_TRACE(segment);
    write("export.asm", assemblerSource(content, AsmDialect::Ca65, segment));
    // CODE is listed first, so the importer's bytes come before the tables.
    write("map.cfg", std::string("MEMORY { MAIN: file = %O, start = $1000, size = $1000; }\n"
                                 "SEGMENTS { CODE: load = MAIN, type = ro; ") +
                         segment + ": load = MAIN, type = ro; }\n");
    ASSERT_EQ(run("ca65 -o export.o export.asm && ca65 -o main.o main.asm && "
                  "ld65 -C map.cfg -o out.bin main.o export.o"),
              0)
        << std::ifstream(path("log.txt")).rdbuf();
    std::ostringstream log;
    log << std::ifstream(path("log.txt")).rdbuf();
    // The linker can warn and still exit with zero, so its output is checked as well as its
    // status.
    EXPECT_EQ(log.str(), "");
    // The importer's 5 bytes at $1000, then the tables: the charset's 256 bytes, the map.
    std::vector<std::uint8_t> expected{10, 0x00, 0x01, 0x05, 0x11};
    // The bytes $05, $11 are level_map's address: $1000 + 5 importer bytes + 256 charset bytes =
    // $1105, as the empty table takes no room.
    const auto tables = rawBytes(content);
    expected.insert(expected.end(), tables.begin(), tables.end());
    EXPECT_EQ(TempDir::read(path("out.bin")), expected);
  }
}

TEST(Ca65Identifier, IsWhatCa65TakesAsASegmentsName) {
  for (const char* good : {"RODATA", "_x1", "LEVEL_DATA2", "_"}) EXPECT_TRUE(isCa65Identifier(good)) << good;
  // The last literal is split because \x84B would be read as one escape, B being a hex digit.
  for (const char* bad : {"", "1x", "a-b", "a b", "A.B", "@x", "a$b", "a\"b", "\xc3\x84" "B"})
    EXPECT_FALSE(isCa65Identifier(bad)) << bad;
}

TEST_F(SourceExport, KickAssemblerUsesItsCommentStyle) {
  const std::string source = assemblerSource({{{"n", 3}}, {{"t", {1, 255}}}}, AsmDialect::KickAssembler);
  EXPECT_EQ(source, "// Exported by Mosaiker\n\n.const n = 3\n\n// 2 bytes\nt:\n\t.byte $01,$ff\n");
  EXPECT_EQ(parseAsmDialect("KickAss"), AsmDialect::KickAssembler);
  EXPECT_EQ(parseAsmDialect("64tass"), AsmDialect::Tass64);
  EXPECT_FALSE(parseAsmDialect("dasm"));
}

TEST_F(SourceExport, SixteenBytesToALineAndNoArrayForAnEmptyTable) {
  std::vector<std::uint8_t> seventeen(17);
  for (int i = 0; i < 17; ++i) seventeen[i] = static_cast<std::uint8_t>(i);
  const ExportContent content{{}, {{"t", seventeen}, {"e", {}}}};
  // Without constants, the blank line after the banner meets the one that opens the first table,
  // so two stand together. The empty table keeps its label, since a label needs no bytes.
  EXPECT_EQ(assemblerSource(content, AsmDialect::Acme),
            "; Exported by Mosaiker\n\n\n; 17 bytes\nt:\n"
            "\t!byte $00,$01,$02,$03,$04,$05,$06,$07,$08,$09,$0a,$0b,$0c,$0d,$0e,$0f\n\t!byte $10\n"
            "\n; 0 bytes\ne:\n");
  const CSources c = cSources(content, "G", "g.h");
  EXPECT_EQ(c.header,
            "/* Exported by Mosaiker */\n#ifndef G\n#define G\n\n"
            "\n#ifdef __cplusplus\nextern \"C\" {\n#endif\n"
            "\n#define T_LENGTH 17\nextern const unsigned char t[T_LENGTH];\n"
            "\n#define E_LENGTH 0\n"
            "\n#ifdef __cplusplus\n}\n#endif\n\n#endif\n");
  EXPECT_EQ(c.source,
            "/* Exported by Mosaiker */\n#include \"g.h\"\n"
            "\nconst unsigned char t[T_LENGTH] = {\n"
            "  0x00,0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08,0x09,0x0a,0x0b,0x0c,0x0d,0x0e,0x0f,\n  0x10\n};\n");
}

// The header included twice in one file and once in another links with the one source into
// a program that holds each table once, at one address, with the raw bytes.
TEST_F(SourceExport, CHeaderIncludedInTwoFilesLinksToOneCopyOfTheRawBytes) {
  if (!installed("cc")) GTEST_SKIP() << "no C compiler (cc) is installed";
  const auto content = sampleContent();
  const CSources c = cSources(content, "LEVEL_H", "level.h");
  write("level.h", c.header);
  write("level.c", c.source);
  // Gives main.c the address of level_map as another file sees it; a copy per file would make the
  // two differ.
  write("other.c", "#include \"level.h\"\nconst unsigned char* otherMap(void) { return level_map; }\n");
  // The exit status adds up the mismatches, so it is zero only when lengths, constants and
  // addresses all agree.
  write("main.c",
        "#include <stdio.h>\n#include \"level.h\"\n#include \"level.h\"\n"
        "const unsigned char* otherMap(void);\n"
        "int main(void) {\n"
        "  fwrite(level_charset, 1, LEVEL_CHARSET_LENGTH, stdout);\n"
        "  fwrite(level_map, 1, LEVEL_MAP_LENGTH, stdout);\n"
        "  return LEVEL_COLOURS_LENGTH + (sizeof level_map != LEVEL_MAP_LENGTH) + (otherMap() != level_map) +\n"
        "         (LEVEL_MAPWIDTH != 10) + (LEVEL_CHARCOUNT != 256);\n}\n");
  // With -pedantic and -Werror, what C99 does not allow, such as an empty array, fails the build.
  ASSERT_EQ(run("cc -std=c99 -pedantic -Wall -Wextra -Werror -o dump main.c other.c level.c"), 0)
      << std::ifstream(path("log.txt")).rdbuf();
  // Called directly because run would send the program's output, here the tables' bytes, to
  // log.txt.
  ASSERT_EQ(std::system(("'" + path("dump") + "' >'" + path("out.bin") + "'").c_str()), 0)
      << "a table is defined in more than one place, or a constant is wrong";
  EXPECT_EQ(TempDir::read(path("out.bin")), rawBytes(content));
}

TEST(ExportTables, LabelTheDocumentsTablesInOrder) {
  const struct {
    const char* name;
    const char* prefix;
  } names[] = {{"level1", "level1"}, {"my level", "my_level"}, {"_x", "x"}, {"1up", "n1up"}, {"", ""}, {"__", ""},
               {"caf\xc3\xa9", "caf__"}};
  // The accented letter is two bytes in UTF-8 and each becomes an underscore, while a name of
  // underscores alone leaves no prefix.
  for (const auto& n : names) EXPECT_EQ(labelPrefix(n.name), n.prefix) << n.name;

  auto project = std::make_unique<ProjectData>();
  project->name = "";
  project->charCount = 2;
  project->tileCount = 3;
  project->background = 6;
  project->multicolour0 = 11;
  project->multicolour1 = 12;
  project->hiResOnly = true;
  std::vector<std::string> labels;
  // With an empty name the labels have no prefix. Naming a member of the returned value directly
  // keeps that value alive for the whole loop.
  for (const auto& t : exportContent(*project, true).tables) labels.push_back(t.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"charset", "colours", "tiles", "map", "trigmap", "charmap"}));
  std::vector<std::pair<std::string, int>> constants;
  project->name = "level";
  for (const auto& c : exportContent(*project, true).constants) constants.emplace_back(c.label, c.value);
  EXPECT_EQ(constants, (std::vector<std::pair<std::string, int>>{
                           {"level_mapwidth", 10}, {"level_mapheight", 6}, {"level_tilecount", 3},
                           {"level_charcount", 2}, {"level_background", 6}, {"level_multicolour0", 11},
                           {"level_multicolour1", 12}, {"level_hiresonly", 1}}));
  const auto tables = exportContent(*project, false).tables;
  EXPECT_EQ(tables.size(), 5u) << "no trigger map while it is off";
  EXPECT_EQ(tables[0].bytes.size(), 16u);
  // Without the trigger map, charmap moves up to index 4. It holds the 10 x 6 map spread out to 40
  // x 24 characters.
  EXPECT_EQ(tables[4].bytes.size(), 40u * 24);
}

TEST(PrgFile, PutsTheLoadAddressFirstAndRefusesWhatRunsPastTheTop) {
  const std::vector<std::uint8_t> bytes{1, 2, 3};
  EXPECT_EQ(prgFile(bytes, 0x2000), (std::vector<std::uint8_t>{0x00, 0x20, 1, 2, 3}));
  // $FFFD + 3 = $10000 just fits, with the last byte at $FFFF; from $FFFE the same three bytes
  // would end one past it.
  EXPECT_EQ(prgFile(bytes, 0xFFFD), (std::vector<std::uint8_t>{0xFD, 0xFF, 1, 2, 3}));
  EXPECT_FALSE(prgFile(bytes, 0xFFFE));
  EXPECT_FALSE(prgFile(bytes, 0x10000));
  EXPECT_FALSE(prgFile(bytes, -1));
}

}  // namespace
}  // namespace editor
