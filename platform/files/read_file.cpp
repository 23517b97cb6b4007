#include "platform/files/read_file.h"

#include <fstream>
#include <sys/stat.h>

namespace files {

ReadResult readWholeFile(const std::string& path, std::uintmax_t maxBytes) {
  ReadResult result;
  std::ifstream in(path, std::ios::binary);
  struct stat info {};
  if (path.empty() || !in || stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return result;
  const auto length = static_cast<std::uintmax_t>(info.st_size);
  if (length > maxBytes) {
    result.status = ReadResult::Status::TooBig;
    return result;
  }
  result.bytes.resize(static_cast<size_t>(length));
  in.read(reinterpret_cast<char*>(result.bytes.data()), static_cast<std::streamsize>(length));
  // A file that shrank or failed while being read counts as unreadable.
  if (static_cast<std::uintmax_t>(in.gcount()) != length) {
    result.bytes.clear();
    return result;
  }
  result.status = ReadResult::Status::Ok;
  return result;
}

}  // namespace files
