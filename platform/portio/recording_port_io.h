#pragma once

#include <vector>

#include "platform/portio/port_io.h"

namespace platform {

struct PortAccess {
  bool write = false;
  std::uint16_t address = 0;
  std::uint8_t value = 0;  // written, or answered by the read
  bool operator==(const PortAccess&) const = default;
};

// Passes every access on, counts them and keeps a list of them in order.
class RecordingPortIo final : public PortIo {
 public:
  explicit RecordingPortIo(PortIo& target) : target_(target) {}

  std::uint8_t in(std::uint16_t address) override {
    const std::uint8_t value = target_.in(address);
    ++reads_;
    if (recording_) accesses_.push_back({false, address, value});
    return value;
  }
  void out(std::uint16_t address, std::uint8_t value) override {
    ++writes_;
    if (recording_) accesses_.push_back({true, address, value});
    target_.out(address, value);
  }

  const std::vector<PortAccess>& accesses() const { return accesses_; }
  std::uint64_t reads() const { return reads_; }
  std::uint64_t writes() const { return writes_; }
  void clear() {
    accesses_.clear();
    reads_ = 0;
    writes_ = 0;
  }
  // Counting without keeping: for long runs.
  void setRecording(bool on) { recording_ = on; }

 private:
  PortIo& target_;
  std::vector<PortAccess> accesses_;
  bool recording_ = true;
  std::uint64_t reads_ = 0;
  std::uint64_t writes_ = 0;
};

}  // namespace platform
