#!/usr/bin/env bash
# Runs a command on an X screen of its own, WIDTHxHEIGHT pixels: a private
# Xvfb on a display number the server picks itself (-displayfd), so that it
# never takes the display of another server running on the machine. With
# --window-manager, that program manages the screen's windows while the
# command runs (the tests' own, which frames them and keeps a panel).
# Usage: run-on-screen.sh [--window-manager PROGRAM] 1024x768 command [arguments...]
set -uo pipefail
manager=
if [ "${1:-}" = --window-manager ]; then
    manager=$2
    shift 2
fi
size=$1
shift
ready=$(mktemp)
managerReady=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$ready" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$ready" "$managerReady"' EXIT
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
if [ -n "$manager" ]; then
    # The manager says "ready" once it manages the screen; it ends with the
    # server.
    DISPLAY=":$display" "$manager" >"$managerReady" &
    wm=$!
    while [ ! -s "$managerReady" ] && kill -0 "$wm" 2>/dev/null; do
        sleep 0.05
    done
    if [ ! -s "$managerReady" ]; then
        echo "run-on-screen: the window manager did not start" >&2
        exit 1
    fi
fi
DISPLAY=":$display" "$@"
