#!/usr/bin/env bash
# A windowed program started where no display can be reached says so in one line and exits
# with status 1 (never Qt's abort). With OPTION given (a program with a batch mode), that option
# without --batch is a usage error: status 2 and one line naming --batch.
# usage: no_display_test.sh BINARY [OPTION]
set -uo pipefail
binary=$1
fail() { echo "unexpected: $1"; printf '%s\n' "$output"; exit 1; }
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR=/nonexistent \
  ASAN_OPTIONS=detect_leaks=0 "$binary" </dev/null 2>&1)
status=$?
name=$(basename "$binary")
[[ $status -eq 1 ]] || fail "exit $status without a display, not 1; output:"
[[ $(printf '%s\n' "$output" | wc -l) -eq 1 && $output == "$name: cannot open the window"* ]] ||
  fail "expected one line starting \"$name: cannot open the window\", seen:"
echo "ok: $output"
if [[ $# -ge 2 ]]; then
  output=$(env -u DISPLAY -u WAYLAND_DISPLAY ASAN_OPTIONS=detect_leaks=0 "$binary" "$2" </dev/null 2>&1)
  status=$?
  [[ $status -eq 2 ]] || fail "exit $status for $2 without --batch, not 2; output:"
  [[ $(printf '%s\n' "$output" | wc -l) -eq 1 && $output == *--batch* ]] || fail "expected one usage line naming --batch, seen:"
  echo "ok: $output"
fi
