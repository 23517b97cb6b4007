#pragma once

#include <optional>
#include <string>
#include <variant>

#include "editor/convert/cell_table.h"
#include "editor/operations/failure.h"
#include "platform/gfx/image.h"

namespace editor {

// The last picture the commands read, kept for the next command that reads the same file the
// same way: a batch run's choice of colours and the import after it decode the picture, number
// its colours and read its cells once.
class PictureCache {
 public:
  // A picture in the editor's palette, what to tell of how its colours were read, and its cells.
  struct Read {
    gfx::Image picture;
    std::string note;
    CellTable cells;
  };

  // The file's picture as decoded; decoded again only when the file is another or has changed.
  std::variant<const gfx::Image*, Failure> decoded(const std::string& path);
  // What the file is to the system now; empty when that cannot be told (nothing is kept then).
  const std::string& decodedIdentity() const { return identity_; }
  // The picture read under `key` (the file's identity and every answer that shaped it).
  Read* find(const std::string& key);
  Read& keep(const std::string& key, gfx::Image picture, std::string note);

 private:
  std::string identity_;
  std::optional<gfx::Image> decoded_;
  std::string readKey_;
  std::optional<Read> read_;
};

}  // namespace editor
