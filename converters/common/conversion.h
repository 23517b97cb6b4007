#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace converters {

// How one press of "Convert" (or one batch run) ends. Quit means the program has to end after
// its message: the window logic hands it back to its caller instead of exiting itself.
enum class Outcome { Done, Abandoned, Quit };

// A failure and what it does to the program. An empty caption means the program's title text.
struct Failure {
  std::string text;
  Outcome outcome = Outcome::Abandoned;
  std::string caption;
};

// One file a conversion wants written, in the order the files are asked for.
struct OutputFile {
  enum class Role { Data, Colours } role = Role::Data;
  std::string dialogCaption;  // appended to the title text: " - Save Character Data As.."
  std::string defaultName;    // what the save dialog proposes
  std::vector<std::uint8_t> bytes;
};

// What a conversion hands back: messages shown before anything is saved, and, when the outcome
// is Done, the files to write and the message shown once they are written.
struct Conversion {
  std::vector<std::string> notices;
  Outcome outcome = Outcome::Done;
  std::vector<OutputFile> outputs;
  std::string summary;
};

// A conversion that ends the program after its message (a buffer that cannot be had).
inline Conversion quitWith(std::string notice) {
  Conversion conversion;
  conversion.notices.push_back(std::move(notice));
  conversion.outcome = Outcome::Quit;
  return conversion;
}

// Both converters' buffer failures, which end the program.
inline constexpr const char* kColoursBufferFailure = "ERROR: Cannot create colours buffer!\r";
inline constexpr const char* kDestinationBufferFailure = "ERROR: Cannot create destination buffer!\r";

// Filter list of both save dialogs.
inline constexpr const char* kBinaryFilters = "Binary (.bin)|*.bin|All files (*.*)|*.*";

}  // namespace converters
