/*
 * Compares what stat finds behind two paths, so an empty path or missing file matches nothing,
 * even itself.
 */
#include "platform/files/same_file.h"

#include <sys/stat.h>

namespace files {

bool isSameFile(const std::string& first, const std::string& second) {
  struct stat a {}, b {};
  if (first.empty() || second.empty() || stat(first.c_str(), &a) != 0 || stat(second.c_str(), &b) != 0) return false;
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace files
