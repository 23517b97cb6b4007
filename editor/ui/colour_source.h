#pragma once

#include "editor/ui/command_context.h"
#include "editor/ui/views/views.h"

namespace editor {

// The colour the character editor paints with (background, multicolour 0 or 1, or the
// character's own colour), the selected character's colour, and the shared colours' controls.
class ColourSource {
 public:
  ColourSource(CommandContext& context, Views& views) : c_(context), views_(views) {}

  // The source the option buttons show.
  void selectFromOptions();
  // A swatch chooses its option button's source.
  void pickSwatch(int option);
  // Picks the source of the character editor's pixel under the pointer.
  void charEditorRightClick();
  // Gives the selected character the colour clicked in the colour strip.
  void colourStripClick();
  // The multicolour sources are offered only for a multicolour character.
  void enableMulticolourSources();
  // The controls that show the shared colours and hi-res only, after they changed.
  void showSharedColours();
  void showHiResOnly();

 private:
  void set(int source);

  CommandContext& c_;
  Views& views_;
};

}  // namespace editor
