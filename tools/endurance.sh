#!/usr/bin/env bash
# The long robustness runs, at full length (CI keeps a short form of each in
# tests/scenarios/endurance_*.play). Prints what each found; exits non-zero on
# the first failure.
#
#   tools/endurance.sh BUILD_DIR [runs|rounds|monkey|kills]...   (default: all four)
#
# runs    the autopilot rides the hub's run 30 minutes on seeds 1-5, resurrecting
#         as needed; objects and memory at minute 30 against minute 5, and the
#         runner's farthest distance from the world's origin (which follows it)
# rounds  fifty rounds of hub, run and result; objects and listeners against five
# monkey  random input for 10 minutes on seeds 1-20 (give the sanitizer build)
# kills   200 SIGKILLs at random moments of buying, building and collecting; the
#         save must open after each, and no payment may lack its goods
#
# RIPPLE_SEEDS="1 2 3" picks the seeds of runs and monkey, for running parts side by side.
set -euo pipefail
build="$(cd "$1" && pwd)"
shift
parts=("$@")
((${#parts[@]})) || parts=(runs rounds monkey kills)
drive="$build/ripple-drive"
steps="$(cd "$(dirname "$0")/../tests/scenarios/steps" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/ripple-endurance.XXXXXX")"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$(dirname "$0")/../tests/lsan.supp}"

play() {  # play NAME ARGS...: runs the script $work/NAME.play, output in $work/NAME.out
    local name="$1"
    shift
    if ! "$drive" "$@" "$work/$name.play" >"$work/$name.out" 2>"$work/$name.err"; then
        echo "FAILED: $name $*"
        tail -5 "$work/$name.err"
        exit 1
    fi
}
value() { sed -n "s/^$1=//p" "$2" | sed -n "${3:-1}p"; }

runs() {
    cat >"$work/run.play" <<EOF
include $steps/second_visit.play
give 1 100000
advert success
include $steps/hub_to_run.play
autopilot on
ride 300
print objects
print rss
ride 1500
print objects
print rss
print distance
print farthest
print travelled
expect state == Running
expect faults == 0
EOF
    for seed in ${RIPPLE_SEEDS:-1 2 3 4 5}; do
        play run --seed "$seed"
        local o5 o30 m5 m30
        o5="$(value objects "$work/run.out" 1)" o30="$(value objects "$work/run.out" 2)"
        m5="$(value rss "$work/run.out" 1)" m30="$(value rss "$work/run.out" 2)"
        echo "run seed $seed: $(value distance "$work/run.out") m;" \
            "objects $o5 at minute 5, $o30 at 30; memory $m5 MiB, $m30 MiB;" \
            "at most $(value farthest "$work/run.out") from the origin, $(value travelled "$work/run.out") from the start;" \
            "$(grep -o 'revived=[0-9]*' "$work/run.out" | awk -F= '{ n += $2 } END { print n + 0 }') resurrections"
    done
}

rounds() {
    cat >"$work/rounds.play" <<EOF
include $steps/second_visit.play
repeat 5 $steps/round.play
print objects
print listeners
repeat 45 $steps/round.play
print objects
print listeners
expect faults == 0
EOF
    play rounds --seed 1
    echo "rounds: objects $(value objects "$work/rounds.out" 1) after 5, $(value objects "$work/rounds.out" 2)" \
        "after 50; listeners $(value listeners "$work/rounds.out" 1), $(value listeners "$work/rounds.out" 2)"
}

monkey() {
    cat >"$work/monkey.play" <<EOF
include $steps/to_hub.play
monkey 600
expect faults == 0
EOF
    for seed in ${RIPPLE_SEEDS:-$(seq 1 20)}; do
        play monkey --seed "$seed"
        echo "monkey seed $seed: no fault"
    done
}

kills() {
    # One save: the hub reached, diamonds to spend. Then, again and again, a
    # player who buys coins with diamonds in the shop is killed at a random
    # moment; each launch after must open the save with diamonds × 100 + coins
    # unchanged (20 diamonds buy 2000 coins, and nothing else moves them).
    local save="$work/save"
    cat >"$work/prepare.play" <<EOF
include $steps/to_hub.play
give 钻石 100000
EOF
    cat >"$work/spend.play" <<EOF
include $steps/to_hub.play
tap 商城
await ShopPanel_new 3
wait 0.6
tap 道具
wait 0.4
repeat 100000 $work/buy.play
EOF
    cat >"$work/buy.play" <<EOF
tap Buy
await GetRewardsPanel_new 2
tap 收下
wait 0.2
EOF
    cat >"$work/check.play" <<EOF
include $steps/to_hub.play
print item.1
print item.2
EOF
    play prepare --data-dir "$save"
    play check --data-dir "$save"
    local worth=$(($(value item.1 "$work/check.out") * 100 + $(value item.2 "$work/check.out")))
    local bought=0
    for round in $(seq 1 "${RIPPLE_KILLS:-200}"); do
        "$drive" --data-dir "$save" --seed "$round" "$work/spend.play" >/dev/null 2>&1 &
        local pid=$!
        sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.2f", 0.3 + r / 32767 * 2.7 }')"
        kill -9 "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        play check --data-dir "$save"
        local d c
        d="$(value item.1 "$work/check.out")" c="$(value item.2 "$work/check.out")"
        if ((d * 100 + c != worth)); then
            echo "FAILED: kill $round: $d diamonds and $c coins are worth $((d * 100 + c)), not $worth"
            exit 1
        fi
        bought=$c
    done
    echo "kills: ${RIPPLE_KILLS:-200} rounds, the save opened each time; coins bought $bought, nothing lost or given away"
}

for part in "${parts[@]}"; do "$part"; done
