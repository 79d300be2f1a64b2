#!/usr/bin/env bash
# Builds the test road's content folder: a copy of the game's built content
# with the files of fixture/ laid over it (templates and scenes as they
# stand, roads compiled). Usage: make_fixture.sh BUILD_DIR OUT_DIR; prints the
# folder, for `drive --content FOLDER`. A copy, not links: asset paths may
# not lead out of the content folder.
set -euo pipefail
build="$(cd "$1" && pwd)"
out="$2/content"
fixture="$(cd "$(dirname "$0")" && pwd)/fixture"

rm -rf "$out"
mkdir -p "$out"
cp -r "$build/content/." "$out/"
cp -r "$fixture/templates" "$fixture/scenes" "$out/"
"$build/tools/assetc/road/assetc-road" -o "$out" "$fixture"/roads/*.road >/dev/null
echo "$out"
