#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/convert/export_tables.h"

namespace editor {

enum class AsmDialect { Acme, Tass64, Ca65, KickAssembler };

// "acme", "64tass", "ca65" or "kickass" (any case).
std::optional<AsmDialect> parseAsmDialect(std::string_view name);

// The segment ca65 puts the tables in unless told another.
constexpr const char* kDefaultAsmSegment = "RODATA";

// Whether ca65 takes the name as a segment's: letters, digits and "_", not starting with a digit.
bool isCa65Identifier(std::string_view name);

// Assembler source: the constants as assignments, then a label per table followed by its bytes,
// 16 to a line. The source sets no address, so it can be included anywhere. For ca65, which
// assembles it as a module of its own, every label is exported (the constants as absolute
// symbols, which `.import` takes) and the tables go into `segment`; the other dialects have no
// use for it.
std::string assemblerSource(const ExportContent& content, AsmDialect dialect,
                            const std::string& segment = kDefaultAsmSegment);

// A C header and the one source file that defines its tables. The header holds the constants as
// macros named by their labels in upper case, each table's length as LABEL_LENGTH and its
// `extern const unsigned char LABEL[]` declaration; the source includes the header by
// `headerName` and defines every table, so a program links one copy however many files include
// the header. An empty table has the length only, since C has no empty arrays.
struct CSources {
  std::string header, source;
};
CSources cSources(const ExportContent& content, const std::string& guard, const std::string& headerName);

}  // namespace editor
