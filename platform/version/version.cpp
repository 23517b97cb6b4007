/*
 * Finds "--version" at any place after the program name, by exact match, and prints one line for
 * the first one found.
 */
#include "platform/version/version.h"

#include <cstdio>
#include <string_view>

namespace platform {

const char* suiteVersion() { return SUITE_VERSION; }

bool printVersionIfAsked(const char* program, int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--version") {
      std::printf("%s %s\n", program, suiteVersion());
      return true;
    }
  }
  return false;
}

}  // namespace platform
