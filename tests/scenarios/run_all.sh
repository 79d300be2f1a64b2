#!/usr/bin/env bash
# Runs every scenario (tests/scenarios/*.play) through the scripted player,
# each on a fresh save, and reports them as one test.
#
# A scenario may begin with lines "#: ARGUMENTS": each is one run of it with
# those drive arguments (so a file can run on several seeds). "--fixture"
# stands for the test road (see make_fixture.sh). Lines "#same: ARGUMENTS"
# are runs too, and all of them must print the same `hash=` lines. With
# RIPPLE_SCENARIOS=short (the sanitizer build, where a game minute costs many)
# a file's several "#:" runs shrink to its first, and its "#release: ARGUMENTS"
# runs (a long form) are left out; elsewhere they run as "#:" ones. Names after the player's path
# (for example `run_moves`) pick those scenarios only. Files run side by side,
# RIPPLE_SCENARIO_JOBS at a time (default: half the cores).
set -uo pipefail
drive="$1"
shift
picked=("$@")
dir="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/ripple-scenarios.XXXXXX")"
trap 'rm -rf "$work"' EXIT
cores="$(nproc)"
parallel="${RIPPLE_SCENARIO_JOBS:-$(((cores + 1) / 2))}"

# The test road is made once, before any file needs it.
fixture=""
if grep -q -- '--fixture' "$dir"/*.play; then
    fixture="$("$dir/make_fixture.sh" "$(dirname "$drive")" "$work")" || {
        echo "the test road could not be made"
        exit 1
    }
fi

# run OUT PLAY ARGS...: one run of PLAY, its output in OUT.out and OUT.err.
run() {
    local out="$1" play="$2"
    shift 2
    local args=()
    for arg in "$@"; do
        if [[ "$arg" == "--fixture" ]]; then
            args+=(--content "$fixture")
        else
            args+=("$arg")
        fi
    done
    SDL_VIDEODRIVER=offscreen "$drive" "${args[@]}" "$play" >"$out.out" 2>"$out.err"
}

# One file's runs; writes "passed N" and "failed N" lines and the failures' logs
# to its report.
scenario() {
    local play="$1" report="$2" base
    base="$work/$(basename "$play" .play)"
    local passed=0 failed=0 i=0
    local runs same
    local short=""
    [[ "${RIPPLE_SCENARIOS:-}" == short ]] && short=1
    mapfile -t runs < <(sed -n 's/^#: *//p' "$play")
    mapfile -t same < <(sed -n 's/^#same: *//p' "$play")
    local long=()
    mapfile -t long < <(sed -n 's/^#release: *//p' "$play")
    ((${#runs[@]} + ${#same[@]} + ${#long[@]})) || runs=("")
    if [[ -n "$short" && ${#runs[@]} -gt 1 ]]; then runs=("${runs[0]}"); fi
    [[ -z "$short" ]] && runs+=("${long[@]}")
    {
        for line in "${runs[@]}"; do
            read -ra words <<<"$line"
            i=$((i + 1))
            if run "$base.$i" "$play" "${words[@]}"; then
                passed=$((passed + 1))
            else
                failed=$((failed + 1))
                echo "FAILED $(basename "$play") ${line}:"
                cat "$base.$i.err"
            fi
        done
        local first=""
        for line in "${same[@]}"; do
            read -ra words <<<"$line"
            i=$((i + 1))
            if ! run "$base.$i" "$play" "${words[@]}"; then
                failed=$((failed + 1))
                echo "FAILED $(basename "$play") ${line}:"
                cat "$base.$i.err"
                continue
            fi
            local hashes
            hashes="$(grep '^hash=' "$base.$i.out" | tr '\n' ' ')"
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
        echo "passed $passed"
        echo "failed $failed"
    } >"$report"
}

reports=()
for play in "$dir"/*.play; do
    [[ -e "$play" ]] || continue
    if ((${#picked[@]})) && [[ ! " ${picked[*]} " == *" $(basename "$play" .play) "* ]]; then continue; fi
    while (($(jobs -rp | wc -l) >= parallel)); do wait -n; done
    report="$work/$(basename "$play" .play).report"
    reports+=("$report")
    scenario "$play" "$report" &
done
wait

passed=0 failed=0
for report in "${reports[@]}"; do
    grep -v '^passed [0-9]*$\|^failed [0-9]*$' "$report"
    p="$(sed -n 's/^passed //p' "$report")" f="$(sed -n 's/^failed //p' "$report")"
    if [[ -z "$p" || -z "$f" ]]; then  # the file's runs broke off
        echo "FAILED $(basename "$report" .report): no report"
        f=1 p=0
    fi
    passed=$((passed + p))
    failed=$((failed + f))
done
echo "scenarios: $passed passed, $failed failed"
((failed == 0))
