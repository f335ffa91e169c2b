#!/usr/bin/env bash
# Runs a command on an X screen of its own, WIDTHxHEIGHT pixels: a private
# Xvfb on a display number the server picks itself (-displayfd), so that it
# never takes the display of another server running on the machine.
# Usage: run-on-screen.sh 1024x768 command [arguments...]
set -uo pipefail
size=$1
shift
ready=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$ready" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$ready"' EXIT
# The server writes its display number once it takes clients; on a busy
# machine that may take many seconds, so the wait ends on that or on the
# server's exit, never on a count.
while [ ! -s "$ready" ] && kill -0 "$server" 2>/dev/null; do
    sleep 0.05
done
display=$(head -n 1 "$ready")
if [ -z "$display" ]; then
    echo "run-on-screen: Xvfb did not start" >&2
    exit 1
fi
DISPLAY=":$display" "$@"
