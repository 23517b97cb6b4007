/*
 * Reads regular files whole or from the start, in one pass over a descriptor that RegularFile
 * opens, checks and owns. The length is taken once by fstat at opening; both free readers size
 * their request from it, and readAt then demands exactly that many bytes.
 */
#include "platform/files/read_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

RegularFile::RegularFile(const std::string& path) {
  fd_ = path.empty() ? -1 : open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd_ < 0) {
    // With an empty path open is not called and errno may be left over from earlier, so the number
    // is set by hand.
    error_ = path.empty() ? ENOENT : errno;
    failure_ = std::strerror(error_);
    return;
  }
  struct stat info {};
  if (fstat(fd_, &info) != 0) {
    error_ = errno;
    failure_ = std::strerror(error_);
  } else if (S_ISDIR(info.st_mode)) {
    error_ = EISDIR;
    failure_ = std::strerror(error_);
  } else if (!S_ISREG(info.st_mode)) {
    failure_ = "not a regular file";
  } else {
    length_ = static_cast<std::uintmax_t>(info.st_size);
    return;
  }
  // Reached by refusals after a successful open. Resetting fd_ makes isOpen false and stops the
  // destructor from closing the same number again.
  close(fd_);
  fd_ = -1;
}

RegularFile::~RegularFile() {
  if (fd_ >= 0) close(fd_);
}

bool readAt(int fd, std::uintmax_t offset, std::uint8_t* bytes, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    // pread may return less than asked: of 100 bytes, if 60 come, the next round asks for 40 at
    // offset + 60.
    const ssize_t n = pread(fd, bytes + done, count - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool RegularFile::readAt(std::uintmax_t offset, std::uint8_t* bytes, std::size_t count) const {
  return files::readAt(fd_, offset, bytes, count);
}

bool RegularFile::readStart(std::vector<std::uint8_t>& bytes, std::size_t count) const {
  bytes.resize(count);
  return readAt(0, bytes.data(), count);
}

namespace {

// The file's first `count` bytes into the result; a file that shrank or failed while being read
// counts as unreadable.
ReadResult readStartOf(const RegularFile& file, std::size_t count) {
  ReadResult result;
  if (!file.readStart(result.bytes, count)) {
    result.bytes.clear();
    return result;
  }
  result.status = ReadResult::Status::Ok;
  return result;
}

}  // namespace

ReadResult readWholeFile(const std::string& path, std::uintmax_t maxBytes) {
  const RegularFile file(path);
  if (!file.isOpen()) return {ReadResult::Status::CannotOpen, {}};
  // Checked before the buffer is sized, so the limit bounds the allocation too.
  if (file.length() > maxBytes) return {ReadResult::Status::TooBig, {}};
  return readStartOf(file, static_cast<std::size_t>(file.length()));
}

ReadResult readFileStart(const std::string& path, std::size_t count) {
  const RegularFile file(path);
  if (!file.isOpen()) return {ReadResult::Status::CannotOpen, {}};
  // Without the minimum, asking for 10 bytes of a 4-byte file would hit the end and count as
  // unreadable.
  return readStartOf(file, static_cast<std::size_t>(std::min<std::uintmax_t>(count, file.length())));
}

}  // namespace files
