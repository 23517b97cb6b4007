#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace files {

struct ReadResult {
  enum class Status { Ok, CannotOpen, TooBig } status = Status::CannotOpen;
  std::vector<std::uint8_t> bytes;  // the whole file (or its start) when Ok
};

// Reads a whole file of at most `maxBytes` bytes; a longer file is not read at all. Only
// regular files are read: a pipe, device or folder cannot be opened, and never blocks.
ReadResult readWholeFile(const std::string& path, std::uintmax_t maxBytes);

// Reads the first `count` bytes of a regular file (fewer when it is shorter).
ReadResult readFileStart(const std::string& path, std::size_t count);

}  // namespace files
