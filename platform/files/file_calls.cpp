/*
 * Passes each call straight to the system, so results and errno reach the caller unchanged, and a
 * short or interrupted write is the caller's to continue.
 */
#include "platform/files/file_calls.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace files {

// O_CLOEXEC keeps the descriptor from leaking into a program started by exec.
int FileCalls::createTemporary(char* pattern) { return ::mkostemp(pattern, O_CLOEXEC); }
ssize_t FileCalls::write(int fd, const void* bytes, size_t count) { return ::write(fd, bytes, count); }
int FileCalls::fsync(int fd) { return ::fsync(fd); }
int FileCalls::close(int fd) { return ::close(fd); }
int FileCalls::rename(const char* from, const char* to) { return std::rename(from, to); }

FileCalls& systemFileCalls() {
  static FileCalls calls;
  return calls;
}

}  // namespace files
