#!/usr/bin/env bash
# An edit made in the editing host plays in a run: the first piece of level 1 gets a moved
# obstacle, reordered schemes and a new coin line, and the real game runs over it.
#   edit_plays.sh ROADEDIT RIPPLE_DRIVE CONTENT_DIR
set -euo pipefail
roadedit=$1 drive=$2 content=$3
here="$(cd "$(dirname "$0")" && pwd)"
# The package as built (hard links: assets may not lead out of the package), beside it, with
# the one edited piece in place of its own.
work="$(dirname "$content")/roadedit_plays"
rm -rf "$work"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work"
cp -al "$content" "$work/content"
rm "$work/content/Segments/Road_1_1.bytes"
# Refused with a message, never an abort: a coin count past any line, a position that is not a
# number, and a piece that cannot be put in place (a folder stands where it goes).
refused() {  # refused EXPECTED-MESSAGE ARGS... (on the piece $piece names, else the first)
    local expected="$1" rc=0
    shift
    # A write that blocks (on a FIFO) ends in time, as a failure.
    timeout 120 "$roadedit" --content "$content" "$content/Segments/${piece:-Road_1_1}.bytes" "$@" \
        2>"$work/refused.err" || rc=$?
    if ((rc != 1)) || ! grep -q -- "$expected" "$work/refused.err"; then
        echo "roadedit $* ended with $rc: $(cat "$work/refused.err")" >&2
        exit 1
    fi
}
refused "coins, not 2000000000" lay-coins 0 2000000000 "0,0,24;0,0,40"
refused "finite" lay-coins 0 8 "0,0,24;nan,0,40"
refused "finite" move-obstacle 0 0 inf,0,70
mkdir -p "$work/folder.bytes"
refused "cannot be written" renumber-scheme 2 0 -o "$work/folder.bytes"
# Nothing but a regular file is replaced, by the piece or by the picture: a FIFO and a link stay
# as they stand, and so does the file the link leads to.
mkfifo "$work/fifo.bytes"
echo mine >"$work/linked"
ln -s "$work/linked" "$work/link.bytes"
for target in fifo link; do
    refused "not a regular file" renumber-scheme 2 0 -o "$work/$target.bytes"
    refused "not a regular file" --shot "$work/$target.bytes"
done
[[ -p "$work/fifo.bytes" && -L "$work/link.bytes" && "$(cat "$work/linked")" == mine ]] || {
    echo "roadedit -o replaced what stood at its target" >&2
    exit 1
}
# Distance marks closer than a tenth of a unit are refused, not drawn by the million.
for spacing in 0.0001 0 -5 nan word; do refused "spacing of at least" --marks "$spacing"; done
"$roadedit" --content "$content" "$content/Segments/Road_1_1.bytes" \
    move-obstacle 0 0 1.5,0,70 renumber-scheme 2 0 lay-coins 0 8 "0,0,24;3,0,32;0,0,40" \
    -o "$work/content/Segments/Road_1_1.bytes"
cmp -s "$content/Segments/Road_1_1.bytes" "$work/content/Segments/Road_1_1.bytes" && {
    echo "the edit changed nothing" >&2
    exit 1
}
RIPPLE_CONTENT="$work/content" SDL_VIDEODRIVER=offscreen "$drive" --scene 3 --level 1 --seed 1 "$here/edited_piece.play"
# The group buttons: the same piece gets a coin line, an obstacle container, an enemy formation
# and an enemy from the editor's buttons; the saved piece reads back as saved, and the game runs it.
refused "no group button" press 0 CreateNothing
refused "no obstacle scheme" press 9 CreateCoinSpline
"$roadedit" --content "$content" "$content/Segments/Road_1_1.bytes" \
    press 0 CreateCoinSpline press 0 CreateObstacleContainer press 0 CreateEnemyContainer press 0 CreateEnemy \
    -o "$work/content/Segments/Road_1_1.bytes"
