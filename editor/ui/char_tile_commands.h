#pragma once

#include "editor/ui/command_context.h"

namespace editor {

// Adding, copying and removing characters and tiles, their counts, folding duplicates and
// removing what nothing uses.
class CharTileCommands {
 public:
  explicit CharTileCommands(CommandContext& context) : c_(context) {}

  // The selected character (tile) to dest; a destination outside 0..255 is refused.
  void copyChar(int dest);
  void copyTile(int dest);
  void addChar();
  void addTile();
  void removeLastChar();
  void removeLastTile();
  // Ask for the count, then add or remove to it.
  void setCharCount();
  void setTileCount();
  void removeDuplicateChars();
  void removeDuplicateTiles();
  // The selections follow their character and tile, or go to 0 with them.
  void removeUnusedChars();
  void removeUnusedTiles();
  // Where the colours live; the map keeps its picture, or the user is told why it cannot.
  void setAttributeSource(AttributeSource source);

 private:
  // The selections stay on characters and tiles that exist.
  void keepSelectionDefined();

  CommandContext& c_;
};

}  // namespace editor
