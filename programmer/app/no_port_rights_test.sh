#!/usr/bin/env bash
# Without the right to do port I/O winkelvor must not start, and must say why in one line.
# Runs the program as the unprivileged user "nobody", so it needs root to begin with.
# usage: no_port_rights_test.sh WINKELVOR_BINARY
set -uo pipefail
binary=$(realpath "$1")
[[ -x $binary ]] || { echo "no program at $binary"; exit 1; }
if [[ $(id -u) -ne 0 ]] || ! command -v setpriv >/dev/null; then
  echo "skipped: needs root and setpriv to drop the rights"
  exit 77
fi
as_nobody() { setpriv --reuid=65534 --regid=65534 --clear-groups --inh-caps=-all "$@"; }
# The build tree may sit in a folder that user cannot enter (a private clone): run a copy of the
# program from a folder of its own that everyone can reach.
copy_dir=$(mktemp -d /tmp/winkelvor_rights.XXXXXX) || { echo "cannot make a folder in /tmp"; exit 1; }
trap 'rm -rf "$copy_dir"' EXIT
chmod 755 "$copy_dir"
install -m 755 "$binary" "$copy_dir/winkelvor"
if ! as_nobody test -x "$copy_dir/winkelvor"; then
  echo "skipped: the unprivileged user cannot reach $copy_dir"
  exit 77
fi
output=$(as_nobody env ASAN_OPTIONS=detect_leaks=0 "$copy_dir/winkelvor" 378 </dev/null 2>&1)
status=$?
lines=$(printf '%s\n' "$output" | wc -l)
if [[ $status -ne 1 || $lines -ne 1 || $output != *"needs root or CAP_SYS_RAWIO"*"--simulate"* ]]; then
  echo "expected exit 1 and one line naming \"needs root or CAP_SYS_RAWIO\" and --simulate; seen: exit $status, output:"
  printf '%s\n' "$output"
  exit 1
fi
echo "ok: $output"
