#!/usr/bin/env bash
# Plays every replay (tests/replays/*.play) through the scripted player, each on
# a fresh save, and compares the state at each of its `checkpoint` lines with
# what NAME.expect keeps in the tree: a change that alters what a replay does
# fails here, and names the parts that differ (the step count, a top object, a
# run or game value).
#
# A replay's "#: ARGUMENTS" line gives its drive arguments. With
# RIPPLE_REPLAYS=record the .expect files are written afresh from this build;
# look at what changed before keeping them. Names after the player's path
# (for example `hub_run`) pick those replays only.
set -uo pipefail
drive="$1"
shift
dir="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/ripple-replays.XXXXXX")"
trap 'rm -rf "$work"' EXIT

# compare EXPECTED GOT: one line for each part that differs, by checkpoint.
compare() {
    awk '
        function key(line, words) {
            split(line, words, " ")
            if (words[1] == "checkpoint") { current = words[2]; return "" }
            if (words[1] == "steps") return current SUBSEP "steps"
            return current SUBSEP words[1] " " words[2]
        }
        function value(line, words, n, i, v) {
            n = split(line, words, " ")
            if (words[1] == "checkpoint") return words[3]
            if (words[1] == "steps") return words[2]
            v = ""
            for (i = 3; i <= n; i++) v = v (i > 3 ? " " : "") words[i]
            return v
        }
        {
            sub(/^  /, "")
            k = key($0)
            if (k == "") {
                k = current SUBSEP "hash"
                if (FILENAME == ARGV[1]) { order[++points] = current; seenExpected[current] = 1 }
                else seenGot[current] = 1
            }
            if (FILENAME == ARGV[1]) { expected[k] = value($0); if (!(k in rank)) { rank[k] = ++keys; byRank[keys] = k } }
            else { got[k] = value($0); if (!(k in rank)) { rank[k] = ++keys; byRank[keys] = k } }
        }
        END {
            for (i = 1; i <= keys; i++) {
                k = byRank[i]
                split(k, pieces, SUBSEP)
                point = pieces[1]; what = pieces[2]
                if (!(point in seenGot)) { if (!(point in missing)) print "checkpoint " point ": not reached"; missing[point] = 1; continue }
                if (!(point in seenExpected)) { if (!(point in extra)) print "checkpoint " point ": not kept (record it)"; extra[point] = 1; continue }
                e = (k in expected) ? expected[k] : "(none)"
                g = (k in got) ? got[k] : "(none)"
                if (e != g) print "checkpoint " point ", " what ": " e " -> " g
            }
        }' "$1" "$2"
}

failed=0
count=0
# Each replay plays twice: as it stands, and with the save written and read back
# from its file after every command (--reload-save), as a launch reads it. Both
# must reach the same checkpoints; a value the file does not give back fails the
# second. Recording takes the first only.
for play in "$dir"/*.play; do
    name="$(basename "$play" .play)"
    if (($#)) && [[ ! " $* " =~ " $name " ]]; then continue; fi
    read -ra args < <(sed -n 's/^#: *//p' "$play" | head -n 1)
    for reload in "" --reload-save; do
        if [[ -n "$reload" && "${RIPPLE_REPLAYS:-}" == record ]]; then continue; fi
        label="$name${reload:+ (saved and reloaded after each command)}"
        out="$work/$name${reload:+.reload}"
        count=$((count + 1))
        if ! SDL_VIDEODRIVER=offscreen "$drive" "${args[@]}" $reload "$play" >"$out.out" 2>"$out.err"; then
            echo "FAILED $label: the replay did not play through"
            cat "$out.err"
            failed=$((failed + 1))
            continue
        fi
        grep -E '^(checkpoint |  (steps|object|part) )' "$out.out" >"$out.got"
        if [[ "${RIPPLE_REPLAYS:-}" == record ]]; then
            cp "$out.got" "$dir/$name.expect"
            echo "recorded $name: $(grep -c '^checkpoint ' "$dir/$name.expect") checkpoints"
            continue
        fi
        if [[ ! -f "$dir/$name.expect" ]]; then
            echo "FAILED $label: no $name.expect (run with RIPPLE_REPLAYS=record)"
            failed=$((failed + 1))
            continue
        fi
        differences="$(compare "$dir/$name.expect" "$out.got")"
        if [[ -n "$differences" ]]; then
            echo "FAILED $label: the state differs from $name.expect"
            echo "$differences"
            failed=$((failed + 1))
        fi
    done
done
echo "replays: $((count - failed)) of $count passed"
if ((failed)); then
    echo "A change meant to alter what the game does records the replays again:"
    echo "  RIPPLE_REPLAYS=record $0 $drive"
fi
((failed == 0))
