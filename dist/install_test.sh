#!/usr/bin/env bash
# install_test.sh BUILD PROGRAMS WINDOWED ICON_SIZES HELP_PROGRAMS: installs the build into a
# fresh folder and checks what a desktop and `man` will find there. Lists are ";"-separated.
set -eEuo pipefail
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
build=$1
IFS=';' read -r -a programs <<< "$2"
IFS=';' read -r -a windowed <<< "$3"
IFS=';' read -r -a sizes <<< "$4"
IFS=';' read -r -a with_help <<< "$5"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cmake --install "$build" --prefix "$root" > /dev/null
share=$root/share
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

for program in "${programs[@]}"; do
  [[ -x $root/bin/$program ]] || fail "bin/$program missing"
  page=$share/man/man1/$program.1
  if [[ ! -f $page ]]; then fail "man page of $program missing"; continue; fi
  warnings=$(groff -man -ww -z "$page" 2>&1)
  [[ -z $warnings ]] || fail "man page of $program: $warnings"
done

# Every long option a program's --help names is documented in its man page.
for program in "${with_help[@]}"; do
  text=$(groff -man -Tascii -P-cbou -rLL=200n -rHY=0 "$share/man/man1/$program.1" 2>/dev/null)
  for option in $("$root/bin/$program" --help | grep -oE -- '--[a-z][a-z0-9-]*' | sort -u); do
    grep -qF -- "$option" <<< "$text" || fail "$program: $option is not in its man page"
  done
done

png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $3 * 256 + $4 "x" $7 * 256 + $8}'; }
for program in "${windowed[@]}"; do
  entry=$share/applications/$program.desktop
  desktop-file-validate "$entry" || fail "$entry does not validate"
  grep -qx "Exec=$program.*" "$entry" || fail "$entry does not start $program"
  grep -qx "Icon=$program" "$entry" || fail "$entry does not name its icon"
  [[ -f $share/icons/hicolor/scalable/apps/$program.svg ]] || fail "scalable icon of $program missing"
  for size in "${sizes[@]}"; do
    png=$share/icons/hicolor/${size}x${size}/apps/$program.png
    if [[ ! -f $png ]]; then fail "$png missing"; continue; fi
    [[ $(png_size "$png") == "${size}x${size}" ]] || fail "$png is $(png_size "$png")"
  done
done

# The project file type: *.msk files are mosaiker projects, which mosaiker's entry opens.
update-mime-database "$share/mime"
grep -q '^50:application/x-mosaiker-project:\*\.msk$' "$share/mime/globs2" || fail "*.msk is not a mosaiker project"
grep -q '^MimeType=application/x-mosaiker-project;$' "$share/applications/mosaiker.desktop" ||
  fail "mosaiker does not open project files"

[[ $failures -eq 0 ]] && echo "install layout OK"
exit $((failures > 0))
