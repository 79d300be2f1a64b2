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
# monkey  random input for 10 minutes on seeds 1-20, three at once (give the sanitizer
#         build too), starting by turns from the hub (a new player's and a later one's), the
#         lucky wheel, the weapon screen and the fish market: no fault, no count below zero, and back always leads to the
#         hub, the level map or the title (in a run, to its pause); a failure names
#         the seed and the action and lists what could be tapped there (with
#         RIPPLE_MONKEY_SHOT=FILE.png a picture of it, with RIPPLE_MONKEY_TRACE=1 every
#         action on the error stream); then the screens and levels the seeds reached
# kills   200 SIGKILLs at random moments of buying, building, collecting, spinning the
#         turntable and the lucky wheel, guessing, buying gear, selling fish, finishing
#         runs and levels and collecting their rewards, behind the host's payment sheet, and
#         at the moment the host is asked for money, there also a power cut (the save as
#         it was last synced; the disk by turns fine, full and read-only); the save must
#         open after each,
#         and no payment may lack its goods, nor goods come twice (RIPPLE_KILLS=12 picks
#         fewer rounds, one for each player, as CI does; fewer than ten play the first
#         players only, as CI does under the sanitizers)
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
    # Seeds start in turn (by seed mod 5) from: the hub of a player some way in (the first
    # visit's teaching done, coins and diamonds to spend and 44 levels passed, so the map's
    # every page, the races and the gear are open); a new player's first hub; the lucky wheel
    # on the title; that later player's weapon screen; and its fish market.
    local later=("include $steps/second_visit.play" "give 金币 200000" "give 钻石 20000" "give 1150 44")
    local role=("tap RoleMain" "await UIMain 5" "wait 0.6")
    local ending=("monkey 600" "expect faults == 0")
    printf '%s\n' "${later[@]}" "${ending[@]}" >"$work/monkey_0.play"
    printf '%s\n' "include $steps/to_hub.play" "${ending[@]}" >"$work/monkey_1.play"
    printf '%s\n' "include $steps/open_wheel.play" "${ending[@]}" >"$work/monkey_2.play"
    printf '%s\n' "${later[@]}" "${role[@]}" "tap Weapon" "await EquipmentUI 3" "wait 0.6" "${ending[@]}" \
        >"$work/monkey_3.play"
    printf '%s\n' "${later[@]}" "${role[@]}" "tap Ship" "await UIShip 5" "wait 0.6" "tap 知道了" "wait 0.5" \
        "tap 鱼市" "await UIFish 3" "wait 0.6" "${ending[@]}" >"$work/monkey_4.play"
    # Every seed plays, RIPPLE_MONKEYS_AT_ONCE (3) side by side; the failures are told
    # one by one and counted at the end, then every screen any seed saw.
    local seeds=(${RIPPLE_SEEDS:-$(seq 1 20)}) seed failed=0 pids=() pid live
    for seed in "${seeds[@]}"; do
        while :; do
            live=0
            for pid in "${pids[@]}"; do kill -0 "$pid" 2>/dev/null && live=$((live + 1)); done
            ((live < ${RIPPLE_MONKEYS_AT_ONCE:-3})) && break
            sleep 0.2
        done
        {
            rc=0
            "$drive" --seed "$seed" "$work/monkey_$((seed % 5)).play" >"$work/monkey.$seed.out" \
                2>"$work/monkey.$seed.err" || rc=$?
            echo "$rc" >"$work/monkey.$seed.rc"
        } &
        pids+=($!)
    done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done  # the rc files hold the outcome
    for seed in "${seeds[@]}"; do
        if [[ $(cat "$work/monkey.$seed.rc") == 0 ]]; then
            echo "monkey seed $seed: no fault; $(grep -ao '[0-9]* screens seen' "$work/monkey.$seed.out");" \
                "levels played:$(sed -n 's/^monkey: .*levels played://p' "$work/monkey.$seed.out")"
        else
            echo "FAILED: monkey seed $seed: $(grep -a '^drive:\|ERROR: AddressSanitizer\|runtime error' \
                "$work/monkey.$seed.err" | tail -1)"
            failed=$((failed + 1))
        fi
    done
    echo "monkey: screens seen on top by any seed (@scene):" \
        "$(sed -n 's/^monkey: .*(top@scene)://; s/; levels played.*//p' "$work"/monkey.*.out | tr ' ' '\n' |
            sort -u | tr '\n' ' ')"
    echo "monkey: levels played by any seed:" \
        "$(sed -n 's/^monkey: .*levels played://p' "$work"/monkey.*.out | tr ' ' '\n' | sort -nu | tr '\n' ' ')"
    ((failed == 0)) || exit 1
}

