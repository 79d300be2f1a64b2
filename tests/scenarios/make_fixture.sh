#!/usr/bin/env bash
# Builds the test road's content folder: a copy of the game's built content
# in which the road pieces of fixture/roads replace the level run's first
# pieces of the same names. Usage: make_fixture.sh BUILD_DIR OUT_DIR; prints
# the folder, for `drive --content FOLDER`. A copy, not links: asset paths may
# not lead out of the content folder.
set -euo pipefail
build="$(cd "$1" && pwd)"
out="$2/content"
fixture="$(cd "$(dirname "$0")" && pwd)/fixture"

rm -rf "$out"
mkdir -p "$out"
cp -r "$build/content/." "$out/"
"$build/tools/assetc/road/assetc-road" -o "$out" "$fixture"/roads/*.road >/dev/null
echo "$out"
