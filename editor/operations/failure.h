#pragma once

#include <optional>
#include <string>

namespace editor {

// Why an operation did not change the document: the message the window shows, with the
// caption of its box (empty: the program's own name).
struct Failure {
  std::string text;
  std::string caption;
};
using MaybeFailure = std::optional<Failure>;

}  // namespace editor