# kill_round SAVE SECONDS PLAY [ARGS...]: starts PLAY on SAVE and, once it has
# printed `steps=` (its `print steps`, where its paying or collecting begins),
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

# replay_player WHO ROUNDS COINS: the plays of a player whose kills are weighed against
# the same game played again without the kill, from the arrays `open` (from launch to
# where its rounds play), `one` (one round, with `@goods` wherever the goods stand still,
# after a tap or a run) and `extra` (what it prints beside the wallet). WHO.play is the
# killed play, whose kill falls once it is open; WHO_replay.play, run with the same seed on a copy of the save as the round
# began (and so the same game), prints the goods at the title, once open and at each
# `@goods`; WHO_check.play prints what the killed save holds. COINS 1: the killed save's
# coins may lie between two moments' (a run's coins reach the wallet as they are picked up).
declare -A coins_between window names
replay_player() {
    local who="$1" line
    local held=("print item.2" "print goods" "${extra[@]}") quiet=() loud=()
    for line in "${one[@]}"; do
        if [[ $line == @goods ]]; then loud+=("${held[@]}"); else quiet+=("$line") loud+=("$line"); fi
    done
    printf '%s\n' "${quiet[@]}" >"$work/${who}_one.play"
    printf '%s\n' "${loud[@]}" >"$work/${who}_one_replay.play"
    printf '%s\n' "${open[@]}" "print steps" "repeat $2 $work/${who}_one.play" >"$work/$who.play"
    printf '%s\n' "$title" "${held[@]}" "${open[@]}" "${held[@]}" "print steps" \
        "repeat $2 $work/${who}_one_replay.play" "print steps" >"$work/${who}_replay.play"
    printf '%s\n' "$title" "${held[@]}" >"$work/${who}_check.play"
    names[$who]="${held[*]//print /}" coins_between[$who]=$3
}
# goods_lines OUT WHO: what WHO prints of its goods in OUT, one moment to a line. A
# hint's confirmation is left out: it holds only until the next launch; so is the lucky
# wheel's shown star level, which each opening takes again from the wheel's own stars
# (between a prize refresh and the end of its fade it is still the old wheel's).
goods_lines() {
    awk -v names="${names[$2]}" '
        BEGIN { n = split(names, w, " "); for (i = 1; i <= n; i++) want[w[i]] = 1 }
        {
            k = index($0, "=")
            if (!k || !(substr($0, 1, k - 1) in want)) next
            value = substr($0, k + 1)
            gsub(/[^,=]*\.Hint=[^,]*,?/, "", value)
            gsub(/BigWheel\.curlevel=[^,]*,?/, "", value)
            sub(/,$/, "", value)
            line = line (c ? " " : "") value
            if (++c == n) { print line; line = ""; c = 0 }
        }' "$1"
}
# held_moment WHO: the last moment of WHO.states whose goods the killed save, WHO.held,
# holds (0 the title, 1 opened, then one for each `@goods`), or -1 when none does. With
# COINS 1 the killed save may also stand between a moment and the next: its coins between
# theirs, and each other item as one of the two holds it (a run's end banks its coins and
# its pass a moment before its sea card comes with the card's own goods), never at a
# count that neither held.
held_moment() {
    awk -v held="$(cat "$work/$1.held")" -v coins="${coins_between[$1]}" '
        function nocoins(g) { sub(/(^|,)2=-?[0-9]+(@[0-9]+)?/, "", g); sub(/^,/, "", g); return g }
        # 1 when every item of the goods g stands as in before or as in after
        function between(g, before, after,    n, i, k, item, x, y, seen) {
            split("", x); split("", y); split("", seen)
            n = split(before, e, ","); for (i = 1; i <= n; i++) { k = index(e[i], "="); if (k) x[substr(e[i], 1, k - 1)] = substr(e[i], k + 1) }
            n = split(after, e, ","); for (i = 1; i <= n; i++) { k = index(e[i], "="); if (k) y[substr(e[i], 1, k - 1)] = substr(e[i], k + 1) }
            n = split(g, e, ",")
            for (i = 1; i <= n; i++) {
                k = index(e[i], "="); if (!k) continue
                item = substr(e[i], 1, k - 1); seen[item] = 1
                if (x[item] != substr(e[i], k + 1) && y[item] != substr(e[i], k + 1)) return 0
            }
            for (item in x) if (!(item in seen) && item in y) return 0
            return 1
        }
        BEGIN { m = split(held, h, " ") }
        { n++; for (i = 1; i <= m; i++) s[n, i] = $i }
        END {
            for (k = n; k >= 1; k--) {
                same = 1
                for (i = 1; i <= m; i++) {
                    a = s[k, i]; b = h[i]
                    if (coins && i == 1) continue
                    if (coins && i == 2) {
                        a = nocoins(a); b = nocoins(b)
                        if (a != b && k < n && between(b, a, nocoins(s[k + 1, i]))) continue
                    }
                    if (a != b) same = 0
                }
                if (!same) continue
                if (coins && (h[1] < s[k, 1] || (k < n && h[1] > s[k + 1, 1]))) continue
                print k - 1
                exit
            }
            print -1
        }' "$work/$1.states"
}

