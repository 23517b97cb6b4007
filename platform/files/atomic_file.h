#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "platform/files/file_calls.h"

namespace files {

// How a whole-file write ended: written, or the system's error number for why it was not.
class WriteResult {
 public:
  WriteResult() = default;
  explicit WriteResult(int error) : error_(error) {}
  explicit operator bool() const { return error_ == 0; }
  int error() const { return error_; }
  // Why the write failed, naming the file as it was given: "out.bin: No space left on device".
  // Empty when it was written, and for an empty path (nothing was chosen, nothing to explain).
  std::string reason(const std::string& path) const;

 private:
  int error_ = 0;
};

// A program's message for a failed write with the reason on a line of its own after it:
// "ERROR: Cannot create file\r" becomes "ERROR: Cannot create file\rout.bin: Permission denied\r".
std::string withReason(const std::string& message, const std::string& path, const WriteResult& result);

// Writes a file whole or not at all: the bytes go to a temporary file beside the target, every
// write is checked and flushed to the disk, the file closed and renamed over the target, and the
// folder flushed. On failure the target is left as it was, and the result says why. The target
// itself is never written into: where no temporary file can be made the write fails. Stale
// temporary files of this target, left by a run that was killed, are removed. A symbolic link is
// followed (its target is replaced), a device or pipe is written into, and a read-only file is
// refused.
WriteResult writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                                FileCalls& calls = systemFileCalls());

// The same for bytes made as they are written: `produce` hands them to `put` piece by piece, in
// order, and stops when `put` returns false (the write failed).
using BytePut = std::function<bool(std::span<const std::uint8_t>)>;
using ByteProducer = std::function<void(const BytePut& put)>;
WriteResult writeFileAtomically(const std::string& path, const ByteProducer& produce,
                                FileCalls& calls = systemFileCalls());

}  // namespace files
