// Map cells written as text and read back from it.
#include "editor/operations/cell_text.h"

#include <charconv>
#include <optional>
#include <vector>

#include "editor/data/project_data.h"

namespace editor {
namespace {

constexpr std::string_view kHeader = "mosaiker cells";
constexpr std::string_view kTrigsLine = "trigs";
constexpr std::string_view kColoursLine = "colours";
// The longest text a block of a whole map's cells takes, with room for blanks; their screen
// colours may take up to this much more for each attribute.
constexpr std::size_t kMaxTextBytes = 1u << 20;
// Up to three digits and a separator, as in "255,".
constexpr std::size_t kMaxAttributeBytes = 4;

// Puts `width` numbers on a line and ends each line: 5, 0, 7, 1 at width 2 become "5,0" and "7,1".
void appendRows(std::string& text, const std::vector<std::uint8_t>& bytes, std::size_t width) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    text += std::to_string(bytes[i]);
    text += (i + 1) % width == 0 ? '\n' : ',';
  }
}

std::string_view firstLine(std::string_view text) {
  std::string_view line = text.substr(0, text.find('\n'));
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// A final newline adds no empty line, and a carriage return at the end of a line is dropped, so
// both line-ending styles give the same lines.
std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// A decimal number of digits only, the whole text.
std::optional<int> number(std::string_view s, int maximum) {
  int value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  // from_chars takes a minus sign and stops at the first character it cannot use, so the sign and
  // the end are checked too: "12x" leaves `end` short of the text. A value too large for int comes
  // back as an error.
  if (s.empty() || error != std::errc() || end != s.data() + s.size() || value < 0 || value > maximum)
    return std::nullopt;
  return value;
}

// "WxH" after the header word.
std::optional<std::pair<int, int>> size(std::string_view line) {
  if (!line.starts_with(kHeader)) return std::nullopt;
  line = trimmed(line.substr(kHeader.size()));
  const std::size_t x = line.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  const auto width = number(line.substr(0, x), ProjectData::kMapCapacity);
  const auto height = number(line.substr(x + 1), ProjectData::kMapCapacity);
  // Each side may fit while the product does not; it is taken in long long because two large sides
  // would overflow int.
  if (!width || !height || *width < 1 || *height < 1 ||
      static_cast<long long>(*width) * *height > ProjectData::kMapCapacity)
    return std::nullopt;
  return std::pair{*width, *height};
}

// One row of `width` numbers 0-255 appended to `bytes`.
bool readRow(std::string_view line, int width, std::vector<std::uint8_t>& bytes) {
  for (int c = 0; c < width; ++c) {
    // The last number takes the rest of the line, so a surplus one is refused: "1,2,3" at width 2
    // leaves "2,3", which is not a number.
    const std::size_t comma = c + 1 < width ? line.find(',') : line.size();
    if (comma == std::string_view::npos) return false;
    const auto value = number(trimmed(line.substr(0, comma)), 255);
    if (!value) return false;
    bytes.push_back(static_cast<std::uint8_t>(*value));
    // No comma follows the last number; the cap keeps remove_prefix within the line.
    line.remove_prefix(std::min(comma + 1, line.size()));
  }
  return true;
}

Failure lineDoesNotFit(std::size_t index, int width, int height) {
  return {"Cannot paste the clipboard's cells: line " + std::to_string(index + 1) + " does not fit a block of " +
              std::to_string(width) + " x " + std::to_string(height) + ".",
          ""};
}

}  // namespace

std::string cellsText(const Brush& cells) {
  std::string text = std::string(kHeader) + " " + std::to_string(cells.width) + "x" + std::to_string(cells.height) + "\n";
  appendRows(text, cells.tiles, cells.width);
  text += std::string(kTrigsLine) + "\n";
  appendRows(text, cells.trigs, cells.width);
  // Without colours the section is left out, and the reader then leaves them empty.
  if (cells.colours.empty()) return text;
  text += std::string(kColoursLine) + " " + std::to_string(cells.colourCells) + "\n";
  appendRows(text, cells.colours, static_cast<std::size_t>(cells.width) * cells.colourCells);
  return text;
}

// Only text that begins with the header can give a Failure; anything else is NotCells. The
// sections must come in the order tiles, trigs, colours, since one cursor moves through the lines
// once.
std::variant<NotCells, Brush, Failure> readCellsText(std::string_view text) {
  if (!text.starts_with(kHeader)) return NotCells{};
  const auto wh = size(firstLine(text));
  if (!wh)
    return Failure{"Cannot paste the clipboard's cells: the first line must read \"mosaiker cells WxH\", with W x H "
                   "from 1 to 65536 cells.",
                   ""};
  const int width = wh->first;
  const int height = wh->second;
  // The limit grows with the block, so it needs the size from the first line; it is checked before
  // the text is split into lines.
  const std::size_t attributes = static_cast<std::size_t>(width) * height * ProjectData::kMaxTileCells;
  if (text.size() > kMaxTextBytes + attributes * kMaxAttributeBytes)
    return Failure{"Cannot paste the clipboard's cells: the text is too long.", ""};
  const std::vector<std::string_view> lines = splitLines(text);
  Brush cells;
  cells.width = width;
  cells.height = height;
  cells.tiles.reserve(static_cast<std::size_t>(width) * height);
  std::size_t next = 1;
  // On failure `next` stays at the row that did not read, which the message then names.
  const auto readBlock = [&](std::vector<std::uint8_t>& bytes, int rowLength) {
    for (int r = 0; r < height; ++r, ++next)
      if (next >= lines.size() || !readRow(lines[next], rowLength, bytes)) return false;
    return true;
  };
  if (!readBlock(cells.tiles, width)) return lineDoesNotFit(next, width, height);
  if (next < lines.size() && trimmed(lines[next]) == kTrigsLine) {
    ++next;
    if (!readBlock(cells.trigs, width)) return lineDoesNotFit(next, width, height);
  } else {
    cells.trigs.assign(cells.tiles.size(), 0);
  }
  if (next < lines.size() && trimmed(lines[next]).starts_with(kColoursLine)) {
    const auto perCell = number(trimmed(trimmed(lines[next]).substr(kColoursLine.size())), ProjectData::kMaxTileCells);
    // Zero must be refused: a row of no numbers would accept any line.
    if (!perCell || *perCell < 1) return lineDoesNotFit(next, width, height);
    ++next;
    cells.colourCells = *perCell;
    // At width 2, "colours 4" asks for 8 numbers on each of the block's lines.
    if (!readBlock(cells.colours, width * *perCell)) return lineDoesNotFit(next, width, height);
  }
  // Only blank lines may follow, so a surplus row or a section out of order refuses the whole
  // text.
  for (; next < lines.size(); ++next)
    if (!trimmed(lines[next]).empty()) return lineDoesNotFit(next, width, height);
  return cells;
}

}  // namespace editor
