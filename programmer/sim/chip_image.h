#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace winkelvor {

// The simulated chip's contents kept in a file of exactly the chip's size. A missing file is
// created erased (all 0xFF). False with a plain error line when the file is unusable.
bool loadChipImage(const std::string& path, std::size_t chipSize, std::vector<std::uint8_t>& contents,
                   std::string& error);

}  // namespace winkelvor
