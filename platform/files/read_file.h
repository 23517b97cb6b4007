#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace files {

struct ReadResult {
  enum class Status { Ok, CannotOpen, TooBig } status = Status::CannotOpen;
  std::vector<std::uint8_t> bytes;  // the whole file when Ok
};

// Reads a whole file of at most `maxBytes` bytes; a longer file is not read at all.
ReadResult readWholeFile(const std::string& path, std::uintmax_t maxBytes);

}  // namespace files
