#pragma once

#include <optional>
#include <string>

#include "editor/ui/views/char_editor_view.h"
#include "editor/ui/views/charset_view.h"
#include "editor/ui/views/map_view.h"
#include "editor/ui/views/usage_counts.h"
#include "editor/ui/views/view_context.h"

namespace editor {

// The status bar's line: what lies under the pointer on the map view (map cell, tile, character
// and its place in the tile, colours, trigger byte), in the character editor (the pixel and the
// colour source it shows) or in the character set (the character and how often tiles use it).
class StatusView {
 public:
  StatusView(const ViewContext& context, const MapView& map, const CharEditorView& charEditor,
             const CharsetView& charset, const UsageCounts& usage)
      : ctx_(context), map_(map), charEditor_(charEditor), charset_(charset), usage_(usage) {}

  // Shows the line for the pointer on the page shown, when it differs from the line shown.
  void trackPointer(bool onMapPage, bool onTilePage);
  // The line for the pointer as it is now; empty where the pointer is over none of the views.
  std::string line(bool onMapPage, bool onTilePage) const;

 private:
  std::string mapLine() const;
  std::string charEditorLine() const;
  std::string charsetLine() const;

  const ViewContext& ctx_;
  const MapView& map_;
  const CharEditorView& charEditor_;
  const CharsetView& charset_;
  const UsageCounts& usage_;
  std::optional<std::string> shown_;
};

}  // namespace editor
