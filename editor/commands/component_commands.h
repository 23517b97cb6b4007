#pragma once

#include "editor/commands/command.h"
#include "editor/data/component_files.h"

namespace editor {

// One component of the project (a `Component`) read from or written to a raw binary of its own,
// or written as a C64 program file from a load address.
void loadComponentCommand(CommandScope& scope, int component);
void saveComponentCommand(CommandScope& scope, int component);
void saveComponentPrgCommand(CommandScope& scope, int component);
// Trigger-map files need the trigger map switched on.
bool componentAvailable(const Document& document, Component component);

// Asks for the load address, then for the file, and writes `bytes` as a PRG file.
void savePrg(CommandScope& scope, std::span<const std::uint8_t> bytes, const std::string& proposedName);

}  // namespace editor
