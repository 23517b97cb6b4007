#pragma once

#include <filesystem>
#include <string>

namespace files {

// Temporary files of a whole-file write sit beside their target as ".NAME.tmp-XXXXXX", so that
// one left behind by a killed run can be told apart and belongs to a file one can name. The
// writer holds a lock on its temporary file until it is renamed; one that nobody holds a lock
// on is stale.

// The mkstemp pattern for a temporary file beside the target; a long name is shortened so that
// the temporary name stays within the folder's limit.
std::string temporaryPattern(const std::filesystem::path& target);

// Takes the writer's lock on a temporary file just made; false when it cannot be had.
bool lockTemporary(int fd);

// Removes the stale temporary files of this target that the user owns; nothing else is touched.
void removeStaleTemporaries(const std::filesystem::path& target);

}  // namespace files
