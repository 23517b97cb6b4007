#!/usr/bin/env bash
# Drives winkelvor in a detached 80 x 25 tmux terminal against the simulated adapter: identifies
# the chip, writes a file, compares it, saves it back and checks the copy is byte-identical.
# usage: end_to_end_test.sh WINKELVOR_BINARY
set -euo pipefail
binary=$(realpath "$1")
[[ -x $binary ]] || { echo "end-to-end: no program at $binary" >&2; exit 1; }
work=$(mktemp -d)
socket="winkelvor_e2e_$$"
tm() { tmux -L "$socket" "$@"; }
cleanup() { tm kill-server 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

screen() { tm capture-pane -t e2e -p; }
# Waits until the screen shows the text, or fails after 60 seconds.
expect() {
  for _ in $(seq 600); do
    local shown
    shown=$(screen) || { echo "end-to-end: the terminal went away waiting for: $1" >&2; exit 1; }
    if grep -qF -- "$1" <<<"$shown"; then return 0; fi
    sleep 0.1
  done
  echo "end-to-end: timed out waiting for: $1" >&2
  screen >&2
  exit 1
}
type_line() { tm send-keys -t e2e -l "$1"; tm send-keys -t e2e Enter; }

cd "$work"
head -c 5000 /dev/urandom > in.bin
tm new-session -d -s e2e -x 80 -y 25 \
  "ASAN_OPTIONS=detect_leaks=0 '$binary' --simulate=chip.img --chip=10; echo WINKELVOR-ENDED; sleep 60"
expect "WinKelvor ver 1.05 by Tarimo"
expect "Power : OFF"
# Banner, status line and menu where the layout puts them.
[[ $(screen | sed -n 2p) == "║                         WinKelvor ver 1.05 by Tarimo                         ║" ]]
[[ $(screen | sed -n 21p) == "║ 1. Identify chip ( power ON ) 2. Hexdump 128 bytes  3. Write file to EEPROM  ║" ]]

tm send-keys -t e2e 1
expect "Chip power ON"
expect "128 Kbyte"

tm send-keys -t e2e 3
expect "Address Hex (D)[00000000H] :"
type_line 0
expect "Filename :"
type_line in.bin
expect "Auto erase sectors [n] (Y/N) :"
type_line y
expect "Program OK"

tm send-keys -t e2e 5
expect "Address Hex (D)[00000000H] : "
type_line 0
expect "Filename : "
type_line in.bin
expect "EEPROM matches file, all OK"

tm send-keys -t e2e 4
expect "Address Hex (D)[00000000H] : "
type_line 0
expect "Size Hex (D)[00020000H] :"
type_line D5000
expect "Filename : "
type_line out.bin
expect "Write OK"

tm send-keys -t e2e E
expect "WINKELVOR-ENDED"
cmp in.bin out.bin
# The chip image kept what was written.
cmp -n 5000 in.bin chip.img
echo "end-to-end: ok"
