#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace files {

// A regular file open for reading, closed when it goes. Opening never blocks: a named pipe
// without a writer would otherwise hang the open, and the type is checked on what was opened,
// not on the name. A pipe, device or folder is refused, with the reason.
// Reads exactly `count` bytes of an open file from `offset` on; false when it ended or failed first.
bool readAt(int fd, std::uintmax_t offset, std::uint8_t* bytes, std::size_t count);

class RegularFile {
 public:
  explicit RegularFile(const std::string& path);
  ~RegularFile();
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;

  bool isOpen() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  std::uintmax_t length() const { return length_; }
  // Why the file is not open, as the system words it ("Permission denied", "Is a directory");
  // "not a regular file" for a pipe or device.
  const std::string& failure() const { return failure_; }
  // The system's error number for it (ENOENT for a file that is not there); 0 for a pipe or
  // device, which opened but is no file.
  int error() const { return error_; }

  // Reads exactly `count` bytes from `offset` on; false when the file ended or failed first.
  bool readAt(std::uintmax_t offset, std::uint8_t* bytes, std::size_t count) const;
  // The first `count` bytes; false when the file ended or failed first.
  bool readStart(std::vector<std::uint8_t>& bytes, std::size_t count) const;

 private:
  int fd_ = -1;
  std::uintmax_t length_ = 0;
  std::string failure_;
  int error_ = 0;
};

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
