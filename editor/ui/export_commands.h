#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "editor/data/component_files.h"
#include "editor/ui/command_context.h"

namespace editor {

// Exports for other tools: the map as a picture and as a character map, every table as
// assembler source or as a C header and source, and any raw binary as a PRG file with its load
// address.
class ExportCommands {
 public:
  explicit ExportCommands(CommandContext& context) : c_(context) {}

  void exportMapPicture();
  void exportCharMap();
  void exportColourMap();
  void exportAssembler();
  void exportCHeader();
  void saveComponentPrg(Component component);
  void exportCharMapPrg();
  void exportColourMapPrg();

 private:
  using MapPart = std::vector<std::uint8_t> (*)(const ProjectData&, int width, int height);
  // The part of the character map or the colour map the user asks for.
  std::optional<std::vector<std::uint8_t>> askCharMapRectangle(MapPart part);
  void saveMapPart(MapPart part, const char* caption, const char* suffix);
  void savePrg(std::span<const std::uint8_t> bytes, const std::string& defaultName);

  CommandContext& c_;
};

}  // namespace editor
