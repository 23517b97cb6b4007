/*
 * Owns the views and passes each event on to them in a fixed order: a full redraw, a document
 * change, a change of editor state or a pointer move. The use counts are brought up to date before
 * any view that draws from them.
 */
#include "editor/ui/views/views.h"

#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"

namespace editor {

// The strip, the readout and the status line keep references to usage_, and the status line also
// to three of the views, so they see what the latest update left there.
Views::Views(const ViewContext& context, const Brush& brush)
    : ctx_(context),
      map_(ctx_, brush),
      strip_(ctx_, usage_),
      tileEditor_(ctx_),
      charset_(ctx_, usage_),
      charEditor_(ctx_),
      colourStrip_(ctx_, id::kColourStrip, {kColourStripImageSize.width / 8, kColourStripImageSize.height / 2}, false),
      mapColourStrip_(ctx_, id::kMapColourStrip,
                      {kMapColourStripImageSize.width / 8, kMapColourStripImageSize.height / 2}, true),
      swatches_(ctx_),
      usageReadout_(ctx_, usage_),
      overview_(ctx_),
      controls_(ctx_),
      status_(ctx_, map_, charEditor_, charset_, usage_) {}

void Views::redrawAll() {
  redrawMainWindow();
  overview_.refresh();
  controls_.refresh();
}

void Views::redrawMainWindow() {
  // Comes first because the strip's unused marks and the readout are drawn from these counts.
  usage_.recount(ctx_.doc());
  charset_.redraw();
  charEditor_.redraw();
  tileEditor_.redraw();
  map_.redraw();
  colourStrip_.redraw();
  mapColourStrip_.redraw();
  // Draws the strip as well as the caption, so the strip needs no redraw call of its own.
  strip_.showTileCount();
  swatches_.redraw();
  strip_.showSelection();
  charset_.showCharCount();
  usageReadout_.showChanges();
}

void Views::show(const Changes& changes) {
  const ChangedParts changed(ctx_.doc(), changes);
  // Counts, sizes and shared colours can change how everything looks; the overview tells for
  // itself, since drawing all of it again costs far more than the main window.
  if (changes.fields) {
    // Recounts too, so countChanges is not needed on this path.
    redrawMainWindow();
    overview_.show(changed);
    controls_.showChanges();
    return;
  }
  // Has to precede the views: the strip asks which tiles this change made used or unused.
  usage_.countChanges(ctx_.doc(), changes);
  charset_.show(changed);
  colourStrip_.show(changed);
  mapColourStrip_.show(changed);
  charEditor_.show(changed);
  tileEditor_.show(changed);
  strip_.show(changed);
  map_.show(changed);
  usageReadout_.showChanges();
  overview_.show(changed);
  controls_.showChanges();
}

void Views::followState() {
  charset_.followState();
  charEditor_.followState();
  tileEditor_.followState();
  map_.followState();
  colourStrip_.followState();
  mapColourStrip_.followState();
  strip_.followState();
  // The counts have not changed here, but the selected character or tile they are shown for may
  // have.
  usageReadout_.showChanges();
  overview_.followState();
  controls_.showChanges();
}

void Views::trackPointer(bool onMapPage, bool onTilePage) {
  // Called on either page and told which one it is, while the other views are called only on their
  // own page.
  charset_.trackPointer(onTilePage);
  if (onMapPage) map_.trackPointer();
  if (onTilePage) {
    tileEditor_.trackPointer();
    charEditor_.trackPointer();
  }
  // Comes last because its line reads the character set's hover, which has to be that of the
  // present pointer position.
  status_.trackPointer(onMapPage, onTilePage);
}

}  // namespace editor
