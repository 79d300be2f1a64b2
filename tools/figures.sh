#!/usr/bin/env bash
# The game's own figures: the scripted player rides the hub's run of every world
# with the autopilot, drawn at 540 × 960 with the HUD, and once more undrawn, and
# the installed package is measured. Prints one table; nothing here is a test.
# Peak memory is the drawn ride's highest resident size (getrusage), from launch to
# its last figures. Of the memory at its highest, the table also shows how much is
# the GL driver's libraries and how much our heap (with anonymous maps: the driver's
# textures and buffers are among them), sampled twice a second.
#
#   tools/figures.sh BUILD_DIR [SECONDS]     (default: 60 s of run per world)
set -euo pipefail
build="$(cd "$1" && pwd)"
seconds="${2:-60}"
drive="$build/ripple-drive"
work="$(mktemp -d "${TMPDIR:-/tmp}/ripple-figures.XXXXXX")"
trap 'rm -rf "$work"' EXIT
steps="$(cd "$(dirname "$0")/../tests/scenarios/steps" && pwd)"

# A world's road, by the test road that lays it; level 1 is the palm river.
worlds=(1)
for level in 94 95 96 97 98 99; do
    grep -q "name=\"Level$level\"" "$build/content/scenes/Levels.xml" 2>/dev/null && worlds+=("$level")
done

cat >"$work/ride.play" <<EOF
include $steps/level_run.play
autopilot on
wait 5
stats
wait $seconds
stats
EOF
printf 'wait 0.5\nstats\n' >"$work/launch.play"

field() { sed -n "s/.*\"$1\":\([-0-9.]*\).*/\1/p" <<<"$2"; }

# split PID: the resident memory of a running process in MiB, as "total driver heap":
# the GL driver's libraries (its code generator among them), and heap and anonymous maps.
split() {
    awk '/^[0-9a-f]+-[0-9a-f]+ / { name = $6 }
         /^Rss:/ { total += $2
                   if (name ~ /libLLVM|dri\/|libgallium|libglapi/) driver += $2
                   else if (name == "" || name ~ /^\[(heap|stack|anon)/) heap += $2 }
         END { printf "%.0f %.0f %.0f\n", total / 1024, driver / 1024, heap / 1024 }' "/proc/$1/smaps" 2>/dev/null
}

ride() {  # ride LEVEL [--draw]: the stats line of the ride after its warm-up, then the memory split at its peak
    local out="$work/ride.out" best=0 at="" now pid
    SDL_VIDEODRIVER=offscreen "$drive" --seed 1 --scene 3 --level "$1" "${@:2}" "$work/ride.play" >"$out" 2>/dev/null &
    pid=$!
    # Sampled until the ride's last figures: the peak they report is the ride's, not the exit's.
    while kill -0 "$pid" 2>/dev/null && [[ "$(grep -c '^{"steps"' "$out" 2>/dev/null)" -lt 2 ]]; do
        now="$(split "$pid")"
        if [[ -n "$now" && "${now%% *}" -gt "$best" ]]; then best="${now%% *}" at="$now"; fi
        sleep 0.5
    done
    wait "$pid" || true
    local line
    line="$(grep '^{"steps"' "$out" | tail -1 || true)"
    [[ -n "$line" ]] || return 0
    echo "$line"
    echo "${at:-0 0 0}"
}

echo "Ripple Run figures: $(nproc) cores, $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -1)," \
    "load $(cut -d' ' -f1 /proc/loadavg), software driver, 540 × 960, ${seconds} s of run a world"
printf '%-7s %9s %9s %9s %7s %10s %9s %9s %11s %9s\n' world "p50 ms" "p99 ms" "max ms" draws triangles "step µs" \
    "peak MiB" "driver MiB" "heap MiB"
for level in "${worlds[@]}"; do
    both="$(ride "$level" --draw)"
    drawn="$(head -1 <<<"$both")"
    read -r _ driver heap <<<"$(tail -1 <<<"$both")"
    undrawn="$(ride "$level" | head -1)"
    if [[ -z "$drawn" || -z "$undrawn" ]]; then
        echo "level $level: the ride failed" >&2
        continue
    fi
    printf '%-7s %9s %9s %9s %7s %10s %9s %9s %11s %9s\n' "$level" "$(field frame_ms_p50 "$drawn")" \
        "$(field frame_ms_p99 "$drawn")" "$(field frame_ms_max "$drawn")" "$(field draws_max "$drawn")" \
        "$(field triangles_max "$drawn")" "$(field step_us_mean "$undrawn")" "$(field peak_mib "$drawn")" \
        "$driver" "$heap"
done

launch=()
for _ in 1 2 3; do
    line="$(SDL_VIDEODRIVER=offscreen "$drive" --draw --scene 0 "$work/launch.play" 2>/dev/null | grep '^{"steps"')"
    launch+=("$(field first_picture_ms "$line")")
done
cmake --install "$build" --prefix "$work/installed" --strip >/dev/null
echo "launch to first picture: ${launch[*]} ms; installed size: $(du -sh "$work/installed" | cut -f1)"
