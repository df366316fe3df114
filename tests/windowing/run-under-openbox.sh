#!/bin/sh
# Runs a test program on a virtual X display managed by openbox, so that
# placement, stacking, window boxes and the window manager's own move events
# are those a person's desktop gives. Exit code 77 tells ctest the test was
# skipped: no virtual X server or no openbox on this machine. With
# --without-manager first, the program runs on a bare display, as on a
# desktop whose window manager is not running.
manager_wanted=yes
if [ "$1" = "--without-manager" ]; then
    manager_wanted=no
    shift
fi
if [ "$1" != "--on-display" ]; then
    for tool in xvfb-run openbox xprop; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "$tool not found: skipped"
            exit 77
        fi
    done
    if [ "$manager_wanted" = no ]; then
        exec xvfb-run -a -s "-screen 0 1024x768x24" env QT_QPA_PLATFORM=xcb "$@" -platform xcb
    fi
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" --on-display "$@"
fi
shift
started=$(mktemp -d)
openbox --sm-disable --startup "touch $started/ready" &
manager=$!
# Waits at most ten seconds for the window manager to take the screen.
tries=0
while [ ! -e "$started/ready" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 200 ] || ! kill -0 "$manager" 2>/dev/null; then
        echo "openbox did not start"
        kill "$manager" 2>/dev/null
        rm -rf "$started"
        exit 1
    fi
    sleep 0.05
done
program="$1"
shift
QT_QPA_PLATFORM=xcb "$program" -platform xcb "$@"
status=$?
kill "$manager" 2>/dev/null
wait "$manager" 2>/dev/null
rm -rf "$started"
exit "$status"