# The kills fall in turn on ten players, each on a save of its own, and after every
# kill the save must open and hold goods that match what it says was paid:
# shop     buys coins with diamonds (20 for 2000): diamonds × 100 + coins never move
# build    builds the homes' things in order: the coins and diamonds gone are the
#          cost of the things built, and the score bonus rose by one for each
# collect  a new day each round: the day's sign-in and the online-time steps; the
#          goods grew by exactly what the marks set since the last check pay
# money    buys the lucky package with money, each answer held a second behind the
#          host's sheet: after the next launch no order is open, and the shields are
#          five for every order made
# The others play each round again without the kill (`replay_player`), and the killed
# save must hold the goods of one of the moments between two taps, or two runs: every
# item's count and level, and what each keeps in the save beside them.
# spin     pays for spins of the turntable, killed while the wheel turns too
# run      plays rounds of hub, run and result, killed about the end of a run
# gear     unlocks and upgrades the weapon, the pet and the hat on their screens
# wheel    spins the lucky wheel (its stars, its prize at the spin that fills them)
# guess    stakes coins on the guess game, and diamonds to go on after a loss
# fish     buys and sells fish at the market
# level    plays the next level of the map three times with the autopilot, its
#          result, its rewards and its stars
kills() {
    local rounds="${RIPPLE_KILLS:-200}" day0="2027-02-01"
    local launch=(--date "${day0}T10:00")
    local title="await SelectModelUI 15"
    # The shop
    printf '%s\n' "include $steps/to_hub.play" "give 钻石 10000000" >"$work/shop_prepare.play"
    # A later launch: whatever opens over the hub by itself is left with back.
    local to_hub=("include $steps/title_to_hub.play" "settle SelectScreenPanel_new 10")
    # The kills of the shop and the homes fall once their buying begins; the sign-in's
    # kills fall from the launch on.
    printf '%s\n' "${to_hub[@]}" "tap 商城" "await ShopPanel_new 3" "wait 0.6" "tap 道具" \
        "wait 0.4" "print steps" "repeat 100000 $work/buy.play" >"$work/shop_spend.play"
    printf '%s\n' "tap Buy" "await GetRewardsPanel_new 2" "wait 0.5" "tap 收下" "await ShopPanel_new 2" "wait 0.3" \
        >"$work/buy.play"
    printf '%s\n' "$title" "print item.1" "print item.2" >"$work/shop_check.play"
    # Money: the lucky package (five shields) bought over and over, each payment's
    # answer held a second behind the host's sheet, so that kills fall between the
    # host taking the money and the game hearing of it. After the next launch every
    # order made has been settled and paid its shields once.
    printf '%s\n' "include $steps/to_hub.play" "teach over" >"$work/money_prepare.play"
    printf '%s\n' "${to_hub[@]}" "payment sheet 1" "print steps" "repeat 100000 $work/money_buy.play" \
        >"$work/money_spend.play"
    printf '%s\n' "open UIPackageLucky" "wait 0.8" "tap Buy" "wait 1.4" >"$work/money_buy.play"
    printf '%s\n' "$title" "wait 0.5" "print item.6" "print pay.orders" "print pay.open" >"$work/money_check.play"
    # Money at the moment the host is asked: the host takes it (writing the store's own record,
    # the ledger, outside the save) and the game dies in that same step, or the power goes
    # (the save's files as they were last synced, which the order must be); by turns the disk is
    # fine, full or read-only while buying. After the next launch every payment the host took
    # has paid its shields once, and none was asked while its order could not be stored.
    printf '%s\n' "include $steps/to_hub.play" "teach over" >"$work/charge_prepare.play"
    local disks=(fine full readonly)
    # The homes
    printf '%s\n' "include $steps/to_hub.play" "teach over" "give 金币 10000000" "give 钻石 100000" \
        >"$work/build_prepare.play"
    printf '%s\n' "${to_hub[@]}" "tap Build" "await SceneBuildPanel_new 5" "wait 0.6" "print steps" \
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

    # The players played again without the kill. Each round plays on a day of its own
    # (the turntable gives 20 spins a day, the fishing game five free starts).
    local open one extra
    printf '%s\n' "include $steps/to_hub.play" "teach over" "give 钻石 10000000" >"$work/spin_prepare.play"
    open=("${to_hub[@]}" "tap Lucky" "await GameLuckyPanel 3" "wait 0.5") extra=()
    one=("tap Spin" "await GetRewardsPanel_new 12" "wait 0.5" "tap Take" "settle GameLuckyPanel 5" @goods)
    replay_player spin 20 0
    printf '%s\n' "include $steps/to_hub.play" "teach over" >"$work/run_prepare.play"
    open=("${to_hub[@]}")
    # The result banks the run's coins (and its pass) before the run's sea card comes with its own coins.
    one=("include $steps/hub_to_run.play" "await GetRelivePanel_new 60" "key escape" "await ResultPanel_new 10"
        "wait 4" "settle ResultPanel_new 60" @goods "tap Close" "settle SelectScreenPanel_new 30" "wait 2" @goods)
    replay_player run 4 1
    printf '%s\n' "include $steps/to_hub.play" "teach over" "give 2 3000000" "give 1 300000" "give 851 1" \
        "give 852 1" "give 853 1" >"$work/gear_prepare.play"
    open=("${to_hub[@]}" "tap RoleMain" "await UIMain 5" "wait 0.5")
    one=()
    local gear
    for gear in "Weapon EquipmentUI" "Pet UIPet" "Hat UIHat"; do
        one+=("tap ${gear% *}" "await ${gear#* } 3" "wait 0.6")
        for _ in 1 2 3; do one+=("press Upgrade Unlock Evolve" "wait 0.6" @goods); done
        one+=("tap 返回" "await UIMain 3" "wait 0.4")
    done
    replay_player gear 3 0
    printf '%s\n' "include $steps/to_hub.play" "teach over" "give 2 1000000" "give 1 100000" \
        >"$work/wheel_prepare.play"
    cp "$work/wheel_prepare.play" "$work/guess_prepare.play"
    open=("include $steps/open_wheel.play") extra=("print keys.BigWheel")
    # A full row's prize is taken, the offer to buy a star declined; now and then the prize
    # is refreshed for coins.
    one=("tap Spin" "wait 8" @goods "press OK Later" "wait 0.5" @goods "tap Spin" "wait 8" @goods
        "press OK Later" "wait 0.5" @goods "press Refresh" "wait 2" @goods)
    replay_player wheel 6 0
    # A loss asks for diamonds to go on, a full row gives its prize; now and then the game
    # is refreshed for coins.
    open=("include $steps/open_guess.play") extra=("print keys.Guess")
    one=("press Continue OK" "wait 0.3" @goods "press BigButton SmallButton" "wait 2.5" @goods "press Continue OK" "wait 0.3"
        @goods "press SmallButton BigButton" "wait 2.5" @goods "press Continue OK" "wait 0.3" @goods "press Refresh" "wait 2" @goods
        "press Start" "wait 0.3")
    replay_player guess 10 0
    printf '%s\n' "include $steps/to_hub.play" "teach over" "give 2 1000000" >"$work/fish_prepare.play"
    open=("${to_hub[@]}" "tap RoleMain" "await UIMain 5" "wait 0.6" "tap Ship" "await UIShip 5" "wait 0.6"
        "press 知道了" "wait 0.5" "tap 鱼市" "await UIFish 3" "wait 0.6") extra=("print fish.weight")
    one=("tap Buy" "await UIFishBuySell 3" "wait 0.6" "tap Five" "wait 0.3" @goods "tap Five" "wait 0.3" @goods
        "tap Close" "wait 0.5" "tap Sell" "await UIFishBuySell 3" "wait 0.6" "tap Five" "wait 0.3" @goods
        "tap All" "wait 0.3" @goods "tap Close" "wait 0.5")
    replay_player fish 6 0
    printf '%s\n' "include $steps/to_hub.play" "teach over" "give 1150 1" "give 240 1000" >"$work/level_prepare.play"
    # level_round: the level plays of a round, on the level after the last one passed.
    level_round() {
        local passed=1
        [[ -f $work/level_check.out ]] &&
            passed="$(sed -n 's/^goods=//p' "$work/level_check.out" | tr ',' '\n' | sed -n 's/^1150=\([0-9]*\).*/\1/p')"
        local next=$((${passed:-0} + 1))
        open=("${to_hub[@]}") extra=("print keys.game_level_" "print keys.level_success_")
        one=("level $next" "until scene == 3 20" @goods "autopilot on" "until level.state != running 300"
            "autopilot off" @goods "settle SelectScreenPanel_new 60" "wait 1" @goods)
        replay_player level 3 1
    }

    local shop="$work/shop" build="$work/build" collect="$work/collect" who
    local players=(shop build collect spin run gear wheel guess fish level money charge)
    # Only the players that get a round are made ready (fewer rounds than players: the first ones).
    local playing=" ${players[*]:0:rounds} "
    for who in spin run gear wheel guess fish level; do
        [[ $playing == *" $who "* ]] && play "${who}_prepare" --data-dir "$work/$who" "${launch[@]}"
    done
    if [[ $playing == *" level "* ]]; then
        level_round
        play level_check --data-dir "$work/level" "${launch[@]}"
    fi
    local worth=0 coins0=0 coins=0 diamonds=0 signed=0 out="$work/build_check.out"
    declare -A reward held
    if [[ $playing == *" shop "* ]]; then
        play shop_prepare --data-dir "$shop" "${launch[@]}"
        play shop_check --data-dir "$shop" "${launch[@]}"
        worth=$(($(value item.1 "$work/shop_check.out") * 100 + $(value item.2 "$work/shop_check.out")))
        coins0="$(value item.2 "$work/shop_check.out")"
    fi
    if [[ $playing == *" build "* ]]; then
        play build_prepare --data-dir "$build" "${launch[@]}"
        play build_check --data-dir "$build" "${launch[@]}"
        coins=$(($(value item.2 "$out") + $(value homes.paid.2 "$out")))
        diamonds=$(($(value item.1 "$out") + $(value homes.paid.1 "$out")))
    fi
    if [[ $playing == *" collect "* ]]; then
        play collect_prepare --data-dir "$collect" "${launch[@]}"
        play signin_table --data-dir "$collect" "${launch[@]}"
        for day in 1 2 3 4 5 6 7; do
            for item in "${goods[@]}"; do
                reward[$day.$item]="$(value "signin.reward.$day.$item" "$work/signin_table.out")"
            done
        done
        play collect_check --data-dir "$collect" "${launch[@]}"
        for item in "${goods[@]}"; do held[$item]="$(value "item.$item" "$work/collect_check.out")"; done
        signed="$(value saved.SaveHasLoginRewardIndex "$work/collect_check.out")"
    fi

    local shields0=0 orders=0
    if [[ $playing == *" money "* ]]; then
        play money_prepare --data-dir "$work/money" "${launch[@]}"
        play money_check --data-dir "$work/money" "${launch[@]}"
        shields0="$(value item.6 "$work/money_check.out")"
    fi
    local charge0=0 charged=0 cuts=0 m
    : >"$work/ledger"
    if [[ $playing == *" charge "* ]]; then
        play charge_prepare --data-dir "$work/charge" "${launch[@]}"
        play money_check --data-dir "$work/charge" "${launch[@]}"
        charge0="$(value item.6 "$work/money_check.out")"
    fi

    local round alive killed=0 built=0 cleared=0 bought=0 signins=0 online=0
    declare -A reached
    for round in $(seq 1 "$rounds"); do
        who=${players[$(((round - 1) % ${#players[@]}))]}
        case $who in
        shop)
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
        money)
            kill_round "$work/money" 2 "$work/money_spend.play" --seed "$round" "${launch[@]}"
            killed=$((killed + alive))
            play money_check --data-dir "$work/money" "${launch[@]}"
            local m="$work/money_check.out"
            orders="$(value pay.orders "$m")"
            if (($(value pay.open "$m") != 0 || $(value item.6 "$m") != shields0 + 5 * orders)); then
                echo "FAILED: kill $round (money): $orders orders made, $(value pay.open "$m") still open after a" \
                    "launch, and $(value item.6 "$m") shields held, not $((shields0 + 5 * orders))"
                exit 1
            fi
            ;;
        charge)
            # The game dies as the host takes the money, then the power goes at that moment.
            local fault=${disks[$(((round / ${#players[@]} + 2) % ${#disks[@]}))]} taken how before
            for how in die cut; do
                before=$(wc -l <"$work/ledger")
                printf '%s\n' "${to_hub[@]}" "payment ledger $work/ledger $how" "disk $fault" "print steps" \
                    "repeat 100000 $work/money_buy.play" >"$work/charge_spend.play"
                kill_round "$work/charge" 3 "$work/charge_spend.play" --seed "$round" "${launch[@]}"
                killed=$((killed + alive))
                play money_check --data-dir "$work/charge" "${launch[@]}"
                taken=$(wc -l <"$work/ledger")
                m="$work/money_check.out"
                if (($(value pay.open "$m") != 0 || $(value item.6 "$m") != charge0 + 5 * taken)); then
                    echo "FAILED: kill $round (charge, $how, disk $fault): the host took $taken payments," \
                        "$(value pay.open "$m") orders are still open after a launch, and $(value item.6 "$m")" \
                        "shields are held, not $((charge0 + 5 * taken))"
                    exit 1
                fi
                charged=$taken
                # The play ends at the first payment the host takes: one more line is one cut.
                if [[ $how == cut ]] && ((taken > before)); then cuts=$((cuts + 1)); fi
            done
            ;;
        build)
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
        collect)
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
        *)
            local folder="$work/$who" day=(--date "$(date -d "$day0 +$round days" +%Y-%m-%dT10:00)") since
            [[ $who == level ]] && level_round
            rm -rf "$work/copy" && cp -a "$folder" "$work/copy"
            # The kill falls anywhere in the rounds: within as long as the last replay took
            # from its opening to its end (a share of its time by the steps played).
            kill_round "$folder" "${window[$who]:-1}" "$work/$who.play" --seed "$round" "${day[@]}"
            killed=$((killed + alive))
            since=$(date +%s.%N)
            play "${who}_replay" --data-dir "$work/copy" --seed "$round" "${day[@]}"
            window[$who]=$(awk -v a="$since" -v b="$(date +%s.%N)" -v open="$(value steps "$work/${who}_replay.out" 1)" \
                -v end="$(value steps "$work/${who}_replay.out" 2)" 'BEGIN { printf "%.2f", (b - a) * (end - open) / end }')
            goods_lines "$work/${who}_replay.out" "$who" >"$work/$who.states"
            play "${who}_check" --data-dir "$folder" "${day[@]}"
            goods_lines "$work/${who}_check.out" "$who" >"$work/$who.held"
            local moment
            moment=$(held_moment "$who")
            if ((moment < 0)); then
                echo "FAILED: kill $round ($who): the save holds ${names[$who]}: $(cat "$work/$who.held")," \
                    "which no moment of the same game without the kill held:"
                cat "$work/$who.states"
                exit 1
            fi
            reached[$who]=$((${reached[$who]:-0} + moment))
            ;;
        esac
    done
    echo "kills: $rounds rounds ($killed while playing); the save opened each time and no payment lacked" \
        "its goods: shop $bought coins bought; build $built things built ($((cleared / 36)) times all homes);" \
        "collect $signins sign-ins and $online online steps; money $orders orders settled; charge $charged" \
        "payments taken as the game died, $cuts of them as the power went, each paid; moments reached by the" \
        "others:" \
        "$(for who in "${players[@]:3:7}"; do printf '%s %s; ' "$who" "${reached[$who]:-0}"; done)"
}

for part in "${parts[@]}"; do "$part"; done
