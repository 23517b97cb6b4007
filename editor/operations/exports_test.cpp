#include "editor/operations/exports.h"

#include <gtest/gtest.h>

namespace editor {
namespace {

TEST(CSourcePath, IsTheHeadersPathWithItsExtensionMadeDotC) {
  const struct {
    const char* header;
    const char* source;
  } cases[] = {
      {"level.h", "level.c"},         {"/art/v1.2/level.H", "/art/v1.2/level.c"},
      {"/art/v1.2/level", "/art/v1.2/level.c"}, {"level.one.inc", "level.one.c"},
      {"art/.h", "art/.h.c"},         {"level.c", "level.c"},
  };
  for (const auto& c : cases) EXPECT_EQ(cSourcePath(c.header), c.source) << c.header;
}

}  // namespace
}  // namespace editor
