#include "programmer/app/input_file.h"

#include <filesystem>
#include <new>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace winkelvor {

InputFile::InputFile(const std::string& path) : file_(std::fopen(path.c_str(), "rb")) {
  struct stat info;
  // A folder opens for reading on Linux but is no input file.
  if (file_ != nullptr && (fstat(fileno(file_), &info) != 0 || S_ISDIR(info.st_mode))) {
    std::fclose(file_);
    file_ = nullptr;
  }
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
