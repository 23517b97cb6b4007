#pragma once

#include "editor/ui/views/changed_parts.h"
#include "editor/ui/views/usage_counts.h"
#include "editor/ui/views/view_context.h"

namespace editor {

// The tile strip under the map and on the tile page (one picture in both): ten tiles from the
// strip's scroll position, each as large as its slot takes, with their captions, the selected
// one framed; and the readouts of the selected tile and of the tile count. A tile the map does
// not use is marked.
class TileStrip {
 public:
  TileStrip(const ViewContext& context, const UsageCounts& usage);

  // The slots and their captions.
  void redraw();
  void show(const ChangedParts& changed);
  // The selected tile's caption and spin.
  void showSelection();
  // Redraws when the scroll position, the selected tile or the colour being placed (as tiles
  // show it) differ from the last drawing, and
  // shows the selection when it moved.
  void followState();
  // The tile count's caption and the ranges that depend on it, then the strip.
  void showTileCount();

  // The tile under the pointer over strip gadget `stripId`; -1 off the strip.
  int tileUnderPointer(int stripId) const;
  const gfx::Image& image() const { return image_; }

 private:
  struct Drawn {
    int stripScroll, selectedTile, screenPaint;
    bool operator==(const Drawn&) const = default;
  };
  Drawn current() const { return {ctx_.state.stripScroll, ctx_.state.selectedTile, ctx_.screenPaint()}; }
  int slotTile(int slot) const;
  void drawSlot(int slot);
  void showStrip();

  const ViewContext& ctx_;
  const UsageCounts& usage_;
  gfx::Image image_;
  std::optional<Drawn> drawn_;
  std::optional<int> selectionShown_;
};

}  // namespace editor
