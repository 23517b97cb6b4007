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
output=$(setpriv --reuid=65534 --regid=65534 --clear-groups --inh-caps=-all \
  env ASAN_OPTIONS=detect_leaks=0 "$binary" 378 </dev/null 2>&1)
status=$?
lines=$(printf '%s\n' "$output" | wc -l)
if [[ $status -ne 1 || $lines -ne 1 || $output != *"needs root or CAP_SYS_RAWIO"*"--simulate"* ]]; then
  echo "unexpected: exit $status, output:"
  printf '%s\n' "$output"
  exit 1
fi
echo "ok: $output"
