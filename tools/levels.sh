#!/usr/bin/env bash
# The autopilot plays every level of the level map, each on a fresh save with the levels before it
# passed, on three seeds (RIPPLE_SEEDS picks others), and each level twice in the same launch: the
# first play loads what the level needs for the first time, so what the second leaves behind on the
# hub beyond what the first did (objects, resident memory) is what a run leaks. Prints a line a
# level and seed: won or lost, as the result says (and how: the goal's count, the runner's life,
# the distance), the hub's objects and memory before the first play, after it and after the
# second, and how many of those objects wait in the interface's pools (which grow to the most
# copies a play ever had out at once, and so may grow in the second play without anything being
# lost: the panels and alert tips the panel manager keeps hidden for their next show count too, so
# a loss panel first met in the second play is no leak). Exits non-zero when a play faults or gets stuck, when a level is lost on every seed, or
# when a second play leaves more objects outside the pools on the hub than the first
# (RIPPLE_LEVEL_SLACK objects allowed, default 0).
#
#   tools/levels.sh BUILD_DIR [LEVEL...]     (default: every level the map shows)
set -euo pipefail
build="$(cd "$1" && pwd)"
shift
drive="$build/ripple-drive"
steps="$(cd "$(dirname "$0")/../tests/scenarios/steps" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/ripple-levels.XXXXXX")"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen
slack="${RIPPLE_LEVEL_SLACK:-0}"
seeds=(${RIPPLE_SEEDS:-1 2 3})
jobs="${RIPPLE_JOBS:-3}"

# The map's levels: those of the level table below the test roads (from 88 on) and the activities'
# fixed levels (from 500 on), which no map page shows, less level 1: the hub's run, which ends only
# when the runner falls for good (tests/scenarios/first_hour.play plays it as a new player does).
levels=("$@")
if ((${#levels[@]} == 0)); then
    mapfile -t levels < <(sed -n 's:.*<levelID>\([0-9]*\)</levelID>.*:\1:p' \
        "$(dirname "$0")/../content/tables/ModelLevelData.xml" | awk '$1 > 1 && $1 < 88')
fi

# One level's play, from the hub back to the hub: what the hub holds before it, how the level
# ended, and why.
cat >"$work/play.play" <<EOF
until level.state != running 600
print level.count
print life
print distance
autopilot off
await UIGameResult 20
# the result's verdict: a race finished fourth reaches its end line and still fails
print level.state
wait 4
tap Menu
settle SelectScreenPanel_new 30
# long enough for a tip the hub shows on return to have gone
wait 6
print objects
print pooled
print rss
EOF

# level ID SEED: plays level ID twice on a fresh save, its output in $work/ID.SEED.out.
level() {
    local id="$1" seed="$2" script="$work/$1.$2.play"
    cat >"$script" <<EOF
include $steps/to_hub.play
teach over
give 1150 $((id - 1))
wait 2
print objects
print rss
level $id
until state == Running 30
autopilot on
include $work/play.play
level $id
until state == Running 30
autopilot on
include $work/play.play
expect faults == 0
EOF
    if "$drive" --seed "$seed" "$script" >"$work/$id.$seed.out" 2>"$work/$id.$seed.err"; then
        echo ok >>"$work/$id.$seed.out"
    else
        grep -a '^drive:' "$work/$id.$seed.err" | tail -1 >"$work/$id.$seed.why" || true
    fi
}

for id in "${levels[@]}"; do
    for seed in "${seeds[@]}"; do
        while (($(jobs -rp | wc -l) >= jobs)); do wait -n || true; done
        level "$id" "$seed" &
    done
done
wait

values() { sed -n "s/^$1=//p" "$2" | tr '\n' ' '; }
failed=0
for id in "${levels[@]}"; do
    won=0
    for seed in "${seeds[@]}"; do
        out="$work/$id.$seed.out"
        if ! grep -qx ok "$out"; then
            echo "FAILED: level $id seed $seed: $(cat "$work/$id.$seed.why" 2>/dev/null)"
            failed=1
            continue
        fi
        read -r s1 s2 <<<"$(values level.state "$out")"
        read -r c1 c2 <<<"$(values level.count "$out")"
        read -r l1 l2 <<<"$(values life "$out")"
        read -r d1 d2 <<<"$(values distance "$out")"
        read -r o0 o1 o2 <<<"$(values objects "$out")"
        read -r m0 m1 m2 <<<"$(values rss "$out")"
        read -r p1 p2 <<<"$(values pooled "$out")"
        [[ "$s1" == won || "$s2" == won ]] && won=1
        echo "level $id seed $seed: $s1 (goal ${c1%.*}, life $l1, ${d1%.*} m), $s2 (goal ${c2%.*}, life $l2, ${d2%.*} m);" \
            "hub objects $o0, $o1, $o2 ($p1, $p2 of them pooled); memory $m0, $m1, $m2 MiB"
        if ((o2 - p2 > o1 - p1 + slack)); then
            echo "FAILED: level $id seed $seed: the second play left $((o2 - p2 - o1 + p1)) more objects" \
                "outside the pools on the hub"
            failed=1
        fi
    done
    if ((!won)); then
        echo "level $id: lost on every seed"
        failed=1
    fi
done
exit "$failed"
