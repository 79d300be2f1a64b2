#!/usr/bin/env bash
# Runs every scenario (tests/scenarios/*.play) through the scripted player,
# each on a fresh save, and reports them as one test.
#
# A scenario may begin with lines "#: ARGUMENTS": each is one run of it with
# those drive arguments (so a file can run on several seeds). "--fixture"
# stands for the test road (see make_fixture.sh). Lines "#same: ARGUMENTS"
# are runs too, and all of them must print the same `hash=` lines. With
# RIPPLE_SCENARIOS=short (the sanitizer build, where a game minute costs many)
# a file's several "#:" runs shrink to its first. Names after the player's path
# (for example `run_moves`) pick those scenarios only.
set -uo pipefail
drive="$1"
shift
picked=("$@")
dir="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/ripple-scenarios.XXXXXX")"
trap 'rm -rf "$work"' EXIT
fixture=""
passed=0 failed=0

run() {
    local play="$1"
    shift
    local args=()
    for arg in "$@"; do
        if [[ "$arg" == "--fixture" ]]; then
            if [[ -z "$fixture" ]]; then
                fixture="$("$dir/make_fixture.sh" "$(dirname "$drive")" "$work")" || return 1
            fi
            args+=(--content "$fixture")
        else
            args+=("$arg")
        fi
    done
    SDL_VIDEODRIVER=offscreen "$drive" "${args[@]}" "$play" >"$work/out" 2>"$work/err"
}

for play in "$dir"/*.play; do
    [[ -e "$play" ]] || continue
    if ((${#picked[@]})) && [[ ! " ${picked[*]} " == *" $(basename "$play" .play) "* ]]; then continue; fi
    mapfile -t runs < <(sed -n 's/^#: *//p' "$play")
    mapfile -t same < <(sed -n 's/^#same: *//p' "$play")
    ((${#runs[@]} + ${#same[@]})) || runs=("")
    if [[ "${RIPPLE_SCENARIOS:-}" == short && ${#runs[@]} -gt 1 ]]; then runs=("${runs[0]}"); fi
    for line in "${runs[@]}"; do
        read -ra words <<<"$line"
        if run "$play" "${words[@]}"; then
            passed=$((passed + 1))
        else
            failed=$((failed + 1))
            echo "FAILED $(basename "$play") ${line}:"
            cat "$work/err"
        fi
    done
    first=""
    for line in "${same[@]}"; do
        read -ra words <<<"$line"
        if ! run "$play" "${words[@]}"; then
            failed=$((failed + 1))
            echo "FAILED $(basename "$play") ${line}:"
            cat "$work/err"
            continue
        fi
        hashes="$(grep '^hash=' "$work/out" | tr '\n' ' ')"
        if [[ -z "$hashes" ]]; then
            failed=$((failed + 1))
            echo "FAILED $(basename "$play") ${line}: it printed no hash"
        elif [[ -z "$first" ]]; then
            first="$hashes"
            passed=$((passed + 1))
        elif [[ "$hashes" == "$first" ]]; then
            passed=$((passed + 1))
        else
            failed=$((failed + 1))
            echo "FAILED $(basename "$play") ${line}: $hashes differs from the first run's $first"
        fi
    done
done
echo "scenarios: $passed passed, $failed failed"
((failed == 0))
