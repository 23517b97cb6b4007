#pragma once

#include <vector>

#include "platform/portio/port_io.h"

namespace platform {

struct PortAccess {
  bool write = false;
  PortRegister reg = PortRegister::Data;
  std::uint8_t value = 0;  // written, or answered by the read
  bool operator==(const PortAccess&) const = default;
};

// Passes every access on, counts them and keeps a list of them in order.
class RecordingPortIo final : public PortIo {
 public:
  explicit RecordingPortIo(PortIo& target) : target_(target) {}

  std::uint8_t in(PortRegister reg) override {
    const std::uint8_t value = target_.in(reg);
    ++reads_;
    if (recording_) accesses_.push_back({false, reg, value});
    return value;
  }
  void out(PortRegister reg, std::uint8_t value) override {
    ++writes_;
    if (recording_) accesses_.push_back({true, reg, value});
    target_.out(reg, value);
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
