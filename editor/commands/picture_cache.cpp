/*
 * Keeps one decoded picture and one reading of it in separate slots, each with its own key.
 * Decoding another file leaves the old reading in place, and its key decides whether it is found.
 */
#include "editor/commands/picture_cache.h"

#include <sys/stat.h>

#include <sstream>

#include "editor/operations/pictures.h"
#include "platform/gfx/picture_loader.h"

namespace editor {
namespace {

// The file by what the system knows of it: a later step may have written it anew.
std::string fileIdentity(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return {};
  std::ostringstream key;
  key << path << '\n' << info.st_dev << ':' << info.st_ino << ':' << info.st_size << ':' << info.st_mtim.tv_sec << '.'
      << info.st_mtim.tv_nsec;
  return key.str();
}

}  // namespace

std::variant<const gfx::Image*, Failure> PictureCache::decoded(const std::string& path) {
  const std::string identity = fileIdentity(path);
  if (identity.empty() || identity != identity_ || !decoded_) {
    // Cleared before loading, so a failed load leaves no identity beside an empty slot. Pointers
    // returned earlier end here.
    identity_.clear();
    decoded_.reset();
    auto loaded = loadedPicture(gfx::loadPicture(path));
    if (const auto* failure = std::get_if<Failure>(&loaded)) return *failure;
    decoded_ = std::move(std::get<gfx::Image>(loaded));
    identity_ = identity;
  }
  return &*decoded_;
}

PictureCache::Read* PictureCache::find(const std::string& key) {
  return read_ && !key.empty() && key == readKey_ ? &*read_ : nullptr;
}

PictureCache::Read& PictureCache::keep(const std::string& key, gfx::Image picture, std::string note) {
  // Ends references from earlier find and keep calls; readKey_ stays old until the end, so find
  // tests read_ first.
  read_.reset();
  // Must precede the move below, which empties picture.
  CellTable cells(picture);
  read_.emplace(Read{std::move(picture), std::move(note), std::move(cells)});
  readKey_ = key;
  return *read_;
}

}  // namespace editor
