#pragma once

#include "editor/ui/command_context.h"

namespace editor {

// Commands on the whole document: the clears, the map size, the tile size, the trigger-map
// switch, the shared colours and hi-res only.
class DocumentCommands {
 public:
  explicit DocumentCommands(CommandContext& context) : c_(context) {}

  void resetCharset();
  void resetColourData();
  void resetTileData();
  void resetMapData();
  void resetTrigData();
  // One of the clears above, after the user confirmed the question.
  void clearAfterConfirmation(const char* question, void (DocumentCommands::*reset)());
  void setMapSize();
  // Asks for the tile's width and height and cuts the map into tiles of that size.
  void setTileSize();
  void setTrigMap(bool on);
  // From the controls that show them.
  void setHiResOnly();
  void setSharedColours();

 private:
  CommandContext& c_;
};

}  // namespace editor
