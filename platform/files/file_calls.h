#pragma once

#include <sys/types.h>

namespace files {

// The system calls a whole-file write makes, behind an interface so that a test can make any
// one of them fail as a full disk or a refused folder would. Each returns what the system call
// returns and leaves errno set on failure.
class FileCalls {
 public:
  virtual ~FileCalls() = default;
  // Creates and opens a new file from a name ending in "XXXXXX", as mkstemp does.
  virtual int createTemporary(char* pattern);
  virtual ssize_t write(int fd, const void* bytes, size_t count);
  virtual int fsync(int fd);
  virtual int close(int fd);
  virtual int rename(const char* from, const char* to);
};

// The calls as the system makes them.
FileCalls& systemFileCalls();

}  // namespace files
