#pragma once

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "converters/common/batch.h"
#include "platform/files/testing/temp_dir.h"

namespace converters::testing {

// What one batch run printed and returned.
struct BatchRun {
  int status;
  std::string out, err;
};

inline BatchRun runBatchCaptured(const ConverterProgram& program, const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = runBatch(program, args, out, err);
  return {status, out.str(), err.str()};
}

// Runs each test in a fresh folder as the current directory, where default output names land.
class InFreshFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder);
  }
  void TearDown() override { std::filesystem::current_path(previous_); }

  files::testing::TempDir dir{"converter_batch"};
  const std::string folder = dir.root().string();

 private:
  std::filesystem::path previous_;
};

}  // namespace converters::testing
