#!/usr/bin/env bash
# Draws every registered panel's template through the template viewer in the window backend,
# one PNG per load name (<out>/<asset name>.png), with the start-up tables read, the panel's
# open animation settled and the bundle sources of data/bundles seen over the package's
# built-in resources and art.
# Without a display the windows open on a virtual one (Xvfb).
#   scripts/panel_shots.sh <build folder> <out folder>
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: scripts/panel_shots.sh <build folder> <out folder>" >&2
  exit 2
fi
build=$1
out=$2
viewer="$build/tools/template_view"
package="$build/package.zip"
for f in "$viewer" "$package"; do
  [ -e "$f" ] || { echo "panel_shots: $f is missing (make panels builds it)" >&2; exit 1; }
done

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

mkdir -p "$out"
rm -f "$out"/*.png "$out/failed.txt"
log="$out/panel_shots.log"
: >"$log"
count=0
failed=()
while read -r id load shot; do
  [ -n "$shot" ] || continue
  if "$viewer" "$load" --bundles data/bundles --package "$package" --window --settle --tables \
       --png "$out/$shot.png" >>"$log" 2>&1; then
    count=$((count + 1))
  else
    failed+=("$id ($load)")
  fi
done < <("$viewer" --list-panels 2>/dev/null)

echo "panel_shots: $count panels drawn into $out (viewer output in $log)"
# Panels that draw nothing but the background (the test suite holds the shipped ones to it).
grep "note:" "$log" || true
if [ ${#failed[@]} -gt 0 ]; then
  printf '%s\n' "${failed[@]}" >"$out/failed.txt"
  echo "panel_shots: ${#failed[@]} panels could not be drawn: ${failed[*]}" >&2
  exit 1
fi
