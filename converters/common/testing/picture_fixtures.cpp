/*
 * Builds small pictures as rows of palette indices, top row first, and turns them either directly
 * into a SourcePicture or into a BMP file that the reader has to decode.
 */
#include "converters/common/testing/picture_fixtures.h"

#include "platform/gfx/testing/bmp_builder.h"

namespace converters::testing {

Rows filled(int width, int height, std::uint8_t index) {
  return Rows(static_cast<size_t>(height), std::vector<std::uint8_t>(static_cast<size_t>(width), index));
}

// Both at() calls check the range, so a block that sticks out throws std::out_of_range instead of
// writing past a row.
void paste(Rows& rows, int x, int y, const Rows& block) {
  for (size_t r = 0; r < block.size(); ++r)
    for (size_t c = 0; c < block[r].size(); ++c) rows.at(y + r).at(x + c) = block[r][c];
}

SourcePicture pictureOf(const Rows& rows, const std::string& baseName) {
  SourcePicture picture;
  picture.height = static_cast<std::int32_t>(rows.size());
  picture.width = static_cast<std::int32_t>(rows.empty() ? 0 : rows[0].size());
  for (const auto& row : rows) picture.pixels.insert(picture.pixels.end(), row.begin(), row.end());
  picture.baseName = baseName;
  return picture;
}

std::string writeIndexedBmp(const std::string& name, const Rows& rows) {
  const int width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
  // packRows takes 32-bit pixel values, so each index is widened first; no value changes.
  std::vector<std::vector<std::uint32_t>> wide;
  for (const auto& row : rows) wide.emplace_back(row.begin(), row.end());
  gfx::testing::BmpSpec spec{width, static_cast<std::int32_t>(rows.size()), 8, 0, {}, {},
                             gfx::testing::packRows(8, width, wide)};
  return gfx::testing::writeTempFile(name, gfx::testing::buildBmp(spec));
}

}  // namespace converters::testing
