#!/usr/bin/env bash
# The long robustness runs, at full length (CI keeps a short form of each: the
# kills as the `kills` test, the others in tests/scenarios/endurance_*.play).
# Prints what each found; exits non-zero on the first failure.
#
#   tools/endurance.sh BUILD_DIR [runs|rounds|monkey|kills]...   (default: all four)
#
# runs    the autopilot rides the hub's run 30 minutes on seeds 1-5, resurrecting
#         as needed; objects and memory at minute 30 against minute 5, and the
#         runner's farthest distance from the world's origin (which follows it)
# rounds  fifty rounds of hub, run and result; objects and listeners against five
# monkey  random input for 10 minutes on seeds 1-20 (give the sanitizer build): no
#         fault, no count below zero, and back always leads to the hub or the
#         title (in a run, to its pause); a failure names the seed and the action
# kills   200 SIGKILLs at random moments of buying, building, collecting, paid
#         spins of the turntable and the end of a run; the save must open after
#         each, and no payment may lack its goods (RIPPLE_KILLS=12 picks fewer
#         rounds, as CI does)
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
    # Every seed plays; the failures are told as they come and counted at the end.
    local failed=0
    for seed in ${RIPPLE_SEEDS:-$(seq 1 20)}; do
        if "$drive" --seed "$seed" "$work/monkey.play" >"$work/monkey.out" 2>"$work/monkey.err"; then
            echo "monkey seed $seed: no fault"
        else
            echo "FAILED: monkey seed $seed: $(grep -a '^drive:\|ERROR: AddressSanitizer\|runtime error' "$work/monkey.err" | tail -1)"
            failed=$((failed + 1))
        fi
    done
    ((failed == 0)) || exit 1
}

# kill_round SAVE SECONDS PLAY [ARGS...]: starts PLAY on SAVE and, once it has
# printed its first line (`print steps`, where its paying or collecting begins),
# kills it with SIGKILL at a random moment within SECONDS. Sets `alive` to 1 when
# the program was still playing when the kill came.
kill_round() {
    local save="$1" window="$2" play="$3"
    shift 3
    "$drive" --data-dir "$save" "$@" "$play" >"$work/killed.out" 2>"$work/killed.err" &
    local pid=$! i
    for ((i = 0; i < 1200; ++i)); do
        grep -q '^steps=' "$work/killed.out" && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    sleep "$(awk -v r="$RANDOM" -v w="$window" 'BEGIN { printf "%.3f", r / 32767 * w }')"
    alive=0
    kill -0 "$pid" 2>/dev/null && alive=1
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    # RIPPLE_KILLS_VERBOSE=1 shows why a play ended before its kill (a home finished, say).
    if [[ -n "${RIPPLE_KILLS_VERBOSE:-}" ]] && ((!alive)); then grep '^drive:' "$work/killed.err" | tail -1 || true; fi
}

# replay_states NAME SAVE COPY ARGS...: the goods a killed round may leave. The
# round's play NAME.play ran on SAVE from COPY, a copy of SAVE as the round began; the
# same play, with the same seed and so the same game, runs on COPY as NAME_replay.play,
# which prints its goods where they stand still (after its start and after each tap
# or run), into NAME.states, one line each. Then the goods the killed save holds, in
# NAME.held.
replay_states() {
    local name="$1" save="$2" copy="$3"
    shift 3
    play "${name}_replay" --data-dir "$copy" "$@"
    goods_lines "$work/${name}_replay.out" >"$work/$name.states"
    play "${name}_check" --data-dir "$save" "${launch[@]}"
    goods_lines "$work/${name}_check.out" >"$work/$name.held"
}
# goods_lines OUT: the `item.N=` lines of OUT, five to a line.
goods_lines() { sed -n 's/^item\.[0-9]*=//p' "$1" | paste -d' ' - - - - -; }

