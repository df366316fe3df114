#!/usr/bin/env bash
# Plants one dependency against the module order at a time in a copy of the
# tree and checks that tools/check-deps names it; the copy as it is passes.
set -euo pipefail
source_root=$1
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
for entry in CMakeLists.txt modules.txt tools $(sed 's/#.*//; s|/.*||' "$source_root/modules.txt" | sort -u); do
  cp -r "$source_root/$entry" "$copy/"
done

failures=0
expect() {
  local verdict=$1 case_name=$2 output
  if output=$(bash "$copy/tools/check-deps" 2>&1); then
    [ "$verdict" = pass ] && return 0
    echo "not found: $case_name" >&2
  else
    [ "$verdict" = fail ] && return 0
    echo "wrongly refused: $case_name: $output" >&2
  fi
  failures=$((failures + 1))
}

expect pass "the tree as it is"

# plant <file> <line> <case>: the line appended to the file, checked, then
# the file as it was.
plant() {
  local file=$copy/$1 saved
  saved=$(mktemp)
  if [ -e "$file" ]; then cp "$file" "$saved"; else rm -f "$saved"; fi
  mkdir -p "$(dirname "$file")"
  printf '%s\n' "$2" >>"$file"
  expect fail "$3"
  if [ -e "$saved" ]; then mv "$saved" "$file"; else rm -f "$file"; fi
}

plant text/Planted.h '#include "register/Compte.h"' 'a quoted include of a later module'
plant text/Planted.h '#include <app/Capp.h>' 'an include in angle brackets'
plant register/sub/Planted.h '#include "app/Capp.h"' 'a header in a sub-folder'
plant settings/Planted.hpp '#include "register/Compte.h"' 'a .hpp header'
plant framework/core/Planted.cpp '#include "framework/gui/Window.h"' 'the core of the framework using its gui'
plant register/CMakeLists.txt 'set(MORE_LIBS tarvelin_statistics)
target_link_libraries(tarvelin_register PUBLIC ${MORE_LIBS})' 'a link through a CMake variable'
plant CMakeLists.txt 'target_link_libraries(tarvelin_text PUBLIC tarvelin_app)' 'a link in the top CMakeLists.txt'

# The order comes from the list: text moved below register makes the
# register's use of text a fault.
cp "$copy/modules.txt" "$copy/modules.saved"
sed -i '/^text$/d; s|^register$|register\ntext|' "$copy/modules.txt"
expect fail 'a module moved in modules.txt below one that uses it'
mv "$copy/modules.saved" "$copy/modules.txt"

printf '#include <QtCore/QString>\n#include <vector>\n' >"$copy/text/Planted.h"
expect pass "system headers"
rm "$copy/text/Planted.h"

exit "$failures"
