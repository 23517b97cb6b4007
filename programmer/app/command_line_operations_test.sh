#!/usr/bin/env bash
# Runs winkelvor's command-line operations against the simulated adapter as a script would:
# a write with verification gives the image and status 0, a write of only what changed touches
# only that, a compare that differs one plain line
# on standard error and status 1, bad usage status 2.
# usage: command_line_operations_test.sh WINKELVOR_BINARY
set -uo pipefail
# The system's own error texts are checked in English, whatever locale the test was started in.
export LC_ALL=C
unset LANGUAGE
binary=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "command-line operations: $*" >&2; exit 1; }

head -c 100000 /dev/urandom > image.bin
"$binary" --simulate=chip.img --chip=10 --write image.bin --address D1000 --erase --verify > out.txt 2> err.txt
status=$?
[[ $status -eq 0 ]] || fail "write and verify ended with $status, not 0: $(cat err.txt)"
[[ ! -s err.txt ]] || fail "write and verify wrote to standard error: $(cat err.txt)"
tail -n 2 out.txt | diff - <(printf 'Program OK\nEEPROM matches file, all OK\n') > /dev/null ||
  fail "write and verify should end with \"Program OK\" and \"EEPROM matches file, all OK\", not: $(cat out.txt)"
cmp -s <(tail -c +1001 chip.img | head -c 100000) image.bin || fail "the chip image does not hold the file"

# Writing only what changed: the same file touches nothing, a run of zeros in it programs only
# the 9 pages it reaches, without an erase.
"$binary" --simulate=chip.img --chip=10 --write image.bin --address D1000 --changed-only > out.txt 2> err.txt
status=$?
[[ $status -eq 0 && $(tail -n 1 out.txt) == "Changed only: programmed 0 of 512 pages, erased 0 of 4 sectors (32 KB each)" ]] ||
  fail "rewriting the same file should end with status 0 and \"Changed only: programmed 0 of 512 pages, erased 0 of 4 sectors (32 KB each)\", not $status and: $(cat out.txt err.txt)"
cp image.bin changed.bin
head -c 2048 /dev/zero | dd of=changed.bin bs=1 seek=50000 conv=notrunc status=none
"$binary" --simulate=chip.img --chip=10 --write changed.bin --address D1000 --changed-only > out.txt 2> err.txt
status=$?
[[ $status -eq 0 && $(tail -n 1 out.txt) == "Changed only: programmed 9 of 512 pages, erased 0 of 4 sectors (32 KB each)" ]] ||
  fail "writing a changed file should end with status 0 and \"Changed only: programmed 9 of 512 pages, erased 0 of 4 sectors (32 KB each)\", not $status and: $(cat out.txt err.txt)"
cmp -s <(tail -c +1001 chip.img | head -c 100000) changed.bin || fail "the chip image does not hold the changed file"
"$binary" --simulate --write changed.bin --changed-only --erase > /dev/null 2>&1
status=$?
[[ $status -eq 2 ]] || fail "--changed-only with --erase ended with $status, not 2"

head -c 100000 /dev/zero > zeros.bin
"$binary" --simulate=chip.img --chip=10 --compare zeros.bin --address D1000 > out.txt 2> err.txt
status=$?
[[ $status -eq 1 ]] || fail "a differing compare ended with $status, not 1"
[[ $(wc -l < err.txt) -eq 1 ]] && grep -q '^Contents differ ! Address 000003e8 Is ' err.txt ||
  fail "a differing compare should give one line \"Contents differ ! Address 000003e8 Is ...\", not: $(cat err.txt)"
! grep -q $'\033' out.txt err.txt || fail "colour codes in output that is not a terminal"

"$binary" --simulate --chip=10 --blank-check --address 20001 > /dev/null 2> err.txt
status=$?
[[ $status -eq 2 && $(cat err.txt) == "Address is not valid." ]] ||
  fail "an address past the chip should give status 2 and \"Address is not valid.\", not $status and: $(cat err.txt)"
"$binary" --simulate --read > /dev/null 2>&1
status=$?
[[ $status -eq 2 ]] || fail "--read without a file ended with $status, not 2"

"$binary" --simulate --identify > /dev/full 2> err.txt
status=$?
[[ $status -eq 1 && $(tail -n 1 err.txt) == "winkelvor: cannot write standard output: No space left on device" ]] ||
  fail "a full standard output should give status 1 and \"winkelvor: cannot write standard output: No space left on device\", not $status and: $(cat err.txt)"

# On virtual time nothing sleeps, yet a termination signal still stops a long run at once: a
# 16 MB write is cut off where it stands, says so, and ends with 143.
head -c 16777216 /dev/urandom > big.bin
big=$(realpath big.bin)
"$binary" --simulate --chip=17 --write big.bin > out.txt 2> err.txt &
writer=$!
# The signal goes once the whole file has been read (its descriptor stands at its end), so that
# it lands in the programming and not before it, however slowly the machine runs.
file_read() {
  local fd
  for fd in /proc/"$writer"/fd/*; do
    [[ $(readlink "$fd" 2> /dev/null) == "$big" ]] && grep -qx $'pos:\t16777216' /proc/"$writer"/fdinfo/"${fd##*/}" && return 0
  done
  return 1
}
for _ in $(seq 600); do file_read || ! kill -0 "$writer" 2> /dev/null && break; sleep 0.1; done
file_read || { kill -KILL "$writer"; fail "the 16 MB file was not read within a minute: $(cat out.txt err.txt)"; }
kill -TERM "$writer"
for _ in $(seq 300); do kill -0 "$writer" 2> /dev/null || break; sleep 0.1; done
kill -0 "$writer" 2> /dev/null && { kill -KILL "$writer"; fail "a write on virtual time did not stop on SIGTERM"; }
wait "$writer"
status=$?
[[ $status -eq 143 ]] && grep -q '^Stopped at ' err.txt || fail "a write stopped on virtual time: $status $(cat err.txt)"
exit 0
