#pragma once

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/batch/batch_run.h"
#include "platform/files/testing/temp_dir.h"
#include "platform/gfx/bmp_writer.h"

namespace editor::testing {

// Runs `mosaiker --batch` in a folder of its own and keeps what it printed.
class BatchRunFixture : public ::testing::Test {
 protected:
  files::testing::TempDir dir{"mosaiker_batch"};
  std::ostringstream out, err;
  std::string path(const char* name) const { return dir.path(name); }
  int run(std::vector<std::string> args) {
    args.insert(args.begin(), "--batch");
    out.str("");
    err.str("");
    return batchMain(args, out, err);
  }
  void save(const gfx::Image& picture, const char* name) { ASSERT_TRUE(gfx::saveBmp24(picture, path(name))); }
};

}  // namespace editor::testing
