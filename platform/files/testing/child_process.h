#pragma once

#include <sys/wait.h>
#include <unistd.h>

namespace files::testing {

// Runs `body` in a child process of its own and returns the status it exits with; -1 when it did
// not exit, as when the bound below ended a body that hung. For what must not reach the test
// process: a call that might block, a lowered limit, another user.
template <typename Body>
int exitStatusOf(Body body) {
  const pid_t child = fork();
  if (child == 0) {
    alarm(60);  // a bound for a body that hangs, not a measure of time
    _exit(body());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace files::testing
