#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "editor/data/ctm_project.h"
#include "editor/data/project_data.h"

namespace editor {

// A CharPad project made into a document, with notes on what it carried that the document does
// not keep and on how its colours were placed.
struct CtmDocument {
  std::unique_ptr<ProjectData> data;
  std::vector<std::string> notes;
};

// The document a CTM project gives, or why it cannot give one: a mode mosaiker does not edit, or
// more characters, tiles, tile cells or map cells than the document holds.
std::variant<CtmDocument, std::string> fitCtm(const CtmProject& project);

}  // namespace editor
