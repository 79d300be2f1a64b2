#!/usr/bin/env bash
# The game's own figures: the scripted player rides the hub's run of every world,
# a boss level (34: the walrus captain and the steamer), the race (41, from the
# hub, against its three rivals) and the fishing run (from the hub's activity page)
# with the autopilot, drawn at 540 × 960 with the HUD,
# and once more undrawn, and the installed package is measured. Prints one table;
# nothing here is a test. Every ride opens the sound device as the game does (the
# null one unless ALSOFT_DRIVERS says otherwise), so its memory is the game's.
# Peak memory is the drawn ride's highest resident size (getrusage), from launch to
# its last figures. Of the memory at its highest, the table also shows how much is
# the GL driver's libraries and how much our heap (with anonymous maps: the driver's
# textures and buffers are among them), sampled twice a second. "× real" is how
# many times faster than real time the undrawn step runs.
#
#   tools/figures.sh BUILD_DIR [SECONDS]     (default: 60 s of run a ride; the race's
#                                             ride stops at 40 s, before its finish)
set -euo pipefail
build="$(cd "$1" && pwd)"
seconds="${2:-60}"
if [[ ! "$seconds" =~ ^[0-9]+$ || "$seconds" -lt 1 ]]; then
    echo "figures: SECONDS must be a whole number above 0, not '$seconds'" >&2
    exit 2
fi
race_seconds=$((seconds < 40 ? seconds : 40))
export ALSOFT_DRIVERS="${ALSOFT_DRIVERS:-null}"
drive="$build/ripple-drive"
work="$(mktemp -d "${TMPDIR:-/tmp}/ripple-figures.XXXXXX")"
trap 'rm -rf "$work"' EXIT
steps="$(cd "$(dirname "$0")/../tests/scenarios/steps" && pwd)"

# A world's road, by the test road that lays it; level 1 is the palm river.
worlds=(1)
for level in 94 95 96 97 98 99; do
    grep -q "name=\"Level$level\"" "$build/content/scenes/Levels.xml" 2>/dev/null && worlds+=("$level")
done

cat >"$work/world.play" <<EOF
include $steps/level_run.play
autopilot on
wait 5
stats
wait $seconds
stats
EOF
# The race has its rivals only when it is started from the hub, as a player starts it.
cat >"$work/race.play" <<EOF
include $steps/to_hub.play
give 1150 40
level 41
until state == Running 20
until rivals == 3 20
autopilot on
wait 5
stats
wait $race_seconds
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

# The fishing run, started for free from the activity page as a player starts it.
cat >"$work/fish.play" <<EOF
include $steps/to_hub.play
tap Activity
await UIActivity 3
wait 0.6
tap 捕鱼达人
await UIActivityIntroduction 3
wait 0.6
tap Start
until scene == 2 20
until state == Running 20
await UIFishGameIntrodution 3
wait 0.5
tap 知道了
until state == Running 5
autopilot on
wait 5
stats
wait $seconds
stats
EOF

# ride SCRIPT [DRIVE OPTION...]: the stats line of the ride after its warm-up, then the memory split at its peak
ride() {
    local out="$work/ride.out" best=0 at="" now pid
    SDL_VIDEODRIVER=offscreen "$drive" --seed 1 --sound "${@:2}" "$work/$1.play" >"$out" 2>/dev/null &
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
    "load $(cut -d' ' -f1-3 /proc/loadavg), software driver, 540 × 960, ${seconds} s of run a ride"
format='%-8s %8s %8s %8s %6s %10s %8s %7s %9s %11s %9s\n'
printf "$format" ride "p50 ms" "p99 ms" "max ms" draws triangles "step µs" "× real" "peak MiB" "driver MiB" \
    "heap MiB"
row() {  # row NAME SCRIPT [DRIVE OPTION...]
    local both drawn undrawn driver heap step
    both="$(ride "${@:2}" --draw)"
    drawn="$(head -1 <<<"$both")"
    read -r _ driver heap <<<"$(tail -1 <<<"$both")"
    undrawn="$(ride "${@:2}" | head -1)"
    if [[ -z "$drawn" || -z "$undrawn" ]]; then
        echo "$1: the ride failed" >&2
        return 0
    fi
    step="$(field step_us_mean "$undrawn")"
    printf "$format" "$1" "$(field frame_ms_p50 "$drawn")" "$(field frame_ms_p99 "$drawn")" \
        "$(field frame_ms_max "$drawn")" "$(field draws_max "$drawn")" "$(field triangles_max "$drawn")" \
        "$step" "$(awk -v s="$step" 'BEGIN { if (s > 0) printf "%.0f", 20000 / s }')" \
        "$(field peak_mib "$drawn")" "$driver" "$heap"
}
for level in "${worlds[@]}"; do
    row "world $level" world --scene 3 --level "$level"
done
row "boss 34" world --scene 3 --level 34
row "race 41" race
row "fishing" fish

launch=()
for _ in 1 2 3; do
    line="$(SDL_VIDEODRIVER=offscreen "$drive" --draw --sound --scene 0 "$work/launch.play" 2>/dev/null | grep '^{"steps"')"
    launch+=("$(field first_picture_ms "$line")")
done
cmake --install "$build" --prefix "$work/installed" --strip >/dev/null
echo "launch to first picture: ${launch[*]} ms; installed size: $(du -sh "$work/installed" | cut -f1)"
