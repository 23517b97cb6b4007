#pragma once

#include <cstdint>
#include <string>
#include <vector>

// CharPad project files built in tests from the published layouts of each version, written
// field by field here rather than through the reader or writer under test.
namespace editor::testing {

struct CtmSpec {
  int version = 5;
  int background = 0, multicolour1 = 1, multicolour2 = 2, charColour = 3;
  int colouring = 2;   // the file's own number for its colouring method
  int mode = 0;        // 0 hi-res, 1 multicolour, 2 extended colour, 3 and 4 bitmap (as versions 7 to 9 number them)
  bool tiles = true;   // the tile system (versions 5 on)
  bool expanded = false;  // the character set expanded, tile data left out (versions 3 to 5)
  int tileWidth = 2, tileHeight = 2;
  std::vector<std::uint8_t> charset;       // eight rows per character
  std::vector<std::uint8_t> charAttributes;  // per character: material in the high nybble, colour in the low
  std::vector<std::uint16_t> tileCells;    // tileWidth x tileHeight per tile
  std::vector<std::uint8_t> tileColours;   // per tile
  std::vector<std::uint8_t> cellAttributes;  // per tile cell: material and colour
  std::vector<std::uint8_t> tileTags;      // per tile; none: zeros
  std::vector<std::string> tileNames;      // per tile; none: empty names
  int mapWidth = 2, mapHeight = 1;
  std::vector<std::uint16_t> map;

