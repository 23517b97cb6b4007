#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace editor {

// A byte buffer that starts all zero without writing its memory: a large one comes from the
// system as pages not yet touched, so that a new document pays only for the bytes it uses. It
// knows whether it is still as made (all zero): any access that could write says it is not.
class ZeroedBytes {
 public:
  using value_type = std::uint8_t;
  using iterator = std::uint8_t*;
  using const_iterator = const std::uint8_t*;

  ZeroedBytes() = default;
  explicit ZeroedBytes(std::size_t size);
  ZeroedBytes(const ZeroedBytes& other);
  ZeroedBytes(ZeroedBytes&& other) noexcept;
  ZeroedBytes& operator=(const ZeroedBytes& other);
  ZeroedBytes& operator=(ZeroedBytes&& other) noexcept;

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // Whether no byte can have been written since it was made: then every byte is zero.
  bool fresh() const { return fresh_; }

  const std::uint8_t* data() const { return bytes_.get(); }
  std::uint8_t* data() {
    fresh_ = false;
    return bytes_.get();
  }
  const std::uint8_t& operator[](std::size_t i) const { return data()[i]; }
  std::uint8_t& operator[](std::size_t i) { return data()[i]; }
  const std::uint8_t* begin() const { return data(); }
  const std::uint8_t* end() const { return data() + size_; }
  std::uint8_t* begin() { return data(); }
  std::uint8_t* end() { return data() + size_; }
  const std::uint8_t& back() const { return data()[size_ - 1]; }
  std::uint8_t& back() { return data()[size_ - 1]; }

  // Bytes kept up to the new size, new ones zero.
  void resize(std::size_t size);

  friend bool operator==(const ZeroedBytes& x, const ZeroedBytes& y);

 private:
  struct Free {
    void operator()(std::uint8_t* bytes) const { std::free(bytes); }
  };
  std::unique_ptr<std::uint8_t[], Free> bytes_;
  std::size_t size_ = 0;
  bool fresh_ = true;
};

}  // namespace editor
