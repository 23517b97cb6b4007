#pragma once

namespace platform {

// The suite's version, set once in the top-level CMakeLists.txt.
const char* suiteVersion();

// With "--version" among the arguments, prints "PROGRAM VERSION" on standard output and returns true;
// the program then ends without opening a window, a terminal screen or a port.
bool printVersionIfAsked(const char* program, int argc, char** argv);

}  // namespace platform
