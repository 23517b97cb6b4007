#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

// Writes one input to a file of this process's own and returns its path, for readers that take
// a file name. Each call replaces the file.
std::string writeInputFile(const std::uint8_t* data, std::size_t size);

// A path beside the input file, with nothing there yet.
std::string scratchPath(const std::string& name);

// The bytes of a file, empty when it cannot be read.
std::vector<std::uint8_t> readBack(const std::string& path);

// Stops the run as a finding: the fuzzer keeps the input that led here.
[[noreturn]] void finding(const char* what);

}  // namespace fuzz
