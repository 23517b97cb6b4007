#include "editor/convert/source_export.h"

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "editor/convert/prg_file.h"
#include "platform/files/testing/temp_dir.h"

namespace editor {
namespace {

using files::testing::TempDir;

bool installed(const char* program) { return std::system(("command -v " + std::string(program) + " >/dev/null").c_str()) == 0; }

// Tables with every byte value, an empty table and one that ends mid-line.
std::vector<ExportTable> sampleTables() {
  std::vector<std::uint8_t> all(256);
  for (int i = 0; i < 256; ++i) all[i] = static_cast<std::uint8_t>(i);
  return {{"level_charset", all}, {"level_colours", {}}, {"level_map", {9, 8, 7}}};
}

std::vector<std::uint8_t> rawBytes(const std::vector<ExportTable>& tables) {
  std::vector<std::uint8_t> bytes;
  for (const auto& t : tables) bytes.insert(bytes.end(), t.bytes.begin(), t.bytes.end());
  return bytes;
}

class SourceExport : public ::testing::Test {
 protected:
  TempDir dir{"mosaiker_sources"};
  std::string path(const char* name) const { return dir.path(name); }
  void write(const char* name, const std::string& text) const { std::ofstream(path(name)) << text; }
  int run(const std::string& command) const {
    return std::system(("cd '" + dir.root().string() + "' && " + command + " >log.txt 2>&1").c_str());
  }
};

struct Assembler {
  AsmDialect dialect;
  const char* program;
  const char* wrapper;  // sets an address and includes the export
  const char* command;
};

class Assembles : public SourceExport, public ::testing::WithParamInterface<Assembler> {};

TEST_P(Assembles, ToTheRawBytes) {
  const Assembler& a = GetParam();
  if (!installed(a.program)) GTEST_SKIP() << a.program << " is not installed (scripts/setup installs it)";
  const auto tables = sampleTables();
  write("export.asm", assemblerSource(tables, a.dialect));
  write("main.asm", a.wrapper);
  ASSERT_EQ(run(a.command), 0) << a.program << ":\n" << std::ifstream(path("log.txt")).rdbuf();
  EXPECT_EQ(TempDir::read(path("out.bin")), rawBytes(tables));
}

INSTANTIATE_TEST_SUITE_P(
    Dialects, Assembles,
    ::testing::Values(
        Assembler{AsmDialect::Acme, "acme", "* = $1000\n!source \"export.asm\"\n", "acme -f plain -o out.bin main.asm"},
        Assembler{AsmDialect::Tass64, "64tass", "* = $1000\n.include \"export.asm\"\n",
                  "64tass --nostart -o out.bin main.asm"},
        Assembler{AsmDialect::Ca65, "ca65", ".include \"export.asm\"\n",
                  "ca65 -o main.o main.asm && ld65 -t none -o out.bin main.o"}),
    [](const auto& info) { return std::string(info.param.program == std::string("64tass") ? "tass64" : info.param.program); });

TEST_F(SourceExport, KickAssemblerUsesItsCommentStyle) {
  const std::string source = assemblerSource({{"t", {1, 255}}}, AsmDialect::KickAssembler);
  EXPECT_EQ(source, "// Exported by Mosaiker\n\n// 2 bytes\nt:\n\t.byte $01,$ff\n");
  EXPECT_EQ(parseAsmDialect("KickAss"), AsmDialect::KickAssembler);
  EXPECT_EQ(parseAsmDialect("64tass"), AsmDialect::Tass64);
  EXPECT_FALSE(parseAsmDialect("dasm"));
}

TEST_F(SourceExport, CHeaderCompilesToTheRawBytesAndLengths) {
  const auto tables = sampleTables();
  write("export.h", cHeader(tables, "LEVEL_H"));
  write("main.c",
        "#include <stdio.h>\n#include \"export.h\"\n#include \"export.h\"\n"
        "int main(void) {\n"
        "  fwrite(level_charset, 1, LEVEL_CHARSET_LENGTH, stdout);\n"
        "  fwrite(level_map, 1, LEVEL_MAP_LENGTH, stdout);\n"
        "  return LEVEL_COLOURS_LENGTH + (sizeof level_map != LEVEL_MAP_LENGTH);\n}\n");
  ASSERT_EQ(run("cc -std=c99 -Wall -Werror -o dump main.c"), 0) << std::ifstream(path("log.txt")).rdbuf();
  ASSERT_EQ(std::system(("'" + path("dump") + "' >'" + path("out.bin") + "'").c_str()), 0);
  EXPECT_EQ(TempDir::read(path("out.bin")), rawBytes(tables));
}

TEST(ExportTables, LabelTheDocumentsTablesInOrder) {
  const struct {
    const char* name;
    const char* prefix;
  } names[] = {{"level1", "level1"}, {"my level", "my_level"}, {"_x", "x"}, {"1up", "n1up"}, {"", ""}, {"__", ""},
               {"caf\xc3\xa9", "caf__"}};
  for (const auto& n : names) EXPECT_EQ(labelPrefix(n.name), n.prefix) << n.name;

  auto project = std::make_unique<ProjectData>();
  project->name = "";
  project->charCount = 2;
  std::vector<std::string> labels;
  for (const auto& t : exportTables(*project, true)) labels.push_back(t.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"charset", "colours", "tiles", "map", "trigmap", "charmap"}));
  const auto tables = exportTables(*project, false);
  EXPECT_EQ(tables.size(), 5u) << "no trigger map while it is off";
  EXPECT_EQ(tables[0].bytes.size(), 16u);
  EXPECT_EQ(tables[4].bytes.size(), 40u * 24);
}

TEST(PrgFile, PutsTheLoadAddressFirstAndRefusesWhatRunsPastTheTop) {
  const std::vector<std::uint8_t> bytes{1, 2, 3};
  EXPECT_EQ(prgFile(bytes, 0x2000), (std::vector<std::uint8_t>{0x00, 0x20, 1, 2, 3}));
  EXPECT_EQ(prgFile(bytes, 0xFFFD), (std::vector<std::uint8_t>{0xFD, 0xFF, 1, 2, 3}));
  EXPECT_FALSE(prgFile(bytes, 0xFFFE));
  EXPECT_FALSE(prgFile(bytes, 0x10000));
  EXPECT_FALSE(prgFile(bytes, -1));
}

}  // namespace
}  // namespace editor
