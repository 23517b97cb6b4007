#include "platform/files/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace files {
namespace {

namespace fs = std::filesystem;

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// A device or pipe cannot be replaced by a file; it is written to, as any program would.
bool writeIntoSpecialFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK);
  if (fd < 0) return false;
  bool ok = writeAll(fd, bytes);
  if (close(fd) != 0) ok = false;
  return ok;
}

}  // namespace

bool writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
  if (path.empty()) return false;
  // A link is followed: the file it points to is the one replaced, the link stays.
  std::error_code error;
  fs::path target = fs::weakly_canonical(fs::path(path), error);
  if (error) return false;
  struct stat info {};
  if (stat(target.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return false;
    if (!S_ISREG(info.st_mode)) return writeIntoSpecialFile(target.string(), bytes);
    if (access(target.c_str(), W_OK) != 0) return false;  // a read-only file is not replaced
  }

  // The temporary file has a short name of its own, so any legal target name works.
  std::string pattern = (target.parent_path() / ".tmpXXXXXX").string();
  std::vector<char> temp(pattern.begin(), pattern.end());
  temp.push_back('\0');
  int fd = mkstemp(temp.data());
  if (fd < 0) return false;
  // mkstemp makes the file private; a replaced file keeps its permissions, a new one gets the
  // usual ones.
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, info.st_mode != 0 ? (info.st_mode & 07777) : (0666 & ~mask));

  bool ok = writeAll(fd, bytes);
  if (close(fd) != 0) ok = false;
  if (ok && std::rename(temp.data(), target.c_str()) != 0) ok = false;
  if (!ok) std::remove(temp.data());
  return ok;
}

}  // namespace files