"$roadedit" --check --content "$content" "$work/content/Segments/Road_1_1.bytes"
RIPPLE_CONTENT="$work/content" SDL_VIDEODRIVER=offscreen "$drive" --scene 3 --level 1 --seed 1 "$here/edited_piece.play"
# The chain aids: the popping crabs of the fourteenth piece fill their steps, tune another obstacle
# of their scheme, and the saved piece still offers the crabs' clips.
refused "no chain aid" chain 0 3 Nothing
refused "lays" chain 0 999 CheckMultAnim
"$roadedit" --content "$content" "$content/Segments/Road_1_14.bytes" \
    chain 0 3 AddMultiAnimListObj chain 0 3 AddMultiAnimListAnim chain 0 3 CheckMultAnim chain-try 0 3 0 \
    -o "$work/content/Segments/Road_1_14.bytes"
"$roadedit" --check --content "$content" "$work/content/Segments/Road_1_14.bytes"
"$roadedit" --content "$content" "$work/content/Segments/Road_1_14.bytes" chain-clips 0 3 0 >"$work/clips.txt"
[[ "$(head -1 "$work/clips.txt")" == 空 ]] && grep -qx pop "$work/clips.txt" || {
    echo "the crabs' step offers $(tr '\n' ' ' <"$work/clips.txt")" >&2
    exit 1
}
RIPPLE_CONTENT="$work/content" SDL_VIDEODRIVER=offscreen "$drive" --scene 3 --level 1 --seed 2 "$here/edited_piece.play"
# A road model built from the edited fourteenth piece comes down to its start marker, and the editor
# is on again.
"$roadedit" --content "$content" "$work/content/Segments/Road_1_14.bytes" model-teardown >"$work/model.txt"
grep -q "^built: .*model.*Point_A.*障碍方案1" "$work/model.txt" && grep -qx "left: Road_1_14, start" "$work/model.txt" &&
    grep -qx "editor: on" "$work/model.txt" || {
    echo "the road model came down to: $(cat "$work/model.txt")" >&2
    exit 1
}
# The light-map baking tool lays the fourteenth piece as a static model, a chunk object for each of
# its chunks on each track, with the editable chunks put away; saved, the piece reads back as it was.
"$roadedit" --content "$content" "$content/Segments/Road_1_14.bytes" bake-model -o "$work/baked.bytes" \
    >"$work/baked.txt"
grep -q "^model track1: chunk1 chunk2" "$work/baked.txt" && grep -qx "chunks: off" "$work/baked.txt" &&
    grep -qx "left: " "$work/baked.txt" && "$roadedit" --check --content "$content" "$work/baked.bytes" || {
    echo "the baking model came out as: $(cat "$work/baked.txt")" >&2
    exit 1
}
# The fourteenth piece's pelican gets a clip more at the start of its broken line and loses its last;
# the saved piece reads back as saved.
piece=Road_1_14
refused "no broken line" line-clip-add 0 3 0
refused "there is none at 99" line-clip-remove 0 2 99
refused "three whole numbers" line-clip-add 0 2 first
"$roadedit" --content "$content" "$content/Segments/Road_1_14.bytes" line-clip-add 0 2 0 line-clip-add 0 2 1 \
    line-clip-remove 0 2 1 -o "$work/line.bytes"
"$roadedit" --check --content "$content" "$work/line.bytes"
# A walking crab of the thirteenth piece starts by keyframe; the saved piece reads back as saved, and
# the run goes over it.
piece=Road_1_13
refused "moves neither" keyframe 1 0 0.25,20
refused "finite" keyframe 1 5 nan,20
"$roadedit" --content "$content" "$content/Segments/Road_1_13.bytes" keyframe 1 5 0.25,20 \
    -o "$work/content/Segments/Road_1_13.bytes" --shot "$work/keyframe.png"
