// The chip's contents kept in an image file, so that a simulated chip outlives one run.
#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/files/read_file.h"
#include "programmer/sim/chip_image.h"
#include "programmer/sim/spi_flash_model.h"

namespace winkelvor {

bool SpiFlashModel::attachImage(const std::string& imagePath, std::string& error) {
  if (!loadChipImage(imagePath, memory_.size(), memory_, error)) return false;
  // Read as well as written: a change the file does not take is undone from it.
  const int file = ::open(imagePath.c_str(), O_RDWR | O_CLOEXEC);
  if (file < 0) {
    error = "cannot write the chip image " + imagePath + ": " + std::strerror(errno);
    return false;
  }
  // Two runs on one image would each write their own chip into it: the second is refused. The
  // contents are read again under the lock, in case a run that just ended changed them.
  if (::flock(file, LOCK_EX | LOCK_NB) != 0 || !loadChipImage(imagePath, memory_.size(), memory_, error)) {
    if (error.empty()) error = "the chip image " + imagePath + " is in use by another run of winkelvor";
    ::close(file);
    return false;
  }
  if (imageFile_ >= 0) ::close(imageFile_);
  imageFile_ = file;
  imagePath_ = imagePath;
  return true;
}

SpiFlashModel::~SpiFlashModel() {
  flush();
  if (imageFile_ >= 0) ::close(imageFile_);
}

namespace {

bool writeAt(int file, const std::uint8_t* bytes, std::size_t count, std::size_t offset) {
  while (count > 0) {
    const ssize_t written = ::pwrite(file, bytes, count, static_cast<off_t>(offset));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    count -= static_cast<std::size_t>(written);
    offset += static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

bool SpiFlashModel::flush() {
  if (!dirty_ || imageFile_ < 0) return true;
  if (!writeAt(imageFile_, memory_.data(), memory_.size(), 0)) return false;
  dirty_ = false;
  saveError_.clear();
  return true;
}

void SpiFlashModel::changed(std::size_t first, std::size_t count) {
  // Written in place as the chip itself would keep it, so the file is never behind a result shown.
  if (imageFile_ < 0 || dirty_) return;  // after a failed write only a whole save can catch up
  if (writeAt(imageFile_, memory_.data() + first, count, first)) {
    imageFailing_ = false;
    return;
  }
  const std::string reason = "cannot save the chip image " + imagePath_ + ": " + std::strerror(errno);
  // The image is the chip's memory: a change it did not take did not happen, and the program's
  // own read-back fails where it does.
  if (!files::readAt(imageFile_, first, memory_.data() + first, count)) {
    dirty_ = true;
    saveError_ = reason;
  }
  if (!imageFailing_ && tellImageFailure_) tellImageFailure_(reason);
  imageFailing_ = true;
}

}  // namespace winkelvor
