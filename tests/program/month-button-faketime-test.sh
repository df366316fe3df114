#!/usr/bin/env bash
# The real program started on 3 January by faketime, on an account whose
# automatic operations were last written in November: OK to the question
# writes December and January; then, by keys alone, "Saisie",
# "Aujourd'hui", Tab to the month button and Entrée must write nothing
# more. Runs on a display with a window manager (run-under-openbox.sh).
#   month-button-faketime-test.sh [-platform xcb] <program> <account>
set -uo pipefail
if [ "${1:-}" = "-platform" ]; then
  shift 2
fi
program=$(realpath "$1")
sample=$2
for tool in faketime xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool not found: skipped"
    exit 77
  fi
done
work=$(mktemp -d)
running=
finish() {
  if [ -n "$running" ]; then
    kill "$running" 2>/dev/null
    wait "$running" 2>/dev/null
  fi
  rm -rf "$work"
}
trap finish EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "keys with: $(windowName "$(activeWindow)")" >&2
  for window in $(windows); do
    echo "window: $(windowName "$window")" >&2
  done
  cat "$work/program.log" >&2 2>/dev/null
  exit 1
}

# A home and a run-time folder of the test's own.
mkdir -p "$work/home/.config" "$work/run"
chmod 700 "$work/run"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=xcb

# The sample's last month written, February 2024, moved back to November
# 2023; its lines end as a Windows editor ends them.
account="$work/Courant.tvl"
sed 's/^202402\(\r\?\)$/202311\1/' "$sample" >"$account"
grep -q '^202311' "$account" || fail "the sample holds no month key to move back"

. "$(dirname "$0")/road-test-helpers.sh"

windows() {
  xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*'
}

activeWindow() {
  xprop -root _NET_ACTIVE_WINDOW | grep -o '0x[0-9a-f]*'
}

# The window whose title matches the pattern.
windowNamed() {
  local window
  for window in $(windows); do
    windowName "$window" | grep -Eqx "$1" && echo "$window" && return 0
  done
  return 1
}

activeIs() {
  [ "$(activeWindow)" = "$(windowNamed "$1")" ]
}

# A sheet over the window named holds the keys.
sheetOver() {
  local over
  over=$(windowNamed "$1") || return 1
  xprop -id "$(activeWindow)" WM_TRANSIENT_FOR 2>/dev/null | grep -q "$over$"
}

# Rows of the saved account dated in month/year with that description.
rows() {
  grep -c $'\t'"[0-9][0-9]/$1"$'\t[^\t]*\t'"$2"$'\t' "$account"
}

# The account's title, marked once the account is changed.
title="Courant\.tvl\*? — Tarvelin"
entry="Saisie / Modifications"
# A button pressed by its letter shows itself pressed a moment before it
# acts; the keys that follow must find its work done.
pressed=1

faketime '2024-01-03 09:30:00' "$program" "$account" >"$work/program.log" 2>&1 &
running=$!
within windowNamed "$title" >/dev/null || fail "the account did not open"
within sheetOver "$title" || fail "no question about the automatic operations"
xdotool key Return
within activeIs "$title" || fail "OK did not give the keys back to the account"

xdotool key alt+s
within activeIs "$entry" || fail "Alt+S did not show the entry window"
xdotool key alt+u
sleep $pressed
# From the day, where the window opens and where the letter of
# "Aujourd'hui" leaves the keys: month, year, nature, "Aujourd'hui", cheque
# number, description, category, libelle, debit, pointing box, credit,
# then the month button when it can be reached, else "OK".
xdotool key --delay 50 Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Return
sleep $pressed
# "OK" may have been reached instead, and shown its error: answered.
if within sheetOver "$entry"; then
  xdotool key Return
fi
within activeIs "$entry" || fail "the entry window lost the keys"
xdotool key Escape
within activeIs "$title" || fail "Escape did not close the entry window"
before=$(stat -c %Y.%s "$account")
xdotool key ctrl+s
within test "$(stat -c %Y.%s "$account")" != "$before" || fail "Ctrl+S did not save the account"

[ "$(rows 12/2023 "Loyer payé")" -eq 1 ] || fail "December's rent written $(rows 12/2023 "Loyer payé") times"
[ "$(rows 01/2024 "Loyer payé")" -eq 1 ] || fail "January's rent written $(rows 01/2024 "Loyer payé") times"
[ "$(rows 01/2024 "Impôts")" -eq 1 ] || fail "January's tax written $(rows 01/2024 "Impôts") times"
echo "January written once"
