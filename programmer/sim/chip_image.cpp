/*
 * Loads the simulated chip's contents from its image file, or creates an erased one when there is
 * none. An existing file of the wrong size is refused and left as it is.
 */
#include "programmer/sim/chip_image.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/files/atomic_file.h"

namespace winkelvor {

bool loadChipImage(const std::string& path, std::size_t chipSize, std::vector<std::uint8_t>& contents,
                   std::string& error) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    // The erased contents are also the result, so a newly created file is not read back.
    contents.assign(chipSize, 0xFF);
    const files::WriteResult written = files::writeFileAtomically(path, contents);
    if (written) return true;
    error = "cannot create the chip image " + written.reason(path);
    return false;
  }
  const auto size = std::filesystem::file_size(path, ec);
  // file_size reports failure through ec, and its return value then means nothing, so ec is tested
  // first.
  if (ec || size != chipSize) {
    error = "the chip image " + path + " holds " + (ec ? std::string("no readable") : std::to_string(size)) +
            " bytes, the simulated chip has " + std::to_string(chipSize);
    return false;
  }
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    error = "cannot open the chip image " + path + ": " + std::strerror(errno);
    return false;
  }
  // fread needs the buffer at full size beforehand. After a short read it holds a partial image,
  // so callers must go by the return value.
  contents.assign(chipSize, 0xFF);
  const bool whole = std::fread(contents.data(), 1, chipSize, file) == chipSize;
  std::fclose(file);
  if (!whole) error = "cannot read the chip image " + path;
  return whole;
}

}  // namespace winkelvor
