#pragma once

#include <string>

namespace files {

// Whether two paths name one existing file (same device and inode, links followed), however
// differently they are written.
bool isSameFile(const std::string& first, const std::string& second);

}  // namespace files
