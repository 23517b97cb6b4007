#include "programmer/app/input_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <new>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace winkelvor {

InputFile::InputFile(const std::string& path) : path_(path), file_(nullptr) {
  // Only a regular file is an input file: a folder or device would give no sensible bytes, and a
  // named pipe would block the open. Opening without blocking and then asking the open file
  // leaves no gap in which the path could change.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    failure_ = std::strerror(errno);
    return;
  }
  struct stat info;
  if (fstat(fd, &info) == 0 && !S_ISREG(info.st_mode)) {
    failure_ = "not a regular file";
  } else if (fstat(fd, &info) != 0 || fcntl(fd, F_SETFL, 0) != 0 || (file_ = fdopen(fd, "rb")) == nullptr) {
    failure_ = std::strerror(errno);
  }
  if (file_ == nullptr) ::close(fd);
}

InputFile::~InputFile() {
  if (file_ != nullptr) std::fclose(file_);
}

std::uint64_t InputFile::size() const {
  struct stat info;
  if (file_ == nullptr || fstat(fileno(file_), &info) != 0) return 0;
  return static_cast<std::uint64_t>(info.st_size);
}

bool InputFile::read(std::uint8_t* buffer, std::size_t count) {
  return count == 0 || (file_ != nullptr && std::fread(buffer, 1, count, file_) == count);
}

bool outputCreatable(const std::string& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return false;
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (folder.empty()) folder = ".";
  return access(folder.c_str(), W_OK | X_OK) == 0;
}

bool tryAllocate(std::vector<std::uint8_t>& buffer, std::size_t size) {
  try {
    buffer.assign(size, 0);
    return true;
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  }
  buffer = {};
  return false;
}

}  // namespace winkelvor
