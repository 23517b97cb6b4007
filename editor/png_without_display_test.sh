#!/usr/bin/env bash
# Batch mode writes PNG pictures where no display can be reached and no platform is chosen.
# usage: png_without_display_test.sh MOSAIKER
set -uo pipefail
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR=/nonexistent \
  ASAN_OPTIONS=detect_leaks=0 "$1" --batch --export-map-png "$dir/map.png" --export-tiles-png "$dir/tiles.png" \
  </dev/null 2>&1)
status=$?
[[ $status -eq 0 ]] || { echo "exit $status: $output"; exit 1; }
for f in map tiles; do
  [[ $(head -c 8 "$dir/$f.png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || { echo "$f.png is no PNG"; exit 1; }
done
echo "ok"
