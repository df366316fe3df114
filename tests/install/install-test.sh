#!/usr/bin/env bash
# cmake --install into a temporary prefix, then what a desktop reads (the
# desktop entry, the account file type, the icon) and the installed program
# started offscreen on an account named on its command line.
#   install-test.sh <build folder> <source folder>
set -euo pipefail

build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/usr"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# "<width>x<height>" of a PNG picture, from its header; nothing for another file.
png_size() {
  [ -f "$1" ] && [ "$(od -An -c -j1 -N3 "$1" | tr -d ' ')" = PNG ] || return 0
  od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }'
}

cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "install"; }

program="$prefix/bin/tarvelin"
[ -x "$program" ] || fail "no program in $prefix/bin"

entry="$prefix/share/applications/tarvelin.desktop"
[ -f "$entry" ] || fail "no desktop entry"
desktop-file-validate "$entry" || fail "desktop-file-validate"
grep -qx "Exec=\"$program\" %F" "$entry" || fail "the entry does not start the installed program: $(grep ^Exec "$entry")"
grep -qx "MimeType=application/x-tarvelin;" "$entry" || fail "the entry does not open accounts"
grep -qx "StartupNotify=true" "$entry" || fail "the desktop is not told when the program has started"

icons="$prefix/share/icons/hicolor"
[ -f "$icons/scalable/apps/tarvelin.svg" ] || fail "no application icon"
[ -f "$icons/scalable/mimetypes/application-x-tarvelin.svg" ] || fail "no account icon"
for size in 16 32; do
  for icon in apps/tarvelin.png mimetypes/application-x-tarvelin.png; do
    [ "$(png_size "$icons/${size}x$size/$icon")" = "${size}x$size" ] || fail "no $size-pixel $icon"
  done
done
mime="$prefix/share/mime/packages/tarvelin.xml"
xmllint --noout "$mime" || fail "file type not well formed"
if command -v update-mime-database >/dev/null; then
  grep -q "application/x-tarvelin:\*\.tvl" "$prefix/share/mime/globs2" || fail "*.tvl not known as an account"
  # A text editor is offered for an account, which is text.
  grep -qx "application/x-tarvelin text/plain" "$prefix/share/mime/subclasses" || fail "an account is not known as text"
fi
if command -v update-desktop-database >/dev/null; then
  grep -q "application/x-tarvelin=tarvelin.desktop" "$prefix/share/applications/mimeinfo.cache" \
    || fail "the desktop does not know the entry opens accounts"
fi

# An account in a folder whose name has a space, opened by the installed
# program with a home of its own.
mkdir -p "$work/Mes comptes" "$work/home"
account="$work/Mes comptes/Courant.tvl"
cp "$source/tests/register/data/samples/v301.tvl" "$account"
report=$(LC_ALL=fr_FR.UTF-8 HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" QT_QPA_PLATFORM=offscreen \
  timeout 60 "$program" --check-installation "$account" 2>"$work/stderr") || { cat "$work/stderr"; fail "the program did not end well"; }
echo "$report"

grep -qx "resources: $prefix/share/tarvelin" <<<"$report" || fail "resources not found where installed"
! grep -q "missing" <<<"$report" || fail "a picture or sound is missing"
grep -q "^picture " <<<"$report" || fail "no picture checked"
grep -q "^sound " <<<"$report" || fail "no sound checked"
grep -q "^text: &Ouvrir" <<<"$report" || fail "the table of texts was not found"
grep -Eq "^account $account: [1-9][0-9]* operations$" <<<"$report" || fail "the account was not opened"
grep -q "^icon tarvelin-16.png: ok$" <<<"$report" || fail "the window icon was not found"

# Uninstalling takes back every file, those the desktop's databases wrote
# for the program too, and the folders that leaves empty.
cmake --build "$build" --target uninstall >"$work/uninstall.log" 2>&1 || { cat "$work/uninstall.log"; fail "uninstall"; }
left=$(find "$prefix" -mindepth 1)
[ -z "$left" ] || fail "left after uninstalling: $left"
echo "installed program checked"
