#pragma once

#include <optional>
#include <vector>

#include "editor/operations/char_transforms.h"
#include "editor/operations/tile_flips.h"
#include "editor/ui/command_context.h"
#include "platform/gui/gui.h"

namespace editor {

// A character transform as the Charset menu offers it: the item's text is also the step's name.
struct CharTransformItem {
  int id;
  const char* label;
  const char* keys;
  CharTransform transform;
};
extern const CharTransformItem kCharTransformItems[14];

// The menu items of the transforms, Copy Character and Paste Character (disabled until a
// character was copied), and those of the tile flips.
std::vector<gui::MenuItem> charTransformMenuItems();
std::vector<gui::MenuItem> tileFlipMenuItems();

// Transforms of the selected character and tile, wherever the user is, and the character the
// editor keeps between Copy Character and Paste Character (across projects too).
class TransformCommands {
 public:
  explicit TransformCommands(CommandContext& context) : c_(context) {}

  void transformChar(const CharTransformItem& item);
  void flipTile(TileFlip flip);
  void copyChar();
  // Nothing before a character was copied.
  void pasteChar();

 private:
  CommandContext& c_;
  std::optional<CharShape> copied_;
};

}  // namespace editor
