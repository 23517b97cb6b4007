#!/usr/bin/env bash
# Drives winkelvor in a detached 80 x 25 tmux terminal against the simulated adapter: identifies
# the chip, writes a file while the terminal is resized, writes it again changing nothing, compares
# it, saves it back and checks the copy is byte-identical. Then
# writes with a page that fails its first verify and leaves by Ctrl-C, SIGTERM and a closed
# terminal: each time the chip image must hold the file and the exit status be 128 + the signal.
# Last, Ctrl-C during a command-line bulk erase lets the erase finish.
# usage: end_to_end_test.sh WINKELVOR_BINARY
set -euo pipefail
binary=$(realpath "$1")
[[ -x $binary ]] || { echo "end-to-end: no program at $binary" >&2; exit 1; }
work=$(mktemp -d)
socket="winkelvor_e2e_$$"
tm() { tmux -L "$socket" "$@"; }
cleanup() { tm kill-server 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

session=e2e
screen() { tm capture-pane -t "$session" -p; }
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
# The newest line of the message area (between the second and third dividers), frame and
# trailing blanks taken off. A prompt discards keys typed before it shows, and the text of an
# earlier round may still be on the screen: a reply is typed only once its prompt is the newest line.
newest() {
  screen | awk '/^╠/ { dividers++; next } dividers == 2 && /[^║ ]/ { line = $0 } END { print line }' |
    sed -e 's/^║//' -e 's/║$//' -e 's/ *$//'
}
# Waits until the newest message line begins with the text, or fails after 60 seconds.
expect_newest() {
  for _ in $(seq 600); do
    local line
    line=$(newest) || { echo "end-to-end: the terminal went away waiting for: $1" >&2; exit 1; }
    if [[ $line == "$1"* ]]; then return 0; fi
    sleep 0.1
  done
  echo "end-to-end: timed out waiting for the newest line: $1" >&2
  screen >&2
  exit 1
}
type_line() { tm send-keys -t "$session" -l "$1"; tm send-keys -t "$session" Enter; }

cd "$work"
head -c 5000 /dev/urandom > in.bin
tm new-session -d -s "$session" -x 80 -y 25 \
  "ASAN_OPTIONS=detect_leaks=0 '$binary' --simulate=chip.img --chip=10; echo \$? > e2e.status; echo WINKELVOR-ENDED; sleep 60"
expect "WinKelvor ver 1.05 by Tarimo"
expect "Power : OFF"
# Banner, status line and menu where the layout puts them.
[[ $(screen | sed -n 2p) == "║                         WinKelvor ver 1.05 by Tarimo                         ║" ]]
[[ $(screen | sed -n 21p) == "║ 1. Identify chip ( power ON ) 2. Hexdump 128 bytes  3. Write file to EEPROM  ║" ]]

# Powers the chip on and starts writing in.bin at 0, answering the auto-erase question with $1
# and, when that is not yes, the question of writing only what changed with $2 (default n).
start_write() {
  tm send-keys -t "$session" 1
  expect_newest "Chip power ON"
  expect "128 Kbyte"
  tm send-keys -t "$session" 3
  expect_newest "Address Hex (D)[00000000H] :"
  type_line 0
  expect_newest "Filename :"
  type_line in.bin
  expect_newest "Auto erase sectors [n] (Y/N) :"
  type_line "$1"
  if [[ $1 != y ]]; then
    expect_newest "Write only what changed [n] (Y/N) :"
    type_line "${2:-n}"
  fi
}
power_on_and_write() {
  start_write "$@"
  expect_newest "$([[ ${2:-n} == y ]] && echo "Changed only:" || echo "Program OK")"
}

# The first write has the terminal resized while it runs: the screen is laid out again for the
# new size at once, and the result line survives, also the way back to 80 x 25.
start_write y
tm resize-window -t "$session" -x 100 -y 30
expect "Program OK"
[[ $(screen | sed -n 1p) == "╔$(printf '═%.0s' $(seq 98))╗" ]]
tm resize-window -t "$session" -x 80 -y 25
expect "║ 1. Identify chip ( power ON ) 2. Hexdump 128 bytes  3. Write file to EEPROM  ║"
expect "Program OK"

# Writing the same file again, only what changed: nothing is erased or programmed.
power_on_and_write n y
expect "Changed only: programmed 0 of 128 pages, erased 0 of 1 sectors (32 KB each)"

tm send-keys -t "$session" 5
expect_newest "Address Hex (D)[00000000H] :"
type_line 0
expect_newest "Filename :"
type_line in.bin
expect_newest "EEPROM matches file, all OK"

tm send-keys -t "$session" 4
expect_newest "Address Hex (D)[00000000H] :"
type_line 0
expect_newest "Size Hex (D)[00020000H] :"
type_line D5000
expect_newest "Filename :"
type_line out.bin
expect_newest "Write OK"

tm send-keys -t "$session" E
expect "WINKELVOR-ENDED"
cmp in.bin out.bin
[[ $(cat e2e.status) == 0 ]] || { echo "end-to-end: E ended with $(cat e2e.status)" >&2; exit 1; }
# The chip image kept what was written.
cmp -n 5000 in.bin chip.img

# Starts winkelvor in a fresh session on its own chip image, writes in.bin at 0 and waits for the
# result. The shell ignores SIGHUP so that it outlives a closed terminal and records the status.
write_then() {
  session=$1
  tm new-session -d -s "$session" -x 80 -y 25 \
    "trap '' HUP; ASAN_OPTIONS=detect_leaks=0 '$binary' --simulate=$session.img --chip=10 --simulate-fault=flaky-page; echo \$? > $session.status; echo WINKELVOR-ENDED; sleep 60"
  expect "Power : OFF"
  power_on_and_write n
}
# The image holds the file at once, the program's exit status is as expected.
check_left() {
  for _ in $(seq 100); do [[ -s $1.status ]] && break; sleep 0.1; done
  [[ $(cat "$1.status") == "$2" ]] || { echo "end-to-end: $1 ended with $(cat "$1.status"), not $2" >&2; exit 1; }
  cmp -n 5000 in.bin "$1.img"
}

write_then interrupted
tm send-keys -t interrupted C-c
expect "WINKELVOR-ENDED"
# The terminal is left cleared, with the prompt's output at the top and no frame.
[[ $(screen | sed -n 1p) == "WINKELVOR-ENDED" ]] || { screen >&2; exit 1; }
check_left interrupted 130

winkelvor_pid() { pgrep -P "$(tm display -p -t "$session" '#{pane_pid}')" -x winkelvor; }
write_then terminated
kill -TERM "$(winkelvor_pid)"
expect "WINKELVOR-ENDED"
check_left terminated 143

# A closed terminal: the hang-up signal (a login shell passes it on) and the terminal gone at once.
write_then hungup
kill -HUP "$(winkelvor_pid)"
tm kill-session -t hungup
check_left hungup 129
# Ctrl-C during a bulk erase from the command line: the chip finishes the erase it is in, then
# the program leaves with 130; the image is erased whole.
session=erasing
head -c 131072 /dev/zero > erasing.img
tm new-session -d -s "$session" -x 80 -y 25 \
  "ASAN_OPTIONS=detect_leaks=0 '$binary' --simulate=erasing.img --chip=10 --erase-chip; echo \$? > erasing.status; echo WINKELVOR-ENDED; sleep 60"
expect "Erasing ENTIERE chip ..."
tm send-keys -t "$session" C-c
expect "WINKELVOR-ENDED"
[[ $(cat erasing.status) == 130 ]] || { echo "end-to-end: an erase stopped by Ctrl-C ended with $(cat erasing.status)" >&2; exit 1; }
cmp -s erasing.img <(head -c 131072 /dev/zero | tr '\0' '\377') || { echo "end-to-end: the erase was cut short" >&2; exit 1; }
echo "end-to-end: ok"
