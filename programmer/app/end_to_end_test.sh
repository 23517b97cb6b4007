#!/usr/bin/env bash
# Drives winkelvor in a detached 80 x 25 tmux terminal against the simulated adapter: identifies
# the chip, writes a file while the terminal is resized, writes it again changing nothing, compares
# it, saves it back and checks the copy is byte-identical. Then
# writes with a page that fails its first verify and leaves by Ctrl-C, SIGTERM and a closed
# terminal: each time the chip image must hold the file and the exit status be 128 + the signal.
# Last, Ctrl-C during a command-line bulk erase lets the erase finish.
# The frame is the box-drawing characters in a UTF-8 locale and the terminal's line-drawing set
# in the C locale; the script runs in the first where the system has one and checks the second
# too, whatever locale it was started in.
# usage: end_to_end_test.sh WINKELVOR_BINARY
set -eEuo pipefail
fail() {
  echo "end-to-end: $1" >&2
  shift
  printf '%s\n' "$@" >&2
  exit 1
}
trap 'fail "line $LINENO failed: $BASH_COMMAND"' ERR
binary=$(realpath "$1")
[[ -x $binary ]] || fail "no program at $binary"
work=$(mktemp -d)
socket="winkelvor_e2e_$$"
# Our own settings, none of the user's: the commands run in bash, which outlives a Ctrl-C that
# winkelvor handles (sh would leave with it). Each command's shell waits for a line after
# winkelvor, so its last screen can still be read, and ends when the terminal closes (also
# where it ignores the hang-up signal).
printf 'set -g default-shell "%s"\n' "$BASH" > "$work/tmux.conf"
tm() { tmux -L "$socket" -f "$work/tmux.conf" "$@"; }
cleanup() { tm kill-server 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

unset LANGUAGE
locale=
for candidate in C.UTF-8 C.utf8 en_US.UTF-8; do
  if [[ $(LC_ALL=$candidate locale charmap 2>/dev/null) == UTF-8 ]]; then
    locale=$candidate
    break
  fi
done
if [[ -n $locale ]]; then
  export LC_ALL=$locale
  top_left=╔ top_right=╗ left_junction=╠ vertical=║ horizontal=═
else
  # As tmux shows the line-drawing set's cells in plain text.
  export LC_ALL=C
  top_left=l top_right=k left_junction=t vertical=x horizontal=q
fi

session=e2e
screen() { tm capture-pane -t "$session" -p; }
# Waits until the screen shows the text, or fails after 60 seconds.
expect() {
  for _ in $(seq 600); do
    local shown
    shown=$(screen) || fail "the terminal went away waiting for: $1"
    if grep -qF -- "$1" <<<"$shown"; then return 0; fi
    sleep 0.1
  done
  fail "timed out waiting for: $1" "The screen shows:" "$(screen)"
}
# Row N of the screen (from 1) is exactly the text.
expect_row() {
  local shown
  shown=$(screen | sed -n "$1p")
  [[ $shown == "$2" ]] || fail "row $1 is not as expected" "expected: $2" "seen:     $shown"
}
# The newest line of the message area (between the second and third dividers), frame and
# trailing blanks taken off. A prompt discards keys typed before it shows, and the text of an
# earlier round may still be on the screen: a reply is typed only once its prompt is the newest line.
newest() {
  screen | awk -v junction="$left_junction" -v side="$vertical" '
    index($0, junction) == 1 { dividers++; next }
    dividers == 2 {
      inner = substr($0, length(side) + 1, length($0) - 2 * length(side))
      if (inner ~ /[^ ]/) line = inner
    }
    END { print line }' | sed -e 's/ *$//'
}
# Waits until the newest message line begins with the text, or fails after 60 seconds.
expect_newest() {
  for _ in $(seq 600); do
    local line
    line=$(newest) || fail "the terminal went away waiting for: $1"
    if [[ $line == "$1"* ]]; then return 0; fi
    sleep 0.1
  done
  fail "timed out waiting for the newest line: $1" "The screen shows:" "$(screen)"
}
type_line() { tm send-keys -t "$session" -l "$1"; tm send-keys -t "$session" Enter; }
# The two files hold the same bytes (the first N of each with a third argument N).
same_bytes() {
  cmp ${3:+-n "$3"} "$1" "$2" >&2 || fail "$1 and $2 differ${3:+ in their first $3 bytes}"
}

cd "$work"
head -c 5000 /dev/urandom > in.bin
tm new-session -d -s "$session" -x 80 -y 25 \
  "ASAN_OPTIONS=detect_leaks=0 '$binary' --simulate=chip.img --chip=10; echo \$? > e2e.status; echo WINKELVOR-ENDED; read -r _"
expect "WinKelvor ver 1.05 by Tarimo"
expect "Power : OFF"
# Banner, status line and menu where the layout puts them.
banner="                         WinKelvor ver 1.05 by Tarimo                         "
first_menu_line=" 1. Identify chip ( power ON ) 2. Hexdump 128 bytes  3. Write file to EEPROM  "
expect_row 2 "$vertical$banner$vertical"
expect_row 21 "$vertical$first_menu_line$vertical"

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
expect_row 1 "$top_left$(printf "$horizontal%.0s" $(seq 98))$top_right"
tm resize-window -t "$session" -x 80 -y 25
expect "$vertical$first_menu_line$vertical"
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
same_bytes in.bin out.bin
[[ $(cat e2e.status) == 0 ]] || fail "E ended with status $(cat e2e.status), not 0"
# The chip image kept what was written.
same_bytes in.bin chip.img 5000

# Starts winkelvor in a fresh session on its own chip image, writes in.bin at 0 and waits for the
# result. The shell ignores SIGHUP so that it outlives a closed terminal and records the status.
write_then() {
  session=$1
  tm new-session -d -s "$session" -x 80 -y 25 \
    "trap '' HUP; ASAN_OPTIONS=detect_leaks=0 '$binary' --simulate=$session.img --chip=10 --simulate-fault=flaky-page --simulate-timing=real; echo \$? > $session.status; echo WINKELVOR-ENDED; read -r _"
  expect "Power : OFF"
  power_on_and_write n
}
# The image holds the file at once, the program's exit status is as expected.
check_left() {
  for _ in $(seq 600); do
    if [[ -s $1.status ]]; then break; fi
    sleep 0.1
  done
  [[ -s $1.status ]] || fail "$1: no exit status after 60 seconds" "The screen shows:" "$(screen)"
  [[ $(cat "$1.status") == "$2" ]] || fail "$1 ended with status $(cat "$1.status"), not $2"
  same_bytes in.bin "$1.img" 5000
}

write_then interrupted
tm send-keys -t interrupted C-c
expect "WINKELVOR-ENDED"
# The terminal is left cleared, with the prompt's output at the top and no frame.
expect_row 1 "WINKELVOR-ENDED"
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
  "ASAN_OPTIONS=detect_leaks=0 '$binary' --simulate=erasing.img --chip=10 --erase-chip --simulate-timing=real; echo \$? > erasing.status; echo WINKELVOR-ENDED; read -r _"
expect "Erasing ENTIERE chip ..."
tm send-keys -t "$session" C-c
expect "WINKELVOR-ENDED"
[[ $(cat erasing.status) == 130 ]] || fail "an erase stopped by Ctrl-C ended with status $(cat erasing.status), not 130"
cmp -s erasing.img <(head -c 131072 /dev/zero | tr '\0' '\377') || fail "the erase was cut short: erasing.img is not all 0xFF"

# The C locale holds no box-drawing characters: there the frame is the terminal's line-drawing
# set, whose cells tmux marks with SO (\016) when it shows their attributes.
if [[ $LC_ALL != C ]]; then
  session=posix
  tm new-session -d -s "$session" -x 80 -y 25 "LC_ALL=C ASAN_OPTIONS=detect_leaks=0 '$binary' --simulate=posix.img --chip=10"
  expect "Power : OFF"
  expect_row 2 "x${banner}x"
  expect_row 21 "x${first_menu_line}x"
  top=$(tm capture-pane -t "$session" -p -e | sed -n 1p | sed $'s/\033\\[[0-9;]*m//g')
  [[ $top == $'\016'"l$(printf 'q%.0s' $(seq 78))k" ]] ||
    fail "the top border in the C locale is not the line-drawing set" "seen: $(cat -v <<<"$top")"
  tm kill-session -t "$session"
fi
echo "end-to-end: ok"
