#include "platform/files/read_file.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {
namespace {

// An open regular file, closed when it goes.
class RegularFile {
 public:
  // Opening without blocking: a named pipe without a writer would otherwise hang the open, and
  // its type is checked on what was opened, not on the name.
  explicit RegularFile(const std::string& path) {
    if (path.empty()) return;
    fd_ = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat info {};
    if (fd_ >= 0 && (fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode))) {
      close(fd_);
      fd_ = -1;
    }
    if (fd_ >= 0) length_ = static_cast<std::uintmax_t>(info.st_size);
  }
  ~RegularFile() {
    if (fd_ >= 0) close(fd_);
  }
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;

  bool isOpen() const { return fd_ >= 0; }
  std::uintmax_t length() const { return length_; }

  // Reads exactly `count` bytes from the start; false when the file ended or failed first.
  bool readStart(std::vector<std::uint8_t>& bytes, std::size_t count) {
    bytes.resize(count);
    std::size_t done = 0;
    while (done < count) {
      const ssize_t n = read(fd_, bytes.data() + done, count - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      done += static_cast<std::size_t>(n);
    }
    return true;
  }

 private:
  int fd_ = -1;
  std::uintmax_t length_ = 0;
};

}  // namespace

ReadResult readWholeFile(const std::string& path, std::uintmax_t maxBytes) {
  ReadResult result;
  RegularFile file(path);
  if (!file.isOpen()) return result;
  if (file.length() > maxBytes) {
    result.status = ReadResult::Status::TooBig;
    return result;
  }
  // A file that shrank or failed while being read counts as unreadable.
  if (!file.readStart(result.bytes, static_cast<std::size_t>(file.length()))) {
    result.bytes.clear();
    return result;
  }
  result.status = ReadResult::Status::Ok;
  return result;
}

ReadResult readFileStart(const std::string& path, std::size_t count) {
  ReadResult result;
  RegularFile file(path);
  if (!file.isOpen()) return result;
  const auto wanted = static_cast<std::size_t>(std::min<std::uintmax_t>(count, file.length()));
  if (!file.readStart(result.bytes, wanted)) {
    result.bytes.clear();
    return result;
  }
  result.status = ReadResult::Status::Ok;
  return result;
}

}  // namespace files
