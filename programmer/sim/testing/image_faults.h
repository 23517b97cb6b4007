#pragma once

// A simulated chip's image file that stops taking writes, as on a full disk, for tests.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace winkelvor::testing {

// Every descriptor of this process open on the file is replaced by a read-only one of it, so that
// writes to it fail from now on while reads still work.
inline void refuseImageWrites(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path target = fs::canonical(path);
  std::vector<int> open;
  for (const fs::directory_entry& entry : fs::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    if (fs::read_symlink(entry.path(), ec) == target && !ec) open.push_back(std::stoi(entry.path().filename()));
  }
  const int readOnly = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  for (int descriptor : open) ::dup2(readOnly, descriptor);
  ::close(readOnly);
}

}  // namespace winkelvor::testing
