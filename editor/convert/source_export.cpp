/*
 * Turns the constants and tables of an ExportContent into text for assemblers or a C compiler. For
 * assemblers, syntax gives the few tokens in which the dialects differ, and assemblerSource writes
 * the constants, then each table as a comment, a label and byte lines. For C, cSources builds
 * header and source side by side in one pass, so that a table's declaration and definition come
 * from the same string. Both share byteLines, which breaks the bytes into lines, and hexByte,
 * which formats each one. No files are touched: the caller gets strings.
 */
#include "editor/convert/source_export.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace editor {
namespace {

constexpr std::size_t kBytesPerLine = 16;

struct DialectSyntax {
  const char* comment;
  const char* byteDirective;
  const char* constant;  // before "LABEL = VALUE"
  // Assembled as a module of its own (ca65): every label exported, the tables in a named segment.
  bool module;
};

DialectSyntax syntax(AsmDialect dialect) {
  switch (dialect) {
    case AsmDialect::Acme: return {";", "!byte", "", false};
    case AsmDialect::KickAssembler: return {"//", ".byte", ".const ", false};
    case AsmDialect::Ca65: return {";", ".byte", "", true};
    // Leaves for the return below, which also gives every path through the function a value.
    case AsmDialect::Tass64: break;
  }
  return {";", ".byte", "", false};
}

std::string upper(std::string text) {
  // The lambda takes unsigned char because std::toupper is undefined for the negative values a
  // plain char can hold.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

// Lines of at most 16 bytes, each as `lead` then the bytes formatted by `format` and joined by ",".
template <typename Format>
std::string byteLines(const std::vector<std::uint8_t>& bytes, const std::string& lead, const std::string& tail,
                      Format format) {
  std::string text;
  // 17 bytes give two lines, from 0 and from 16; no bytes give an empty string.
  for (std::size_t start = 0; start < bytes.size(); start += kBytesPerLine) {
    text += lead;
    const std::size_t end = std::min(bytes.size(), start + kBytesPerLine);
    for (std::size_t i = start; i < end; ++i) {
      if (i > start) text += ",";
      text += format(bytes[i]);
    }
    // The last line gets no tail. C passes "," to carry its list on, while assembler lines each
    // open with a directive and need none.
    text += end == bytes.size() ? "\n" : tail + "\n";
  }
  return text;
}

std::string hexByte(const char* pattern, std::uint8_t value) {
  // Room for the longest pattern used here: 0x%02x gives four characters and the terminator.
  char text[8];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

}  // namespace

std::optional<AsmDialect> parseAsmDialect(std::string_view name) {
  const std::string lower = [&] {
    std::string s(name);
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
  }();
  if (lower == "acme") return AsmDialect::Acme;
  if (lower == "64tass") return AsmDialect::Tass64;
  if (lower == "ca65") return AsmDialect::Ca65;
  if (lower == "kickass") return AsmDialect::KickAssembler;
  return std::nullopt;
}

bool isCa65Identifier(std::string_view name) {
  // The test for 128 keeps the bytes of UTF-8 letters out, whatever the C locale says of them.
  const auto word = [](unsigned char c) { return c < 128 && (std::isalnum(c) || c == '_'); };
  // The test for an empty name must come first, since name[0] is read next.
  return !name.empty() && !std::isdigit(static_cast<unsigned char>(name[0])) && std::all_of(name.begin(), name.end(), word);
}

std::string assemblerSource(const ExportContent& content, AsmDialect dialect, const std::string& segment) {
  const DialectSyntax s = syntax(dialect);
  std::string text = std::string(s.comment) + " Exported by Mosaiker\n";
  // Appended piece by piece: g++ 12 warns falsely about "literal" + std::string temporaries.
  text.append("\n");
  for (const ExportConstant& constant : content.constants) {
    const std::string value = std::to_string(constant.value);
    // Absolute whatever the value, so that a plain .import takes every constant without an
    // address-size warning from the linker (ca65 would make the small ones zero page).
    if (s.module)
      text.append("\t.export ").append(constant.label).append(": absolute = ").append(value).append("\n");
    else
      text.append(s.constant).append(constant.label).append(" = ").append(value).append("\n");
  }
  // The constants take no room, so the segment is opened only here, ahead of the tables.
  if (s.module) text.append("\n.segment \"").append(segment).append("\"\n");
  for (const ExportTable& table : content.tables) {
    text.append("\n").append(s.comment).append(" ").append(std::to_string(table.bytes.size())).append(" bytes\n");
    if (s.module) text.append("\t.export ").append(table.label).append("\n");
    text.append(table.label).append(":\n");
    text += byteLines(table.bytes, std::string("\t").append(s.byteDirective).append(" "), "",
                      [](std::uint8_t b) { return hexByte("$%02x", b); });
  }
  return text;
}

CSources cSources(const ExportContent& content, const std::string& guard, const std::string& headerName) {
  const std::string banner = "/* Exported by Mosaiker */\n";
  std::string header = banner + "#ifndef " + guard + "\n#define " + guard + "\n\n";
  for (const ExportConstant& constant : content.constants)
    header.append("#define ").append(upper(constant.label)).append(" ").append(std::to_string(constant.value)).append("\n");
  header += "\n#ifdef __cplusplus\nextern \"C\" {\n#endif\n";
  std::string source = banner + "#include \"" + headerName + "\"\n";
  for (const ExportTable& table : content.tables) {
    const std::string length = upper(table.label) + "_LENGTH";
    header += "\n#define " + length + " " + std::to_string(table.bytes.size()) + "\n";
    // Skips only the array; the length of 0 is already in the header for code to test.
    if (table.bytes.empty()) continue;
    // For level_map this is const unsigned char level_map[LEVEL_MAP_LENGTH]. The source can use
    // the macro because it includes the header first.
    const std::string array = "const unsigned char " + table.label + "[" + length + "]";
    header += "extern " + array + ";\n";
    source += "\n" + array + " = {\n";
    source += byteLines(table.bytes, "  ", ",", [](std::uint8_t b) { return hexByte("0x%02x", b); });
    source += "};\n";
  }
  // Closes in reverse order of opening: the extern "C" block, then the include guard.
  header += "\n#ifdef __cplusplus\n}\n#endif\n\n#endif\n";
  return {header, source};
}

}  // namespace editor
