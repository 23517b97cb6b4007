#pragma once

#include <filesystem>
#include <string>

#include "platform/files/file_calls.h"

namespace files {

// Temporary files of a whole-file write sit beside their target as ".NAME.tmp-XXXXXX", so that
// one left behind by a killed run can be told apart and belongs to a file one can name. The
// writer holds a lock on its temporary file from its making until it is renamed or removed; one
// that nobody holds a lock on is stale.

// Makes a temporary file beside the target and takes the writer's lock on it: the descriptor, its
// name in `name`; -1 with errno set when none can be made. The lock belongs to the open file, so
// it lasts while any duplicate of the descriptor stays open.
int createLockedTemporary(FileCalls& calls, const std::filesystem::path& target, std::string& name);

// Removes the stale temporary files of this target that the user owns; nothing else is touched.
void removeStaleTemporaries(const std::filesystem::path& target);

}  // namespace files
