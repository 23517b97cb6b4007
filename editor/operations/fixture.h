#pragma once

#include <memory>

#include "editor/data/document.h"

namespace editor::testing {

// A document with an open step for the operation under test; `commit()` closes it.
struct OpenDocument {
  Document document{std::make_unique<ProjectData>()};
  OpenDocument() { document.begin("test", {}); }
  ProjectData& data() { return document.unrecorded(); }
  Changes commit() { return document.commit(); }
  // Closes the step that arranged the document and opens the one under test.
  void arranged() {
    document.commit();
    document.begin("test", {});
  }
};

}  // namespace editor::testing
