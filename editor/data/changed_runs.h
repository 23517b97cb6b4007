#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace editor {

// Calls `run(from, to)` for each run of bytes that differ between `before` and `now`. Equal
// stretches are passed over a block at a time, so that a step over a whole buffer costs about a
// copy of it; long ones a page at a time, as one call where a checked or instrumented build
// would pay for each of 64 (a whole document is megabytes).
template <typename Run>
void forEachChangedRun(const std::uint8_t* before, const std::uint8_t* now, std::size_t count, Run run) {
  constexpr std::size_t kPage = 4096, kBlock = 64;
  for (std::size_t i = 0; i < count;) {
    while (i + kPage <= count && std::memcmp(before + i, now + i, kPage) == 0) i += kPage;
    while (i + kBlock <= count && std::memcmp(before + i, now + i, kBlock) == 0) i += kBlock;
    while (i < count && before[i] == now[i]) ++i;
    if (i == count) break;
    std::size_t end = i + 1;
    while (end < count && before[end] != now[end]) ++end;
    run(i, end);
    i = end;
  }
}

}  // namespace editor
