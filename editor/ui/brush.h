#pragma once

#include <cstdint>
#include <vector>

namespace editor {

// A captured rectangle of map cells with their trigger bytes.
struct Brush {
  int left = 0, top = 0;        // map cell of the first corner
  int scrollX = 0, scrollY = 0; // view position when the first corner was set
  int width = 0, height = 0;
  std::vector<std::uint8_t> tiles, trigs;  // row by row
};

}  // namespace editor
