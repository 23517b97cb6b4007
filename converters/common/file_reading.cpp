#include "converters/common/file_reading.h"

#include <cerrno>
#include <fcntl.h>
#include <new>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace converters {
namespace {

// Closes the descriptor on every way out.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

FileContents readWholeFile(const std::string& path) {
  using Status = FileContents::Status;
  Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  struct stat info {};
  // Only regular files: a directory, pipe or device has no length to read.
  if (file.fd < 0 || ::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) return {Status::NotOpened, {}};
  // A block of 0 bytes counts as not allocated.
  if (info.st_size <= 0) return {Status::Failed, {}};

  FileContents contents{Status::Loaded, {}};
  try {
    contents.bytes.resize(static_cast<size_t>(info.st_size));
  } catch (const std::bad_alloc&) {
    return {Status::Failed, {}};
  } catch (const std::length_error&) {
    return {Status::Failed, {}};
  }
  size_t done = 0;
  while (done < contents.bytes.size()) {
    ssize_t n = ::read(file.fd, contents.bytes.data() + done, contents.bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return {Status::Failed, {}};  // a read error, or the file shrank meanwhile
    done += static_cast<size_t>(n);
  }
  return contents;
}

}  // namespace converters
