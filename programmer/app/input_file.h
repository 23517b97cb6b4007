#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace winkelvor {

// A file opened for reading, closed when it goes away.
class InputFile {
 public:
  explicit InputFile(const std::string& path);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  bool isOpen() const { return file_ != nullptr; }
  const std::string& path() const { return path_; }
  // Why the file did not open, as the system says it.
  const std::string& failure() const { return failure_; }
  std::uint64_t size() const;
  // True only when all count bytes arrived.
  bool read(std::uint8_t* buffer, std::size_t count);

 private:
  std::string path_;
  std::FILE* file_;
  std::string failure_;
};

// Whether a file can be created at path (its folder is writable and it is no folder itself).
bool outputCreatable(const std::string& path);

// Sizes the buffer; false when memory is short.
bool tryAllocate(std::vector<std::uint8_t>& buffer, std::size_t size);

}  // namespace winkelvor