# The kills fall in turn on five players, each on a save of its own, and after
# every kill the save must open and hold goods that match what it says was paid:
# shop     buys coins with diamonds (20 for 2000): diamonds × 100 + coins never move
# build    builds the homes' things in order: the coins and diamonds gone are the
#          cost of the things built, and the score bonus rose by one for each
# collect  a new day each round: the day's sign-in and the online-time steps; the
#          goods grew by exactly what the marks set since the last check pay
# spin     pays for spins of the turntable, killed while the wheel turns too; and
# run      plays rounds of hub, run and result, killed about the end of a run: for
#          these two the same round is played again without a kill, and the killed
#          save must hold the goods of one of the moments between two taps, or
#          two runs (a prize paid at its tap; a run's goods all in at its end)
kills() {
    local rounds="${RIPPLE_KILLS:-200}" day0="2027-02-01"
    local launch=(--date "${day0}T10:00")
    local title="await SelectModelUI 15"
    # The shop
    printf '%s\n' "include $steps/to_hub.play" "give 钻石 10000000" >"$work/shop_prepare.play"
    # A later launch: whatever opens over the hub by itself is left with back.
    local to_hub=("include $steps/title_to_hub.play" "settle SelectScreenPanel_new 10")
    printf '%s\n' "print steps" "${to_hub[@]}" "tap 商城" "await ShopPanel_new 3" "wait 0.6" "tap 道具" \
        "wait 0.4" "repeat 100000 $work/buy.play" >"$work/shop_spend.play"
    printf '%s\n' "tap Buy" "await GetRewardsPanel_new 2" "wait 0.5" "tap 收下" "await ShopPanel_new 2" "wait 0.3" \
        >"$work/buy.play"
    printf '%s\n' "$title" "print item.1" "print item.2" >"$work/shop_check.play"
    # The homes
    printf '%s\n' "include $steps/to_hub.play" "teach over" "give 金币 10000000" "give 钻石 100000" \
        >"$work/build_prepare.play"
    printf '%s\n' "print steps" "${to_hub[@]}" "tap Build" "await SceneBuildPanel_new 5" "wait 0.6" \
        "repeat 40 $work/build_one.play" >"$work/build_spend.play"
    printf '%s\n' "tap Build" "wait 4.5" >"$work/build_one.play"
    printf '%s\n' "$title" "print item.1" "print item.2" "print homes.paid.1" "print homes.paid.2" \
        "print homes.built" "print homes.left" "print saved.ScoreAddRate" "print saved.Screen_CurScreenID" \
        >"$work/build_check.play"
    # The sign-in and the online-time steps; the goods they pay
    local goods=(1 2 3 4 20) day item
    printf '%s\n' "include $steps/to_hub.play" "teach over" >"$work/collect_prepare.play"
    {
        echo "$title"
        for item in "${goods[@]}"; do echo "print item.$item"; done
        echo "print saved.SaveHasLoginRewardIndex"
        echo "print online.index"
        echo "print online.paid"
    } >"$work/collect_check.play"
    {
        echo "$title"
        for day in 1 2 3 4 5 6 7; do
            for item in "${goods[@]}"; do echo "print signin.reward.$day.$item"; done
        done
    } >"$work/signin_table.play"

    # The turntable and the runs; their goods are printed as `goods_lines` reads them.
    local goods_print=("print item.1" "print item.2" "print item.3" "print item.4" "print item.20")
    printf '%s\n' "include $steps/to_hub.play" "teach over" "give 钻石 10000000" >"$work/spin_prepare.play"
    # A spin: the prize shows, and is taken. The turntable gives 20 spins a day, so each
    # round plays on a day of its own.
    printf '%s\n' "tap Spin" "await GetRewardsPanel_new 12" "wait 0.5" "tap Take" "settle GameLuckyPanel 5" \
        >"$work/spin_one.play"
    local spin_open=("print steps" "${to_hub[@]}" "tap Lucky" "await GameLuckyPanel 3" "wait 0.5")
    printf '%s\n' "${spin_open[@]}" "repeat 20 $work/spin_one.play" >"$work/spin.play"
    printf '%s\n' "include $work/spin_one.play" "${goods_print[@]}" >"$work/spin_one_replay.play"
    # The goods are printed at the title too: a kill may fall before the day's sign-in is taken.
    printf '%s\n' "$title" "${goods_print[@]}" "${spin_open[@]}" "${goods_print[@]}" \
        "repeat 20 $work/spin_one_replay.play" \
        >"$work/spin_replay.play"
    printf '%s\n' "$title" "${goods_print[@]}" >"$work/spin_check.play"
    printf '%s\n' "include $steps/to_hub.play" "teach over" >"$work/run_prepare.play"
    # The round's first run is under way when the kills may begin.
    local run_open=("${to_hub[@]}" "include $steps/hub_to_run.play" "print steps")
    printf '%s\n' "await GetRelivePanel_new 60" "key escape" "await ResultPanel_new 10" "wait 4" \
        "settle ResultPanel_new 60" "tap Close" "settle SelectScreenPanel_new 30" "wait 2" >"$work/run_end.play"
    printf '%s\n' "${run_open[@]}" "include $work/run_end.play" "repeat 100 $steps/round.play" >"$work/run.play"
    printf '%s\n' "$title" "${goods_print[@]}" "${run_open[@]}" "${goods_print[@]}" "include $work/run_end.play" \
        "${goods_print[@]}" \
        "repeat 8 $work/run_round_replay.play" >"$work/run_replay.play"
    printf '%s\n' "include $steps/round.play" "${goods_print[@]}" >"$work/run_round_replay.play"
    printf '%s\n' "$title" "${goods_print[@]}" >"$work/run_check.play"

    local shop="$work/shop" build="$work/build" collect="$work/collect" spin="$work/spin" runs="$work/runs"
    play spin_prepare --data-dir "$spin" "${launch[@]}"
    play run_prepare --data-dir "$runs" "${launch[@]}"
    play shop_prepare --data-dir "$shop" "${launch[@]}"
    play shop_check --data-dir "$shop" "${launch[@]}"
    local worth=$(($(value item.1 "$work/shop_check.out") * 100 + $(value item.2 "$work/shop_check.out")))
    local coins0
    coins0="$(value item.2 "$work/shop_check.out")"
    play build_prepare --data-dir "$build" "${launch[@]}"
    play build_check --data-dir "$build" "${launch[@]}"
    local out="$work/build_check.out"
    local coins=$(($(value item.2 "$out") + $(value homes.paid.2 "$out")))
    local diamonds=$(($(value item.1 "$out") + $(value homes.paid.1 "$out")))
    play collect_prepare --data-dir "$collect" "${launch[@]}"
    play signin_table --data-dir "$collect" "${launch[@]}"
    declare -A reward held
    for day in 1 2 3 4 5 6 7; do
        for item in "${goods[@]}"; do
            reward[$day.$item]="$(value "signin.reward.$day.$item" "$work/signin_table.out")"
        done
    done
    play collect_check --data-dir "$collect" "${launch[@]}"
    for item in "${goods[@]}"; do held[$item]="$(value "item.$item" "$work/collect_check.out")"; done
    local signed
    signed="$(value saved.SaveHasLoginRewardIndex "$work/collect_check.out")"

    local round alive killed=0 built=0 cleared=0 bought=0 signins=0 online=0 spun=0 ran=0
    for round in $(seq 1 "$rounds"); do
        case $((round % 5)) in
        1)
            kill_round "$shop" 1 "$work/shop_spend.play" --seed "$round" "${launch[@]}"
            killed=$((killed + alive))
            play shop_check --data-dir "$shop" "${launch[@]}"
            local d c
            d="$(value item.1 "$work/shop_check.out")" c="$(value item.2 "$work/shop_check.out")"
            if ((d * 100 + c != worth)); then
                echo "FAILED: kill $round (shop): $d diamonds and $c coins are worth $((d * 100 + c)), not $worth"
                exit 1
            fi
            bought=$((c - coins0))
            ;;
        2)
            kill_round "$build" 1 "$work/build_spend.play" --seed "$round" "${launch[@]}"
            killed=$((killed + alive))
            play build_check --data-dir "$build" "${launch[@]}"
            if (($(value item.2 "$out") + $(value homes.paid.2 "$out") != coins ||
                $(value item.1 "$out") + $(value homes.paid.1 "$out") != diamonds)); then
                echo "FAILED: kill $round (build): $(value item.2 "$out") coins and $(value item.1 "$out")" \
                    "diamonds held, things built for $(value homes.paid.2 "$out") coins and" \
                    "$(value homes.paid.1 "$out") diamonds, from $coins coins and $diamonds diamonds"
                exit 1
            fi
            if (($(value homes.built "$out") + cleared != $(value saved.ScoreAddRate "$out"))); then
                echo "FAILED: kill $round (build): $(value homes.built "$out") things built (and $cleared" \
                    "cleared), but the score bonus is $(value saved.ScoreAddRate "$out")"
                exit 1
            fi
            built=$((cleared + $(value homes.built "$out")))
            # A finished home: the next one, which it gave, becomes the current home;
            # after the last the homes are cleared and the ledger starts again.
            if (($(value homes.left "$out") == 0)); then
                local current
                current="$(value saved.Screen_CurScreenID "$out")"
                ((current == 0)) && current=5001
                if ((current < 5006)); then
                    printf '%s\n' "$title" "expect item.$((current + 1)) == 1" \
                        "save Screen_CurScreenID $((current + 1))" "wait 0.1" >"$work/next_home.play"
                else
                    {
                        echo "$title"
                        for current in 5001 5002 5003 5004 5005 5006; do
                            echo "save SceneDataSave${current}_0_BuildIndex 0"
                            echo "save SceneDataSave${current}_1_BuildIndex 0"
                        done
                        echo "save Screen_CurScreenID 5001"
                        echo "wait 0.1"
                    } >"$work/next_home.play"
                    cleared=$((cleared + $(value homes.built "$out")))
                fi
                play next_home --data-dir "$build" "${launch[@]}"
                play build_check --data-dir "$build" "${launch[@]}"
                coins=$(($(value item.2 "$out") + $(value homes.paid.2 "$out")))
                diamonds=$(($(value item.1 "$out") + $(value homes.paid.1 "$out")))
            fi
            ;;
        0)
            local date at
            date="$(date -u -d "$day0 +$round days" +%Y-%m-%d)"
            {
                echo "print steps"
                echo "include $steps/to_hub.play"
                # Online time is played time: each step's wait is waited out.
                for at in 65 305 605 1205 1805; do
                    printf '%s\n' "wait $at" "open OnlineRewardPanel" "await OnlineRewardPanel" \
                        "wait 0.3" "tap Collect" "settle SelectScreenPanel_new 10"
                done
                echo "wait 600"
            } >"$work/collect_spend.play"
            kill_round "$collect" 1 "$work/collect_spend.play" --seed "$round" --date "${date}T10:00"
            killed=$((killed + alive))
            play collect_check --data-dir "$collect" --date "${date}T10:00"
            local collected="$work/collect_check.out" now paid got=0
            now="$(value saved.SaveHasLoginRewardIndex "$collected")" paid="$(value online.paid "$collected")"
            # After the week's last day the new day's launch starts the week again, from 0.
            ((signed == 7 && now == 0)) && signed=0
            if ((now != signed)); then
                if ((now != signed % 7 + 1)); then
                    echo "FAILED: kill $round (collect): the sign-in went from day $signed to day $now in one day"
                    exit 1
                fi
                got=$now
                signins=$((signins + 1))
            fi
            for item in "${goods[@]}"; do
                local want=${held[$item]}
                ((got)) && want=$((want + ${reward[$got.$item]}))
                ((item == 1)) && want=$((want + paid))
                if (($(value "item.$item" "$collected") != want)); then
                    echo "FAILED: kill $round (collect): item $item is $(value "item.$item" "$collected")," \
                        "not $want (sign-in day $signed -> $now; online steps" \
                        "$(value online.index "$collected") paying $paid diamonds)"
                    exit 1
                fi
                held[$item]=$want
            done
            signed=$now
            online=$((online + $(value online.index "$collected")))
            ;;
        3 | 4)
            local who=spin folder="$spin" window=1 count
            ((round % 5 == 4)) && who=run folder="$runs" window=2
            rm -rf "$work/copy" && cp -a "$folder" "$work/copy"
            local day
            day=("${launch[@]}" --date "$(date -d "2027-02-01 +$round days" +%Y-%m-%dT10:00)")
            kill_round "$folder" "$window" "$work/$who.play" --seed "$round" "${day[@]}"
            killed=$((killed + alive))
            replay_states "$who" "$folder" "$work/copy" --seed "$round" "${day[@]}"
            # A spin's goods are one of the moments between taps. A run killed on the road
            # also keeps the coins it had picked up: its other goods are those of a moment
            # between two runs, and its coins lie between that moment's and the next one's.
            count=$(awk -v held="$(cat "$work/$who.held")" -v coins=$([[ $who == run ]] && echo 1 || echo 0) '
                BEGIN { split(held, h, " ") }
                { n++; for (i = 1; i <= 5; i++) s[n, i] = $i }
                END {
                    for (k = n; k >= 1; k--) {
                        same = 1
                        for (i = 1; i <= 5; i++) if (i != 2 || !coins) same = same && s[k, i] == h[i]
                        if (!same) continue
                        if (!coins && s[k, 2] != h[2]) continue
                        if (coins && (h[2] < s[k, 2] || (k < n && h[2] > s[k + 1, 2]))) continue
                        print k - 1
                        exit
                    }
                    print -1
                }' "$work/$who.states")
            if ((count < 0)); then
                echo "FAILED: kill $round ($who): the save holds goods $(cat "$work/$who.held") (items 1 2 3 4 20)," \
                    "which no moment of the same game without the kill held:"
                cat "$work/$who.states"
                exit 1
            fi
            if [[ $who == spin ]]; then spun=$((spun + count)); else ran=$((ran + count)); fi
            ;;
        esac
    done
    echo "kills: $rounds rounds ($killed while playing); the save opened each time and no payment lacked" \
        "its goods: shop $bought coins bought; build $built things built ($((cleared / 36)) times all homes);" \
        "collect $signins sign-ins and $online online steps; $spun paid spins; $ran runs ended"
}

for part in "${parts[@]}"; do "$part"; done
