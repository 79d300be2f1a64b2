#!/usr/bin/env bash
# Runs every scenario (tests/scenarios/*.play) through the scripted player,
# each on a fresh save, and reports them as one test.
set -uo pipefail
drive="$1"
dir="$(cd "$(dirname "$0")" && pwd)"
passed=0 failed=0
for play in "$dir"/*.play; do
    [[ -e "$play" ]] || continue
    if SDL_VIDEODRIVER=offscreen "$drive" "$play" >/dev/null 2>"/tmp/ripple-scenario.$$"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAILED $(basename "$play"):"
        cat "/tmp/ripple-scenario.$$"
    fi
done
rm -f "/tmp/ripple-scenario.$$"
echo "scenarios: $passed passed, $failed failed"
((failed == 0))
