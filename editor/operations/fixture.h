#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editor/data/document.h"
#include "editor/operations/char_transforms.h"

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

// A character drawn as text, top row first: eight pixels a row ('#' set) in hi-res, four pairs a
// row (their value, '.' for 0) in multicolour; rows left out are blank.
inline CharRows charPicture(const std::vector<std::string>& rows) {
  CharRows bytes{};
  for (std::size_t r = 0; r < rows.size() && r < bytes.size(); ++r) {
    const std::string& row = rows[r];
    const int width = row.size() == 4 ? 2 : 1;
    for (std::size_t x = 0; x < row.size(); ++x) {
      const int value = width == 1 ? (row[x] == '#') : row[x] == '.' ? 0 : row[x] - '0';
      bytes[r] |= static_cast<std::uint8_t>(value << (8 - width * (x + 1)));
    }
  }
  return bytes;
}

// The rows back as text, for failure messages.
inline std::string describe(const CharRows& rows, bool multicolour) {
  std::string text;
  for (std::uint8_t row : rows) {
    text += '\n';
    for (int x = 0; x < 8; x += multicolour ? 2 : 1)
      text += multicolour ? (row >> (6 - x) & 3 ? static_cast<char>('0' + (row >> (6 - x) & 3)) : '.')
                          : (row & (0x80 >> x) ? '#' : '.');
  }
  return text;
}

// Character c of the document drawn as `rows`, with its colour attribute.
inline void setCharPicture(ProjectData& project, int c, const std::vector<std::string>& rows, int attribute) {
  const CharRows bytes = charPicture(rows);
  std::copy(bytes.begin(), bytes.end(), &project.charset[c * ProjectData::kCharBytes]);
  project.colourData[c] = static_cast<std::uint8_t>(attribute);
}

}  // namespace editor::testing
