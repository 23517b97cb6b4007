#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace converters {

// A whole file in memory. NotOpened: no regular file could be opened for reading; Failed: the
// file is empty, too big to hold, or could not be read to its end.
struct FileContents {
  enum class Status { Loaded, NotOpened, Failed } status = Status::NotOpened;
  std::vector<std::uint8_t> bytes;
};

FileContents readWholeFile(const std::string& path);

}  // namespace converters
