#!/bin/sh
# Times the program on a virtual X display under openbox (see bench/README.md):
#   bench/real_window/run.sh BUILD [--vs OTHER_TARVELIN] [--operations N]... [--runs R] [--cpus 0,1] [--quick]
# BUILD is a build folder holding app/tarvelin and the tool's programs.
set -eu
# Exit code 77: no virtual X server or no openbox on this machine.
if [ "${1:-}" != "--on-display" ]; then
    for tool in xvfb-run openbox; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "$tool not found: skipped"
            exit 77
        fi
    done
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -nocursor" "$0" --on-display "$@"
fi
shift
build=$(cd "$1" && pwd)
shift
started=$(mktemp -d)
openbox --sm-disable --startup "touch $started/ready" &
manager=$!
trap 'kill $manager 2>/dev/null; rm -rf "$started"' EXIT
tries=0
while [ ! -e "$started/ready" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 200 ]; then
        echo "openbox did not start" >&2
        exit 1
    fi
    sleep 0.05
done
"$build/bench/tarvelin_real_window" --program "$build/app/tarvelin" --bare "$build/bench/tarvelin_bare_window" \
    --account "$build/bench/tarvelin_bench_account" "$@"
