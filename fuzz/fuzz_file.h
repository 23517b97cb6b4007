#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

// Writes one input to a file of this process's own and returns its path, for readers that take
// a file name. Each call replaces the file; `name` tells apart files that live side by side.
std::string writeInputFile(const std::uint8_t* data, std::size_t size, const std::string& name = "input");

// A path beside the input files that no call has written yet.
std::string scratchPath(const std::string& name);

// The bytes of a file, empty when it cannot be read.
std::vector<std::uint8_t> readBack(const std::string& path);

// Stops the run as a finding: the fuzzer keeps the input that led here.
[[noreturn]] void finding(const char* what);

}  // namespace fuzz
