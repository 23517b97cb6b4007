#pragma once

#include <optional>

#include "editor/ui/views/usage_counts.h"
#include "editor/ui/views/view_context.h"

namespace editor {

// How often the selected character is used in the tiles and the selected tile on the map, in
// the texts beside the character set, the tile editor and the map's selected tile.
class UsageReadout {
 public:
  UsageReadout(const ViewContext& context, const UsageCounts& usage) : ctx_(context), usage_(usage) {}

  // Shows the counts when they or the selection differ from what is shown.
  void showChanges();

 private:
  struct Shown {
    int charUses, tileUses;
    bool operator==(const Shown&) const = default;
  };

  const ViewContext& ctx_;
  const UsageCounts& usage_;
  std::optional<Shown> shown_;
};

}  // namespace editor
