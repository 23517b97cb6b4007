/*
 * Draws a row of tile slots into one image, shows that image in both strip gadgets and keeps the
 * captions in step. What the image was drawn for is kept in drawn_, and the selection's caption
 * has its own record, so followState can renew either one alone. A document change redraws just
 * the slots it affects, unless the strip has to follow a new state first.
 */
#include "editor/ui/views/tile_strip.h"

#include <algorithm>
#include <string>

#include "editor/data/renderers.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"
#include "editor/ui/views/unused_mark.h"
#include "editor/ui/views/view_colours.h"

namespace editor {
namespace {

constexpr int kSlotSize = 64;
constexpr int kSlotsBeforeSelected = 5;
constexpr gfx::Rgb kSlotSeparator = gfx::rgb(80, 80, 80);
constexpr gfx::Rgb kAroundTile = gfx::rgb(240, 240, 240);

}  // namespace

TileStrip::TileStrip(const ViewContext& context, const UsageCounts& usage)
    : ctx_(context), usage_(usage), image_(kStripImageSize.width, kStripImageSize.height) {}

// With the strip scrolled to 20, slot 0 holds tile 15 and slot 5 tile 20. Near the start the
// result is negative, so check isDefinedTile before using it.
int TileStrip::slotTile(int slot) const { return ctx_.state.stripScroll - kSlotsBeforeSelected + slot; }

void TileStrip::drawSlot(int slot) {
  const ProjectData& p = ctx_.doc();
  const int t = slotTile(slot);
  const int x = kSlotSize * slot;
  if (!p.isDefinedTile(t)) {
    drawUndefinedMark(image_, x, 0, kSlotSize);
    // Replaces the caption of the tile that was in this slot before.
    ctx_.setText(id::kFirstSlotCaption + slot, " ");
    return;
  }
  // The largest whole zoom that fits the slot, centred in it.
  const int zoom = std::min(kSlotSize / (8 * p.tileWidth), kSlotSize / (8 * p.tileHeight));
  // A tile of 3 x 2 characters gets zoom min(64 / 24, 64 / 16) = 2 and covers 48 x 32 pixels,
  // leaving margins of 8 at the sides and 16 above and below.
  const int width = 8 * zoom * p.tileWidth, height = 8 * zoom * p.tileHeight;
  // The image is reused, so margins left unfilled would keep pixels of the tile drawn here before.
  if (width != kSlotSize || height != kSlotSize) image_.fillRect(x, 0, kSlotSize, kSlotSize, kAroundTile);
  drawTile(image_, p, x + (kSlotSize - width) / 2, (kSlotSize - height) / 2, t, zoom, ctx_.state.paintAttribute);
  if (t == ctx_.state.selectedTile) {
    image_.outlineRect(x, 0, kSlotSize, kSlotSize, kCellFrame);
    // A second outline one pixel further in makes the frame two pixels thick.
    image_.outlineRect(x + 1, 1, kSlotSize - 2, kSlotSize - 2, kCellFrame);
  } else {
    image_.line(x, 0, x, kSlotSize - 1, kSlotSeparator);
  }
  // Drawn last, so that neither the tile nor the frame covers it.
  if (usage_.tileUses(t) == 0) drawUnusedMark(image_, x, 0, kSlotSize);
  ctx_.setText(id::kFirstSlotCaption + slot, "Tile " + std::to_string(t) + ":");
}

void TileStrip::showStrip() {
  ctx_.showImage(id::kMapStrip, image_);
  ctx_.showImage(id::kTileStrip, image_);
}

void TileStrip::redraw() {
  for (int i = 0; i < id::kSlotCount; ++i) drawSlot(i);
  showStrip();
  drawn_ = current();
}

void TileStrip::showSelection() {
  const int selected = ctx_.state.selectedTile;
  ctx_.setText(id::kSelectedTileCaption, "Selected Tile:" + std::to_string(selected));
  selectionShown_ = selected;
}

void TileStrip::show(const ChangedParts& changed) {
  if (drawn_ != current() || selectionShown_ != ctx_.state.selectedTile) return followState();
  bool any = false;
  for (int slot = 0; slot < id::kSlotCount; ++slot) {
    const int t = slotTile(slot);
    // A flipped tile looks the same itself, but its unused mark has to appear or go.
    if (!ctx_.doc().isDefinedTile(t) || !(changed.tileChanged(t) || usage_.tileFlipped(t))) continue;
    drawSlot(slot);
    any = true;
  }
  if (any) showStrip();
}

void TileStrip::followState() {
  if (drawn_ != current()) redraw();
  if (selectionShown_ != ctx_.state.selectedTile) showSelection();
}

void TileStrip::showTileCount() {
  const int count = ctx_.doc().tileCount;
  ctx_.setText(id::kTileCount, "Tile Count:" + std::to_string(count));
  redraw();
}

int TileStrip::tileUnderPointer(int stripId) const {
  const auto pointer = ctx_.pointerIn(stripId);
  // The left edge is tested before dividing, since -1 / 64 is 0 in C++ and would pass for slot 0.
  if (!pointer || pointer->x < 0 || pointer->x >= kStripImageSize.width) return -1;
  return ctx_.state.stripScroll + pointer->x / kSlotSize - kSlotsBeforeSelected;
}

}  // namespace editor
