#!/usr/bin/env bash
# The game's own figures: the scripted player rides the hub's run of every world,
# a boss level (34: the walrus captain and the steamer), the race (41, from the
# hub, against its three rivals) and the fishing run (from the hub's activity page)
# with the autopilot, drawn at 540 × 960 with the HUD,
# and once more undrawn, and the installed package is measured. Prints one table;
# nothing here is a test. Every ride opens the sound device as the game does (the
# null one unless ALSOFT_DRIVERS says otherwise), so its memory is the game's.
# Peak memory is the drawn ride's highest resident size, from launch to its last
# figures; "anon" and "file" are the highest of its two parts, sampled every 30 steps
# through the ride: the anonymous part (heap, stacks, the driver's copies of buffers
# and pictures) is what only this program holds; the part mapped from files (code,
# fonts) stays in the page cache and the kernel drops it under pressure.
# "cpu ms" is processor time a step of the drawn ride, every thread, and "main" of it
# the stepping thread's (steps, draw lists and the driver's set-up); both count work
# rather than waiting, so a busy machine moves them less than the frame times.
# "step cpu" is the stepping thread's processor time in an undrawn step (µs), which
# waiting for a core does not lengthen.
# "swipe" is the most frames from a step that read a swipe to the shown frame drawn
# after it. "× real" is how many times faster than real time the undrawn step runs.
#
#   tools/figures.sh BUILD_DIR [SECONDS [RIDE...]]
#       default: 60 s of run a ride (the race's ride stops at 40 s, before its finish),
#       every ride, the launch and the installed size; RIDEs name the rows to ride
#       ("world 1", "world 95", "boss 34", "race 41", "fishing", "launch")
set -euo pipefail
build="$(cd "$1" && pwd)"
seconds="${2:-60}"
if [[ ! "$seconds" =~ ^[0-9]+$ || "$seconds" -lt 1 ]]; then
    echo "figures: SECONDS must be a whole number above 0, not '$seconds'" >&2
    exit 2
fi
race_seconds=$((seconds < 40 ? seconds : 40))
rides=("${@:3}")
wanted() {  # wanted NAME: the row is asked for (every row when none is named)
    [[ ${#rides[@]} -eq 0 ]] && return 0
    local r
    for r in "${rides[@]}"; do [[ "$r" == "$1" ]] && return 0; done
    return 1
}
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

# ride SCRIPT [DRIVE OPTION...]: the stats line of the ride after its warm-up
ride() {
    SDL_VIDEODRIVER=offscreen "$drive" --seed 1 --sound "${@:2}" "$work/$1.play" 2>/dev/null |
        grep '^{"steps"' | tail -1 || true
}

echo "Ripple Run figures: $(nproc) cores, $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -1)," \
    "load $(cut -d' ' -f1-3 /proc/loadavg), software driver, 540 × 960, ${seconds} s of run a ride"
format='%-8s %7s %7s %7s %6s %10s %8s %8s %7s %9s %9s %9s %7s %6s %6s\n'
printf "$format" ride "p50 ms" "p99 ms" "max ms" draws triangles "step µs" "step cpu" "× real" "peak MiB" "anon MiB" \
    "file MiB" "cpu ms" main swipe
row() {  # row NAME SCRIPT [DRIVE OPTION...]
    wanted "$1" || return 0
    local drawn undrawn step
    drawn="$(ride "${@:2}" --draw)"
    undrawn="$(ride "${@:2}")"
    if [[ -z "$drawn" || -z "$undrawn" ]]; then
        echo "$1: the ride failed" >&2
        return 0
    fi
    step="$(field step_us_mean "$undrawn")"
    printf "$format" "$1" "$(field frame_ms_p50 "$drawn")" "$(field frame_ms_p99 "$drawn")" \
        "$(field frame_ms_max "$drawn")" "$(field draws_max "$drawn")" "$(field triangles_max "$drawn")" \
        "$step" "$(field step_cpu_us_mean "$undrawn")" "$(awk -v s="$step" 'BEGIN { if (s > 0) printf "%.0f", 20000 / s }')" \
        "$(field peak_mib "$drawn")" "$(field anon_peak_mib "$drawn")" "$(field file_peak_mib "$drawn")" \
        "$(field cpu_ms_step "$drawn")" "$(field main_cpu_ms_step "$drawn")" "$(field swipe_frames_max "$drawn")"
}
for level in "${worlds[@]}"; do
    row "world $level" world --scene 3 --level "$level"
done
row "boss 34" world --scene 3 --level 34
row "race 41" race
row "fishing" fish

wanted launch || exit 0
launch=()
for _ in 1 2 3; do
    line="$(SDL_VIDEODRIVER=offscreen "$drive" --draw --sound --scene 0 "$work/launch.play" 2>/dev/null | grep '^{"steps"')"
    launch+=("$(field first_picture_ms "$line")")
done
cmake --install "$build" --prefix "$work/installed" --strip >/dev/null
echo "launch to first picture: ${launch[*]} ms; installed size: $(du -sh "$work/installed" | cut -f1)"
