#pragma once

#include "editor/ui/char_tile_commands.h"
#include "editor/ui/command_context.h"
#include "editor/ui/document_commands.h"
#include "editor/ui/export_commands.h"
#include "editor/ui/file_commands.h"
#include "editor/ui/picture_commands.h"
#include "editor/ui/transform_commands.h"

namespace editor {

// The editor's commands that change the document or write its files, grouped by what they
// work on, over one context.
struct Commands {
  Commands(gui::Toolkit& ui, gui::WindowId window, Document& document, EditorState& state)
      : context{ui, window, document, state} {}
  // The command objects hold on to the context.
  Commands(const Commands&) = delete;
  Commands& operator=(const Commands&) = delete;

  CommandContext context;
  FileCommands files{context};
  ExportCommands exports{context};
  PictureCommands pictures{context};
  CharTileCommands charsAndTiles{context};
  DocumentCommands wholeDocument{context};
  TransformCommands transforms{context};
};

}  // namespace editor
