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

// Assembler source of the tables: a label per table followed by its bytes, 16 to a line.
// The source sets no address, so it can be included anywhere.
std::string assemblerSource(const std::vector<ExportTable>& tables, AsmDialect dialect);

// A C header: per table `const unsigned char LABEL[] = {...};` and its length as the macro
// LABEL_LENGTH (upper case); an empty table has the length only, since C has no empty arrays.
std::string cHeader(const std::vector<ExportTable>& tables, const std::string& guard);

}  // namespace editor