  std::size_t chars() const { return charset.size() / 8; }
  std::size_t cells() const { return tileCells.size(); }
  // Tiles without cells count as one.
  std::size_t tileCount() const { return tileWidth * tileHeight == 0 ? 1 : cells() / static_cast<std::size_t>(tileWidth * tileHeight); }
};

inline void put16(std::vector<std::uint8_t>& out, std::size_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}
inline void put8s(std::vector<std::uint8_t>& out, const std::vector<std::uint16_t>& values) {
  for (auto v : values) out.push_back(static_cast<std::uint8_t>(v));
}
inline void put16s(std::vector<std::uint8_t>& out, const std::vector<std::uint16_t>& values) {
  for (auto v : values) put16(out, v);
}
inline void putAll(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& bytes) {
  out.insert(out.end(), bytes.begin(), bytes.end());
}
inline std::vector<std::uint8_t> attributesOr0(const std::vector<std::uint8_t>& a, std::size_t n) {
  return a.empty() ? std::vector<std::uint8_t>(n) : a;
}

// Versions 1 to 5: a header of fixed fields, then the data.
inline std::vector<std::uint8_t> ctmUpTo5(const CtmSpec& s) {
  const int v = s.version;
  std::vector<std::uint8_t> f = {'C', 'T', 'M', static_cast<std::uint8_t>(v)};
  for (int c : {s.background, s.multicolour1, s.multicolour2, s.charColour}) f.push_back(static_cast<std::uint8_t>(c));
  f.push_back(static_cast<std::uint8_t>(s.colouring));
  if (v == 5) {
    f.push_back(static_cast<std::uint8_t>((s.tiles ? 1 : 0) | (s.expanded ? 2 : 0) | (s.mode == 1 ? 4 : 0)));
    put16(f, s.chars() - 1);
    put16(f, s.tileCount() - 1);
    f.push_back(static_cast<std::uint8_t>(s.tileWidth));
    f.push_back(static_cast<std::uint8_t>(s.tileHeight));
    put16(f, s.mapWidth);
    put16(f, s.mapHeight);
  } else {
    f.push_back(s.mode == 1 ? 1 : 0);
    if (v < 4) {
      put16(f, s.mapWidth);
      put16(f, s.mapHeight);
    }
    if (v == 1) f.push_back(static_cast<std::uint8_t>(s.chars() - 1));
    else put16(f, s.chars() - 1);
    f.push_back(static_cast<std::uint8_t>(s.tileCount() - 1));
    if (v == 2 || v == 3) f.push_back(static_cast<std::uint8_t>(s.tileWidth));
    if (v == 4) {
      f.push_back(static_cast<std::uint8_t>(s.tileWidth));
      f.push_back(static_cast<std::uint8_t>(s.tileHeight));
      put16(f, s.mapWidth);
      put16(f, s.mapHeight);
    }
    if (v >= 3) f.push_back(s.expanded ? 1 : 0);
    f.insert(f.end(), v == 3 ? 1 : v == 2 ? 2 : 4, 0);
  }
  const auto attributes = attributesOr0(s.charAttributes, s.chars());
  if (v == 2) {
    for (std::size_t c = 0; c < s.chars(); ++c) {
      f.insert(f.end(), s.charset.begin() + 8 * c, s.charset.begin() + 8 * c + 8);
      f.push_back(static_cast<std::uint8_t>(attributes[c] >> 4));
    }
  } else {
    putAll(f, s.charset);
  }
  if (v >= 4) putAll(f, attributes);
  if (!s.expanded && s.tiles) {
    if (v == 1) put8s(f, s.tileCells);
    else put16s(f, s.tileCells);
  }
  // Versions 1 and 2 keep cell colours only when colouring per tile cell, 3 and 4 the cell
  // attributes always; the tile colours come after them.
  const auto cellAttributes = attributesOr0(s.cellAttributes, s.cells());
  if ((v >= 3 && v <= 4) || (v <= 2 && s.colouring == 2)) putAll(f, cellAttributes);
  if (s.colouring == 1) putAll(f, s.tileColours);
  if (v == 5) put16s(f, s.map);
  else put8s(f, s.map);
  return f;
}

// Versions 6 to 9: a short header, then numbered blocks.
inline std::vector<std::uint8_t> ctmFrom6(const CtmSpec& s) {
  const int v = s.version;
  std::vector<std::uint8_t> f = {'C', 'T', 'M', static_cast<std::uint8_t>(v)};
  const auto bytes = [&f](std::initializer_list<int> values) {
    for (int b : values) f.push_back(static_cast<std::uint8_t>(b));
  };
  if (v == 6) bytes({s.background, s.multicolour1, s.multicolour2, s.charColour, s.colouring, (s.mode == 1 ? 1 : 0) | (s.tiles ? 2 : 0)});
  if (v == 7) bytes({s.background, s.multicolour1, s.multicolour2, 4, s.charColour, s.colouring, s.mode, s.tiles ? 1 : 0});
  if (v >= 8) {
    bytes({s.mode, s.colouring, s.tiles ? 1 : 0});
    if (v == 9) bytes({8, 0, 8, 0, 0});
    bytes({s.background, s.multicolour1, s.multicolour2, 4, s.charColour, 5, 6});
  }
  int block = 0;
  const auto marker = [&] { bytes({0xDA, 0xB0 + block++}); };
  const auto attributes = attributesOr0(s.charAttributes, s.chars());
  const std::size_t colourSize = s.mode == 3 ? 2 : s.mode == 4 ? 3 : 1;
  marker();
  put16(f, s.chars() - 1);
  putAll(f, s.charset);
  marker();
  for (auto a : attributes) f.push_back(static_cast<std::uint8_t>(v >= 8 ? a >> 4 : a));
  if (v >= 8 && s.colouring == 2) {
    marker();
    for (auto a : attributes) f.insert(f.end(), colourSize, static_cast<std::uint8_t>(a & 15));
  }
  if (s.tiles) {
    marker();
    put16(f, s.tileCount() - 1);
    bytes({s.tileWidth, s.tileHeight});
    put16s(f, s.tileCells);
    if (s.colouring == 1) {
      marker();
      for (auto c : s.tileColours) f.insert(f.end(), v >= 8 ? colourSize : 1, c);
    }
    marker();
    putAll(f, attributesOr0(s.tileTags, s.tileCount()));
    marker();
    for (std::size_t t = 0; t < s.tileCount(); ++t) {
      if (t < s.tileNames.size()) f.insert(f.end(), s.tileNames[t].begin(), s.tileNames[t].end());
      f.push_back(0);
    }
  }
  marker();
  put16(f, s.mapWidth);
  put16(f, s.mapHeight);
  put16s(f, s.map);
  return f;
}

inline std::vector<std::uint8_t> ctmFile(const CtmSpec& s) { return s.version <= 5 ? ctmUpTo5(s) : ctmFrom6(s); }

}  // namespace editor::testing
