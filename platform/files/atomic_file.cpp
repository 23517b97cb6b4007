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
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Writes straight into an existing file: a device or pipe (which cannot be replaced by a file),
// or a writable file in a folder where no temporary file can be made.
bool writeInPlace(const std::string& path, std::span<const std::uint8_t> bytes) {
  int fd = open(path.c_str(), O_WRONLY | O_TRUNC);
  if (fd < 0) return false;
  bool ok = writeAll(fd, bytes);
  if (close(fd) != 0) ok = false;
  return ok;
}

}  // namespace

bool writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
  if (path.empty()) return false;
  struct stat info {};
  const bool exists = stat(path.c_str(), &info) == 0;  // follows links
  if (exists && S_ISDIR(info.st_mode)) return false;
  if (exists && !S_ISREG(info.st_mode)) return writeInPlace(path, bytes);
  if (exists && access(path.c_str(), W_OK) != 0) return false;  // a read-only file is not replaced
  // A link is followed: the file it points to is the one replaced, the link stays.
  std::error_code error;
  const fs::path target = exists ? fs::canonical(fs::path(path), error) : fs::path(path);
  if (error) return false;

  // The temporary file has a short name of its own, so any legal target name works.
  std::string pattern = (target.parent_path() / ".tmpXXXXXX").string();
  std::vector<char> temp(pattern.begin(), pattern.end());
  temp.push_back('\0');
  int fd = mkstemp(temp.data());
  if (fd < 0) return exists && writeInPlace(target.string(), bytes);
  // mkstemp makes the file private; a replaced file keeps its permissions, a new one gets the
  // usual ones.
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, exists ? (info.st_mode & 07777) : (0666 & ~mask));

  bool ok = writeAll(fd, bytes);
  if (close(fd) != 0) ok = false;
  if (ok && std::rename(temp.data(), target.c_str()) != 0) ok = false;
  if (!ok) std::remove(temp.data());
  return ok;
}

}  // namespace files
