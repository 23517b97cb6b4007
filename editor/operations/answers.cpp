/*
 * Turns typed answers into numbers: a shared range check, called by one small parser per kind of
 * question, gives nothing for an empty or out-of-range answer. Only parseAnyNumber goes past it.
 */
#include "editor/operations/answers.h"

#include <climits>

#include "editor/data/project_data.h"
#include "platform/text/typed_number.h"

namespace editor {
namespace {

// Both bounds are inclusive. The empty check stands apart from them because a range that starts at
// 0 could otherwise take an empty answer as a number.
std::optional<int> inRange(std::string_view answer, int lowest, int highest) {
  const int value = textutil::readTypedNumber(answer);
  if (answer.empty() || value < lowest || value > highest) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int> parseAnyNumber(std::string_view answer) { return textutil::readTypedNumber(answer); }

std::optional<int> parseTileNumber(std::string_view answer) { return inRange(answer, 0, 255); }

std::optional<int> parseCount(std::string_view answer) { return inRange(answer, 1, 256); }

// INT_MAX leaves the side without a ceiling here.
std::optional<int> parseMapSide(std::string_view answer) { return inRange(answer, 1, INT_MAX); }

std::optional<int> parseTileSide(std::string_view answer) { return inRange(answer, 1, ProjectData::kMaxTileSide); }

std::optional<int> parseCharMapSide(std::string_view answer, int largest) { return inRange(answer, 1, largest); }

std::optional<int> parseColour(std::string_view answer) { return inRange(answer, 0, 15); }

std::optional<int> parseLoadAddress(std::string_view answer) { return inRange(answer, 0, 0xFFFF); }

}  // namespace editor
