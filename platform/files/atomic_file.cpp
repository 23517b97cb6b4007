#include "platform/files/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/temporary_file.h"

namespace files {
namespace {

namespace fs = std::filesystem;

// errno of the call that just failed; never 0, so that a failure cannot pass for success.
WriteResult lastError() { return WriteResult(errno != 0 ? errno : EIO); }

WriteResult writeAll(FileCalls& calls, int fd, std::span<const std::uint8_t> bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    errno = 0;
    const ssize_t n = calls.write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) return lastError();
    done += static_cast<size_t>(n);
  }
  return {};
}

// Every piece the producer makes, up to the first write that fails.
WriteResult writeAll(FileCalls& calls, int fd, const ByteProducer& produce) {
  WriteResult result;
  produce([&](std::span<const std::uint8_t> piece) {
    if (result) result = writeAll(calls, fd, piece);
    return static_cast<bool>(result);
  });
  return result;
}

// Writes into an existing device or pipe, which cannot be replaced by a file.
WriteResult writeIntoDevice(const std::string& path, const ByteProducer& bytes) {
  // Opening without blocking: a named pipe that nobody reads is refused instead of hanging the
  // program; once open, writes wait for the reader as usual.
  const int fd = open(path.c_str(), O_WRONLY | O_TRUNC | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return lastError();
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  WriteResult result = writeAll(systemFileCalls(), fd, bytes);
  if (close(fd) != 0 && result) result = lastError();
  return result;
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

// The rename is only lasting once the folder that holds the new name is on the disk too. A file
// system that cannot flush a folder says EINVAL, and a folder the user may not read cannot be
// opened to flush it; the rename stands, and there is nothing more to be done there.
WriteResult flushFolder(FileCalls& calls, const fs::path& target) {
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return {};
  WriteResult result;
  if (calls.fsync(fd) != 0 && errno != EINVAL) result = lastError();
  close(fd);
  return result;
}

// The temporary file's whole life: made beside the target, filled, flushed, closed and renamed.
WriteResult replaceThroughTemporary(FileCalls& calls, const fs::path& target, const ByteProducer& bytes,
                                    std::optional<mode_t> keptMode) {
  removeStaleTemporaries(target);
  std::string temp;
  const int fd = createLockedTemporary(calls, target, temp);
  if (fd < 0) return lastError();
  // mkstemp makes the file private; a replaced file keeps its permissions, a new one gets the
  // usual ones.
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, keptMode ? (*keptMode & 07777) : (0666 & ~mask));

  // The lock stays with this duplicate until the file is renamed or removed, so that no other
  // writer's sweep takes it for a stale one once it is closed.
  const int lock = fcntl(fd, F_DUPFD_CLOEXEC, 0);
  WriteResult result = lock < 0 ? lastError() : writeAll(calls, fd, bytes);
  if (result && calls.fsync(fd) != 0) result = lastError();
  if (calls.close(fd) != 0 && result) result = lastError();
  if (result && calls.rename(temp.c_str(), target.c_str()) != 0) result = lastError();
  if (!result) unlink(temp.c_str());
  if (lock >= 0) close(lock);
  return result ? flushFolder(calls, target) : result;
}

}  // namespace

std::string WriteResult::reason(const std::string& path) const {
  if (error_ == 0 || path.empty()) return {};
  return path + ": " + std::strerror(error_);
}

std::string withReason(const std::string& message, const std::string& path, const WriteResult& result) {
  const std::string why = result.reason(path);
  return why.empty() ? message : message + why + "\r";
}

WriteResult writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes, FileCalls& calls) {
  return writeFileAtomically(path, [bytes](const BytePut& put) { put(bytes); }, calls);
}

WriteResult writeFileAtomically(const std::string& path, const ByteProducer& bytes, FileCalls& calls) {
  if (path.empty()) return WriteResult(ENOENT);
  struct stat info {};
  const bool exists = stat(path.c_str(), &info) == 0;  // follows links
  // A link to a file that does not exist yet creates that file; the link itself is never
  // replaced.
  const std::optional<fs::path> end = exists ? fs::path(path) : linkEnd(path);
  if (!end) return WriteResult(ELOOP);
  if (exists && S_ISDIR(info.st_mode)) return WriteResult(EISDIR);
  if (exists && !S_ISREG(info.st_mode)) return writeIntoDevice(end->string(), bytes);
  if (exists && access(end->c_str(), W_OK) != 0) return lastError();  // a read-only file is not replaced
  // A link is followed: the file it points to is the one replaced, the link stays.
  std::error_code error;
  const fs::path target = exists ? fs::canonical(*end, error) : *end;
  if (error) return WriteResult(error.value());
  return replaceThroughTemporary(calls, target, bytes, exists ? std::optional<mode_t>(info.st_mode) : std::nullopt);
}

}  // namespace files
