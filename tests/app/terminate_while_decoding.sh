#!/usr/bin/env bash
# SIGTERM ends the game while pictures from the update server are being decoded: the server
# offers twenty large pictures, and the game is told to stop once the first has arrived and
# the second is asked for.
#   terminate_while_decoding.sh RIPPLE_RUN [SECONDS]   (how long the end may take; 5)
set -euo pipefail
game=$1 limit=${2:-5}
work="$(mktemp -d)"
server="" game_pid="" display_pid=""
cleanup() {
    [[ -n $game_pid ]] && kill -KILL "$game_pid" 2>/dev/null
    [[ -n $server ]] && kill "$server" 2>/dev/null
    [[ -n $display_pid ]] && kill "$display_pid" 2>/dev/null
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "terminate_while_decoding: $*" >&2
    exit 1
}

openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj /CN=127.0.0.1 \
    -addext subjectAltName=IP:127.0.0.1 -keyout "$work/key.pem" -out "$work/cert.pem" 2>/dev/null
mkdir -p "$work/www/1" "$work/data"
# A picture of 4096 pixels a side in some 100 KB (rows of one colour compress to almost nothing),
# and a free port on the loopback address.
port=$(python3 - "$work/www/big.png" <<'EOF'
import socket, struct, sys, zlib
side = 4096
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
rows = (b"\0" + b"\x40\x80\xc0\xff" * side) * side
header = struct.pack(">IIBBBBB", side, side, 8, 6, 0, 0, 0)
png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
open(sys.argv[1], "wb").write(png)
probe = socket.socket()
probe.bind(("127.0.0.1", 0))
print(probe.getsockname()[1])
EOF
)
base="https://127.0.0.1:$port/"
{
    echo "<UpdateInfo><items>"
    for i in $(seq 1 20); do
        echo "<UpdateItem><fileName>pic$i</fileName><id>$((100 + i))</id><type>IMAGE</type>"
        echo "<url>${base}big.png</url><version>2</version></UpdateItem>"
    done
    echo "</items><version>1</version></UpdateInfo>"
} >"$work/www/1/updateConfig1.xml"

(cd "$work/www" && exec openssl s_server -accept "127.0.0.1:$port" -cert "$work/cert.pem" \
    -key "$work/key.pem" -WWW </dev/null >"$work/server.log" 2>&1) &
server=$!
for _ in $(seq 100); do
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
    sleep 0.1
done

# The game wants a display: a virtual one, on the first free number.
command -v Xvfb >/dev/null || fail "Xvfb is missing"
Xvfb -displayfd 3 -nolisten tcp 3>"$work/display" </dev/null >/dev/null 2>&1 &
display_pid=$!
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || fail "Xvfb did not start"

DISPLAY=":$(cat "$work/display")" SDL_VIDEODRIVER=x11 RIPPLE_CONFIG_SERVER="$base" \
    RIPPLE_CONFIG_CA="$work/cert.pem" "$game" --data-dir "$work/data" </dev/null >"$work/game.log" 2>&1 &
game_pid=$!
# The files come one at a time: once the second is asked for, the first is being decoded.
for _ in $(seq 600); do
    (($(grep -c "big.png" "$work/server.log" || true) >= 2)) && break
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended by itself: $(tail -5 "$work/game.log")"
    sleep 0.1
done
(($(grep -c "big.png" "$work/server.log" || true) >= 2)) || fail "the game fetched no pictures in 60 s"

kill -TERM "$game_pid"
for _ in $(seq $((limit * 10))); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$game_pid" 2>/dev/null && fail "still running $limit s after SIGTERM"
rc=0
wait "$game_pid" || rc=$?
game_pid=""
((rc == 0)) || fail "ended with $rc: $(tail -5 "$work/game.log")"
echo "terminate_while_decoding: ended within $limit s of SIGTERM while pictures were decoded"
