#!/usr/bin/env bash
# The program started a second time on the same display, as a file manager
# does when an account is opened while the program runs: the second start
# hands the account to the first and ends, and the first opens it in a
# window of its own and brings it forward; so too when the first start is
# slowed just before it listens, and for names that are not UTF-8. Runs on a display with a window manager
# (run-under-openbox.sh, which puts the platform options first).
#   second-start-test.sh [-platform xcb] <program> <account>
set -uo pipefail
if [ "${1:-}" = "-platform" ]; then
  shift 2
fi
program=$(realpath "$1")
sample=$2
work=$(mktemp -d)
first=
# Ends the first program, also when it runs under strace, which leaves the
# program it started running when it is killed itself.
endFirst() {
  local child
  for child in $(pgrep -P "$first"); do
    kill "$child" 2>/dev/null
  done
  kill "$first" 2>/dev/null
  wait "$first" 2>/dev/null
  first=
}
finish() {
  if [ -n "$first" ]; then
    endFirst
  fi
  rm -rf "$work"
}
trap finish EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A home and a run-time folder of the test's own: a program a person runs is
# never reached, and their preferences are never written.
mkdir -p "$work/home/.config" "$work/run" "$work/Mes comptes"
chmod 700 "$work/run"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=xcb
cp "$sample" "$work/Mes comptes/Courant.tvl"

. "$(dirname "$0")/road-test-helpers.sh"

windows() {
  xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*'
}

windowNames() {
  local window
  for window in $(windows); do
    windowName "$window"
  done
}

hasWindow() {
  windowNames | grep -ax "$1" >/dev/null
}

# The window named, or a sheet over it, has the focus.
activeWindowIs() {
  local active window
  active=$(xprop -root _NET_ACTIVE_WINDOW | grep -o '0x[0-9a-f]*')
  for window in $(windows); do
    [ "$(windowName "$window")" = "$1" ] || continue
    [ "$active" = "$window" ] && return 0
    xprop -id "$active" WM_TRANSIENT_FOR | grep "$window$" >/dev/null && return 0
  done
  return 1
}

# A program holds the name's lock, which a start takes before it listens.
holdsTheName() {
  local lock
  for lock in "$XDG_RUNTIME_DIR"/tarvelin-*.lock; do
    [ -e "$lock" ] && grep -q ":$(stat -c %i "$lock") " /proc/locks && return 0
  done
  return 1
}

# A program listens in the test's run-time folder: the system lists a
# listening socket by the path it was bound to (Qt binds in a folder made
# there, then moves the socket to the name), and a socket left by an ended
# program is a file only.
listensUnderTheName() {
  awk -v folder="$XDG_RUNTIME_DIR/" 'index($NF, folder) == 1 && $4 == "00010000"' /proc/net/unix | grep -q .
}

# How long a start that should end at once may take: far beyond what it
# needs, on a loaded machine too; one that runs on instead never ends.
startBound=60

"$program" >"$work/first.log" 2>&1 &
first=$!
within listensUnderTheName || { cat "$work/first.log"; fail "the first start does not wait for others"; }

# The register window of the account, as its title reads.
title="Courant.tvl — Tarvelin"

# From the account's folder, by a relative name, as a terminal would.
(cd "$work/Mes comptes" && timeout $startBound "$program" Courant.tvl) >"$work/second.log" 2>&1
status=$?
[ "$status" -eq 0 ] || { cat "$work/second.log"; fail "the second start did not end at once: status $status"; }
within hasWindow "$title" || { windowNames; fail "the first program did not open the account"; }
within activeWindowIs "$title" || { windowNames; fail "the account's window did not come forward"; }
[ "$(windowNames | grep -cx "$title")" -eq 1 ] || fail "the account opened more than once"

# A start naming nothing ends too, and opens nothing.
timeout $startBound "$program" >"$work/third.log" 2>&1
status=$?
[ "$status" -eq 0 ] || { cat "$work/third.log"; fail "a start without an account did not end at once: status $status"; }
sleep 0.5
[ "$(windowNames | grep -cx "$title")" -eq 1 ] || fail "a start without an account opened one"
kill -0 "$first" 2>/dev/null || { cat "$work/first.log"; fail "the first program ended"; }
endFirst

# A start held up for 8 s just as it listens, as on a loaded machine, and a
# second start while it is held: the second waits for it and hands its
# account over rather than run a second program that nobody can reach. The
# second starts once the first holds the name, however long the first took
# to get there; the test has the 8 s to see that the first does not listen
# yet (2.5 s were too few for the test's own commands on two cores at a
# load of 20), and the second never waits longer than they last, well
# within the 15 s a start waits for the holder of the name.
command -v strace >/dev/null || fail "strace is missing"
strace -f -o /dev/null -e trace=listen -e inject=listen:delay_enter=8000000 "$program" >"$work/slow.log" 2>&1 &
first=$!
within holdsTheName || { cat "$work/slow.log"; fail "the slow first start did not take the name"; }
! listensUnderTheName || fail "the slow first start listened before a second start could follow it"
(cd "$work/Mes comptes" && timeout $startBound "$program" Courant.tvl) >"$work/close.log" 2>&1
status=$?
[ "$status" -eq 0 ] || { cat "$work/close.log"; fail "the start close behind a slow one did not hand over: status $status"; }
within hasWindow "$title" || { windowNames; cat "$work/slow.log"; fail "the slow first program did not open the account"; }
timeout $startBound "$program" >"$work/after.log" 2>&1
status=$?
[ "$status" -eq 0 ] || { cat "$work/after.log"; fail "the slow first program is unreachable: status $status"; }
[ "$(windowNames | grep -cx "$title")" -eq 1 ] || fail "the account opened more than once"
kill -0 "$first" 2>/dev/null || { cat "$work/slow.log"; fail "the slow first program ended"; }
endFirst

# Names that are not UTF-8, as an old archive's, open from the command line
# and from a hand-over, each in a window of its own.
mkdir -p "$work/Archives"
cp "$sample" "$work/Archives/caf"$'\xe9'".tvl"
cp "$sample" "$work/Archives/d"$'\xe9'"p"$'\xf4'"t.tvl"
(cd "$work/Archives" && exec "$program" "caf"$'\xe9'".tvl") >"$work/archive.log" 2>&1 &
first=$!
within hasWindow "caf.*\.tvl — Tarvelin" || { windowNames; cat "$work/archive.log"; fail "a name that is not UTF-8 did not open"; }
(cd "$work/Archives" && timeout $startBound "$program" "d"$'\xe9'"p"$'\xf4'"t.tvl") >"$work/handed.log" 2>&1
status=$?
[ "$status" -eq 0 ] || { cat "$work/handed.log"; fail "a name that is not UTF-8 was not handed over: status $status"; }
within hasWindow "d.*p.*t\.tvl — Tarvelin" || { windowNames; cat "$work/archive.log"; fail "a name that is not UTF-8 handed over did not open"; }
echo "second starts handed over"
