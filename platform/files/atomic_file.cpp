#include "platform/files/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <optional>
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
  // Opening without blocking: a named pipe that nobody reads is refused instead of hanging the
  // program; once open, writes wait for the reader as usual.
  int fd = open(path.c_str(), O_WRONLY | O_TRUNC | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  bool ok = writeAll(fd, bytes);
  if (close(fd) != 0) ok = false;
  return ok;
}

// Where a chain of links ends: the path itself when it is no link. Nothing for a cycle or a
// chain too long to follow.
std::optional<fs::path> linkEnd(const fs::path& path) {
  constexpr int kMostLinks = 40;  // as the kernel's own limit
  fs::path at = path;
  for (int hop = 0; hop <= kMostLinks; ++hop) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(at, error))) return at;
    const fs::path next = fs::read_symlink(at, error);
    if (error) return std::nullopt;
    at = next.is_absolute() ? next : at.parent_path() / next;
  }
  return std::nullopt;
}

}  // namespace

bool writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
  if (path.empty()) return false;
  struct stat info {};
  const bool exists = stat(path.c_str(), &info) == 0;  // follows links
  // A link to a file that does not exist yet creates that file; the link itself is never
  // replaced.
  const std::optional<fs::path> end = exists ? fs::path(path) : linkEnd(path);
  if (!end) return false;
  if (exists && S_ISDIR(info.st_mode)) return false;
  if (exists && !S_ISREG(info.st_mode)) return writeInPlace(end->string(), bytes);
  if (exists && access(end->c_str(), W_OK) != 0) return false;  // a read-only file is not replaced
  // A link is followed: the file it points to is the one replaced, the link stays.
  std::error_code error;
  const fs::path target = exists ? fs::canonical(*end, error) : *end;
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
