#!/bin/sh
# Runs a test program on a virtual X display with the X11 platform plugin.
# Exit code 77 tells ctest the test was skipped: no xvfb-run on this machine.
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run not found: skipped"
    exit 77
fi
program="$1"
shift
QT_QPA_PLATFORM=xcb exec xvfb-run -a -s "-screen 0 1280x1024x24" "$program" -platform xcb "$@"
