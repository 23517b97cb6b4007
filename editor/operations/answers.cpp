#include "editor/operations/answers.h"

#include <climits>

#include "editor/convert/sheets.h"
#include "editor/data/project_data.h"
#include "platform/text/typed_number.h"

namespace editor {
namespace {

std::optional<int> inRange(std::string_view answer, int lowest, int highest) {
  const int value = textutil::readTypedNumber(answer);
  if (answer.empty() || value < lowest || value > highest) return std::nullopt;
  return value;
}

// The text without the blanks and tabs around it.
std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::optional<int> parseAnyNumber(std::string_view answer) { return textutil::readTypedNumber(answer); }

std::optional<int> parseTileNumber(std::string_view answer) { return inRange(answer, 0, 255); }

std::optional<int> parseCount(std::string_view answer) { return inRange(answer, 1, 256); }

std::optional<int> parseMapSide(std::string_view answer) { return inRange(answer, 1, INT_MAX); }

std::optional<int> parseTileSide(std::string_view answer) { return inRange(answer, 1, ProjectData::kMaxTileSide); }

std::optional<int> parseCharMapSide(std::string_view answer, int largest) { return inRange(answer, 1, largest); }

std::optional<int> parseColour(std::string_view answer) { return inRange(answer, 0, 15); }

std::optional<int> parseLoadAddress(std::string_view answer) { return inRange(answer, 0, 0xFFFF); }

std::optional<int> parseSheetScale(std::string_view answer) { return inRange(answer, 1, kMostSheetScale); }

std::optional<PreviewCorner> parsePreviewCorner(std::string_view answer) {
  const auto comma = answer.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const auto x = textutil::readWholeNumber(trimmed(answer.substr(0, comma)));
  const auto y = textutil::readWholeNumber(trimmed(answer.substr(comma + 1)));
  if (!x || !y) return std::nullopt;
  return PreviewCorner{*x, *y};
}

}  // namespace editor
