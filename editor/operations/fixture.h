#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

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

// A tile size and an attribute source to run an operation under.
struct Model {
  int width = 4, height = 4;
  AttributeSource source = AttributeSource::Character;
};
inline void setModel(ProjectData& project, const Model& model) {
  project.tileWidth = static_cast<std::uint8_t>(model.width);
  project.tileHeight = static_cast<std::uint8_t>(model.height);
  project.attributeSource = model.source;
}
inline std::string describe(const Model& model) {
  static constexpr const char* kSources[] = {"per character", "per tile cell", "per screen cell"};
  return std::to_string(model.width) + " x " + std::to_string(model.height) + " " +
         kSources[static_cast<int>(model.source)];
}
// Today's model and a few others, one of each attribute source.
inline constexpr Model kModels[] = {{4, 4, AttributeSource::Character},
                                    {2, 3, AttributeSource::TileCell},
                                    {2, 3, AttributeSource::ScreenCell},
                                    {1, 1, AttributeSource::ScreenCell},
                                    {8, 8, AttributeSource::TileCell}};

// Screen colours that tell the cells apart: character k of a map cell holding tile n shows
// n x 37 + k (a cell moved to another's place differs in every byte). Tile 0 shows 0.
inline std::uint8_t screenColourOf(int tile, int k) { return tile == 0 ? 0 : static_cast<std::uint8_t>(tile * 37 + k); }
inline void colourCellsByTile(ProjectData& p) {
  for (int i = 0; i < p.mapWidth * p.mapHeight; ++i)
    for (int k = 0; k < p.tileCells(); ++k) p.screenColours[i * p.tileCells() + k] = screenColourOf(p.mapData[i], k);
}
// Whether every map cell still shows the screen colours of the tile it held when coloured.
inline ::testing::AssertionResult screenColoursFollowTheTiles(const ProjectData& p) {
  for (int y = 0; y < p.mapHeight; ++y)
    for (int x = 0; x < p.mapWidth; ++x)
      for (int k = 0; k < p.tileCells(); ++k)
        if (p.screenColours[p.screenIndex(x, y, 0, 0) + k] != screenColourOf(p.mapCell(x, y), k))
          return ::testing::AssertionFailure() << "cell (" << x << ", " << y << ") character " << k << " shows "
                                               << int{p.screenColours[p.screenIndex(x, y, 0, 0) + k]};
  return ::testing::AssertionSuccess();
}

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
