/*
 * Owns a zero-filled heap block and tracks whether it can have been written, so that copying or
 * resizing an unwritten buffer allocates new zeros instead of copying bytes. Moves hand over the
 * block and leave the source empty and fresh. Copy assignment and resize build a second buffer and
 * then move it in, so a failed allocation leaves the target as it was.
 */
#include "editor/data/zeroed_bytes.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace editor {
namespace {

// calloc leaves memory fresh from the system as it comes: already zero.
std::uint8_t* zeroed(std::size_t size) {
  // Zero bytes mean no allocation: calloc may return null for them, which would read as a failure
  // below.
  if (size == 0) return nullptr;
  auto* bytes = static_cast<std::uint8_t*>(std::calloc(size, 1));
  if (!bytes) throw std::bad_alloc();
  return bytes;
}

}  // namespace

ZeroedBytes::ZeroedBytes(std::size_t size) : bytes_(zeroed(size)), size_(size) {}

ZeroedBytes::ZeroedBytes(const ZeroedBytes& other) : bytes_(zeroed(other.size_)), size_(other.size_), fresh_(other.fresh_) {
  if (!fresh_ && size_ > 0) std::memcpy(bytes_.get(), other.bytes_.get(), size_);
}

ZeroedBytes::ZeroedBytes(ZeroedBytes&& other) noexcept
    : bytes_(std::move(other.bytes_)), size_(std::exchange(other.size_, 0)), fresh_(std::exchange(other.fresh_, true)) {}

ZeroedBytes& ZeroedBytes::operator=(const ZeroedBytes& other) {
  if (this != &other) *this = ZeroedBytes(other);
  return *this;
}

ZeroedBytes& ZeroedBytes::operator=(ZeroedBytes&& other) noexcept {
  bytes_ = std::move(other.bytes_);
  size_ = std::exchange(other.size_, 0);
  fresh_ = std::exchange(other.fresh_, true);
  return *this;
}

void ZeroedBytes::resize(std::size_t size) {
  if (size == size_) return;
  ZeroedBytes resized(size);
  if (!fresh_ && size_ > 0 && size > 0) {
    std::memcpy(resized.bytes_.get(), bytes_.get(), std::min(size, size_));
    resized.fresh_ = false;
  }
  *this = std::move(resized);
}

bool operator==(const ZeroedBytes& x, const ZeroedBytes& y) {
  // Empty buffers may hold null, which memcmp must not be given.
  return x.size_ == y.size_ && (x.size_ == 0 || std::memcmp(x.bytes_.get(), y.bytes_.get(), x.size_) == 0);
}

}  // namespace editor