[[ -s "$work/keyframe.png" ]] || {
    echo "the view with the crab's keyframe marks was not drawn" >&2
    exit 1
}
"$roadedit" --check --content "$content" "$work/content/Segments/Road_1_13.bytes"
# The path of a road object built from the saved third piece is remade from a curve along its track:
# one node per whole unit of the curve's time, named in order; a curve too short for two is refused.
piece=Road_1_3
refused "two nodes" spline-nodes 1.5
"$roadedit" --content "$content" "$content/Segments/Road_1_3.bytes" spline-nodes 4 >"$work/nodes.txt"
[[ "$(cut -d' ' -f1 "$work/nodes.txt" | tr '\n' ' ')" == "point1 point2 point3 point4 " ]] || {
    echo "the remade path holds: $(tr '\n' ' ' <"$work/nodes.txt")" >&2
    exit 1
}
# A fish award map edited with the award phase manager's buttons: the shoal gains a group close
# ahead of the ship with the species of its second; the saved map reads back with it, drawn in the
# view, and the fishing run's shoal phase loads it. A place or gap that is no number, a group to copy
# that the map lacks, and a save of no groups are refused.
awards=(--award-map data/fishAward/shoal --content "$work/content")
award_refused() {  # award_refused EXPECTED-MESSAGE EDITS...
    local expected="$1" rc=0
    shift
    "$roadedit" "${awards[@]}" "$@" 2>"$work/refused.err" || rc=$?
    if ((rc != 1)) || ! grep -q -- "$expected" "$work/refused.err"; then
        echo "roadedit ${awards[*]} $* ended with $rc: $(cat "$work/refused.err")" >&2
        exit 1
    fi
}
award_refused "finite numbers" award-load award-add 0,0,nan 0
award_refused "finite numbers" award-load award-add 0,0,12 -1
award_refused "not 100" award-load award-add 0,0,12 0 99
award_refused "no group" award-save
"$roadedit" "${awards[@]}" award-load award-add 0,0,12 0 1 award-save
cmp -s "$content/data/fishAward/shoal.xml" "$work/content/data/fishAward/shoal.xml" && {
    echo "the saved award map is the map as built" >&2
    exit 1
}
"$roadedit" "${awards[@]}" award-load award-list --shot "$work/award.png" >"$work/award.txt"
[[ "$(wc -l <"$work/award.txt")" == 11 && "$(tail -1 "$work/award.txt")" == "10 0 0,0,12 1" && -s "$work/award.png" ]] || {
    echo "the saved award map holds: $(tr '\n' ';' <"$work/award.txt")" >&2
    exit 1
}
RIPPLE_CONTENT="$work/content" SDL_VIDEODRIVER=offscreen "$drive" --seed 3 "$here/edited_award_map.play"
# A piece's template with spawn points: its hand-placed rocks and mover become placements and are
# saved so; opened again, the other button lays rocks of the pool's kind back where they stood.
cp "$here/rock_spawns.xml" "$work/content/templates/Build/rock_spawns.xml"
spawns=(--content "$work/content" --template Build/rock_spawns)
refused_template() {  # refused_template EXPECTED-MESSAGE EDIT...
    local expected="$1" rc=0
    shift
    "$roadedit" "${spawns[@]}" "$@" 2>"$work/refused.err" >/dev/null || rc=$?
    if ((rc != 1)) || ! grep -q -- "$expected" "$work/refused.err"; then
        echo "roadedit --template $* ended with $rc: $(cat "$work/refused.err")" >&2
        exit 1
    fi
}
"$roadedit" "${spawns[@]}" --shot "$work/spawns.png"
[[ -s "$work/spawns.png" ]] || {
    echo "the view with the mover's path was not drawn" >&2
    exit 1
}
refused_template "no spawn point" spawn-take ""
refused_template "has no object" spawn-make Rocks/left/nothing
"$roadedit" "${spawns[@]}" spawn-take Rocks spawn-take Movers -o "$work/content/templates/Build/rock_spawns.xml" \
    >"$work/taken.txt"
[[ "$(tr '\n' ' ' <"$work/taken.txt")" == "placement -2,0,4 placement 2,0,8 placement 0,0,12 " ]] &&
    ! grep -q "<Object name=\"left\"" "$work/content/templates/Build/rock_spawns.xml" &&
    grep -q "<Speed>5</Speed>" "$work/content/templates/Build/rock_spawns.xml" || {
    echo "the spawn points took: $(tr '\n' ' ' <"$work/taken.txt")" >&2
    exit 1
}
"$roadedit" "${spawns[@]}" spawn-make Rocks spawn-make Rocks >"$work/made.txt"
[[ "$(grep -c '^child RockTall(Clone)' "$work/made.txt")" == 4 ]] && grep -qx "child RockTall(Clone) 2,0,8" "$work/made.txt" || {
    echo "the spawn point laid: $(tr '\n' ' ' <"$work/made.txt")" >&2
    exit 1
}
