#!/usr/bin/env bash
# Runs clang-tidy (checks in .clang-tidy) over the game's sources, from the
# release build's compile commands without their precompiled headers, which
# clang cannot read.
#   tools/tidy.sh [PATH_REGEX]    for example: tools/tidy.sh src/engine/
# Prints what it finds and exits 1 when it finds anything. Jobs: RIPPLE_JOBS.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
for tool in clang-tidy run-clang-tidy; do
    command -v "$tool" >/dev/null || {
        echo "$tool is missing: source tools/setup.sh and build once, which installs it (tools/packages.txt)" >&2
        exit 2
    }
done
db="$root/build/release/compile_commands.json"
[[ -f "$db" ]] || {
    echo "build the release preset first (./test or ./play)" >&2
    exit 2
}
work="$(mktemp -d "${TMPDIR:-/tmp}/ripple-tidy.XXXXXX")"
trap 'rm -rf "$work"' EXIT
python3 - "$db" "$work/compile_commands.json" "$root/src/" <<'EOF'
import json, re, sys
source, target, src = sys.argv[1:]
kept = []
for entry in json.load(open(source)):
    if not entry["file"].startswith(src) or entry["file"].endswith((".hxx", ".hxx.cxx")):
        continue
    command = re.sub(r" -include \S+cmake_pch\.hxx| -Winvalid-pch", "", entry["command"])
    kept.append(dict(entry, command=command))
json.dump(kept, open(target, "w"))
EOF
out="$work/found.txt"
run-clang-tidy -quiet -p "$work" -j "${RIPPLE_JOBS:-3}" "${1:-src/}" >"$work/log.txt" 2>&1 || true
# A run that checked nothing is a failure, not a clean tree.
grep -q "clang-tidy" "$work/log.txt" || {
    echo "clang-tidy did not run:" >&2
    tail -5 "$work/log.txt" >&2
    exit 2
}
sed 's/\x1b\[[0-9;]*m//g' "$work/log.txt" | grep -E "^/.*(warning|error):" | sort -u >"$out" || true
cat "$out"
[[ ! -s "$out" ]]
