#include "platform/files/temporary_file.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMarker = ".tmp-";
constexpr std::size_t kRandomPart = 6;  // mkstemp's "XXXXXX"

// ".NAME.tmp-", NAME cut short where the whole would pass the longest name a folder takes.
std::string prefixOf(const fs::path& target) {
  const std::string name = target.filename().string();
  const std::size_t room = NAME_MAX - 1 - kMarker.size() - kRandomPart;
  return "." + name.substr(0, room) + std::string(kMarker);
}

// Whether a file found beside the target has the name of one of its temporary files.
bool hasTemporaryName(const fs::path& file, const std::string& prefix) {
  const std::string name = file.filename().string();
  return name.size() == prefix.size() + kRandomPart && name.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

int createLockedTemporary(FileCalls& calls, const fs::path& target, std::string& name) {
  constexpr int kAttempts = 8;
  const std::string pattern = (target.parent_path() / (prefixOf(target) + std::string(kRandomPart, 'X'))).string();
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    std::string made = pattern;
    const int fd = calls.createTemporary(made.data());
    if (fd < 0) return -1;
    // Another writer's sweep may take the new file for a stale one before it is locked: then it
    // holds the lock now, or has already removed the file, and a new one is made. A file system
    // without locks gives none to the sweep either, so the file is safe there unlocked.
    const bool lockedElsewhere = flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    struct stat info {};
    if (!lockedElsewhere && fstat(fd, &info) == 0 && info.st_nlink > 0) {
      name = std::move(made);
      return fd;
    }
    close(fd);
  }
  errno = EAGAIN;
  return -1;
}

void removeStaleTemporaries(const fs::path& target) {
  const std::string prefix = prefixOf(target);
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const fs::path file = entry->path();
    std::error_code typeError;
    // Only regular files are opened at all: opening a device may have effects of its own.
    if (!hasTemporaryName(file, prefix) || !fs::is_regular_file(entry->symlink_status(typeError))) continue;
    const int fd = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    // Checked on what was opened: a regular file of ours, and a writer still at work holds its
    // lock; only a file whose lock is free is left over.
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid() && flock(fd, LOCK_EX | LOCK_NB) == 0)
      unlink(file.c_str());
    close(fd);
  }
}

}  // namespace files
