#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/bytes/little_endian.h"

namespace editor {

// Walks a file from its start, taking fields of a given size; once a field runs past the end it
// remembers which one did, and every later take gives nothing.
class CtmCursor {
 public:
  explicit CtmCursor(std::span<const std::uint8_t> file) : file_(file) {}

  // The next `count` bytes, or an empty span (and the cursor failed) when the file has fewer.
  std::span<const std::uint8_t> take(std::size_t count, const char* what) {
    if (!failure_.empty()) return {};
    if (count > file_.size() - at_) {
      failure_ = std::string("The CTM file ends inside its ") + what + ".";
      return {};
    }
    const auto bytes = file_.subspan(at_, count);
    at_ += count;
    return bytes;
  }
  int byte(const char* what) {
    const auto b = take(1, what);
    return b.empty() ? 0 : b[0];
  }
  int word(const char* what) {
    const auto b = take(2, what);
    return b.empty() ? 0 : static_cast<int>(platform::readLittleEndian(b.data(), 2));
  }
  // From version 6 on each block starts with $DA and $B0 plus its number, counted from 0.
  void blockMarker(const char* what) {
    const auto b = take(2, what);
    if (!b.empty() && (b[0] != 0xDA || b[1] != (0xB0 | (block_ & 15))))
      fail(std::string("The CTM file's block of ") + what + " does not start with its marker.");
    ++block_;
  }
  void fail(std::string why) {
    if (failure_.empty()) failure_ = std::move(why);
  }

  bool failed() const { return !failure_.empty(); }
  const std::string& failure() const { return failure_; }
  std::size_t left() const { return file_.size() - at_; }

 private:
  std::span<const std::uint8_t> file_;
  std::size_t at_ = 0;
  int block_ = 0;
  std::string failure_;
};

}  // namespace editor
