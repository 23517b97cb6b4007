/*
 * Writes to /dev/full, where flushing fails with ENOSPC, to check that a lost result line is
 * remembered while a line for the error stream leaves the error number at 0.
 */
#include "programmer/screenstuff/line_output.h"

#include <cerrno>

#include <gtest/gtest.h>

namespace winkelvor {
namespace {

TEST(LineOutput, AFailedWriteOfTheNormalOutputIsKept) {
  std::FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  std::FILE* err = std::tmpfile();
  {
    // The inner block destroys the output before the streams are closed, since its destructor
    // flushes the error stream.
    LineOutput output({full, false}, {err, false});
    output.Report("Failure lines go elsewhere", Severity::Failure);
    EXPECT_EQ(output.outputError(), 0);
    output.Report("Chip size : 128 Kbyte", Severity::Good);
    EXPECT_EQ(output.outputError(), ENOSPC);
  }
  std::fclose(full);
  std::fclose(err);
}

}  // namespace
}  // namespace winkelvor
