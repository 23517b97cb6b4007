#pragma once

#include <optional>

#include "editor/ui/command_context.h"
#include "editor/ui/views/views.h"

namespace editor {

// The colour the character editor paints with (background, multicolour 0 or 1, or the
// character's own colour), the colour the strip chooses (the selected character's, or the one
// placed with characters and tiles where colours belong to tile or screen cells), the shared
// colours' controls and the ticks of the colour-source menu items.
class ColourSource {
 public:
  ColourSource(CommandContext& context, Views& views) : c_(context), views_(views) {}

  // The source the option buttons show.
  void selectFromOptions();
  // A swatch chooses its option button's source.
  void pickSwatch(int option);
  // Picks the source of the character editor's pixel under the pointer.
  void charEditorRightClick();
  // The colour clicked in the colour strip: the selected character's where colours belong to
  // characters, else the one placed from now on.
  void colourStripClick();
  // The multicolour sources are offered only for a character shown in multicolour.
  void enableMulticolourSources();
  // The menu ticks the source the colours live in; once it changed, the paint sources follow
  // what the character editor now shows.
  void showAttributeSource();
  // The controls that show the shared colours and hi-res only, after they changed.
  void showSharedColours();
  void showHiResOnly();

 private:
  void set(int source);

  CommandContext& c_;
  Views& views_;
  std::optional<AttributeSource> sourceShown_;
};

}  // namespace editor
