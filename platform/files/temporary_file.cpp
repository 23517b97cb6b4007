#include "platform/files/temporary_file.h"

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

// Whether a file found beside the target is a temporary file of its writes and owned by us.
bool isOwnTemporary(const fs::path& file, const std::string& prefix) {
  const std::string name = file.filename().string();
  if (name.size() != prefix.size() + kRandomPart || name.compare(0, prefix.size(), prefix) != 0) return false;
  struct stat info {};
  return lstat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid();
}

}  // namespace

std::string temporaryPattern(const fs::path& target) {
  return (target.parent_path() / (prefixOf(target) + std::string(kRandomPart, 'X'))).string();
}

bool lockTemporary(int fd) { return flock(fd, LOCK_EX | LOCK_NB) == 0; }

void removeStaleTemporaries(const fs::path& target) {
  const std::string prefix = prefixOf(target);
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const fs::path file = entry->path();
    if (!isOwnTemporary(file, prefix)) continue;
    // A writer still at work holds its lock; only a file whose lock is free is left over.
    const int fd = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    if (lockTemporary(fd)) unlink(file.c_str());
    close(fd);
  }
}

}  // namespace files
