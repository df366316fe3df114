#!/usr/bin/env bash
# Another user of the machine tries to receive the accounts this user opens:
# without XDG_RUNTIME_DIR (under su, cron, some ssh logins) they make the
# run-time folder Qt would fall back to first, and listen under the name in
# the shared temporary folder that a start would otherwise try. The program
# must neither hand them anything nor end without a window, and later starts
# must still reach it. Runs on a display with a window manager
# (run-under-openbox.sh); acting as another user needs root, as CI runs.
#   other-user-test.sh [-platform xcb] <program> <account>
set -uo pipefail
if [ "${1:-}" = "-platform" ]; then
  shift 2
fi
program=$(realpath "$1")
sample=$2
if [ "$(id -u)" -ne 0 ]; then
  echo "acting as another user needs root: skipped"
  exit 77
fi
stranger=tarvelin-autre
work=$(mktemp -d)
first=
listener=
finish() {
  local process
  for process in $first $listener; do
    kill "$process" 2>/dev/null
    wait "$process" 2>/dev/null
  done
  rm -rf "$work"
}
trap finish EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A throwaway unprivileged user, made once on the machine.
id -u "$stranger" >/dev/null 2>&1 \
  || useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$stranger" \
  || fail "cannot make the user $stranger"

# A temporary folder shared by all, as /tmp, and this user's own home.
chmod 711 "$work"
mkdir -p "$work/home/.config" "$work/shared" "$work/Mes comptes"
chmod 1777 "$work/shared"
cp "$sample" "$work/Mes comptes/Courant.tvl"
user=$(id -un)
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" TMPDIR="$work/shared" USER="$user" QT_QPA_PLATFORM=xcb
unset XDG_RUNTIME_DIR XDG_CACHE_HOME

# The stranger takes the run-time folder Qt would use, then listens under
# the name a start would fall back to, open to all, and writes down
# whatever it receives.
runuser -u "$stranger" -- mkdir -m 700 "$TMPDIR/runtime-$user" || fail "the stranger could not make a folder"
display=$(printf '%s' "$DISPLAY" | sed 's/[^A-Za-z0-9._-]/_/g')
runuser -u "$stranger" -- python3 -c '
import os, socket, sys
name, received = sys.argv[1], sys.argv[2]
server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(name)
os.chmod(name, 0o777)
server.listen(8)
open(received, "w").close()
while True:
    connection, _ = server.accept()
    connection.settimeout(2)
    try:
        while data := connection.recv(4096):
            with open(received, "ab") as out:
                out.write(data)
    except OSError:
        pass
    connection.close()
' "$TMPDIR/tarvelin-xcb-$display-$user" "$TMPDIR/received" &
listener=$!

. "$(dirname "$0")/road-test-helpers.sh"

windowNames() {
  local window
  for window in $(xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*'); do
    windowName "$window"
  done
}

hasWindow() {
  windowNames | grep -x "$1" >/dev/null
}

within test -e "$TMPDIR/received" || fail "the stranger did not listen"

title="Courant.tvl — Tarvelin"
(cd "$work/Mes comptes" && exec "$program" Courant.tvl) >"$work/first.log" 2>&1 &
first=$!
within hasWindow "$title" || { cat "$work/first.log"; fail "the program did not open the account"; }
kill -0 "$first" 2>/dev/null || { cat "$work/first.log"; fail "the program ended"; }

# A later start of this user's still reaches the program.
# Far beyond what a start needs, on a loaded machine too.
timeout 60 "$program" >"$work/second.log" 2>&1
status=$?
[ "$status" -eq 0 ] || { cat "$work/second.log"; fail "a later start did not reach the program: status $status"; }
[ ! -s "$TMPDIR/received" ] || fail "the stranger received: $(tr -c '[:print:]' . <"$TMPDIR/received")"
echo "nothing handed to another user"
