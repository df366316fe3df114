#!/usr/bin/env bash
# Draws the program's icon, a piggy bank with a coin on a ruled account
# page, as resources/desktop/tarvelin.svg: desktops scale it to every size
# they show, and account files take it as their own.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/resources/desktop/tarvelin.svg
mkdir -p "$(dirname "$out")"

rules=""
for y in 150 200 250 300 350 400; do
  rules+="    <line x1=\"96\" y1=\"$y\" x2=\"416\" y2=\"$y\"/>"$'\n'
done

cat > "$out" <<SVG
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">
  <rect x="16" y="16" width="480" height="480" rx="72" fill="#1f5e4a"/>
  <rect x="72" y="56" width="368" height="400" rx="18" fill="#fbf8ef" stroke="#d8cfb4" stroke-width="4"/>
  <g stroke="#b9d3e6" stroke-width="4">
${rules}  </g>
  <line x1="150" y1="72" x2="150" y2="440" stroke="#e3a0a0" stroke-width="4"/>
  <g transform="translate(36,110)" stroke-linejoin="round" stroke-linecap="round">
    <path d="M 72,190 C 40,185 40,150 62,150 C 82,150 78,178 56,176" fill="none" stroke="#c2577a" stroke-width="11"/>
    <g fill="#e88aa3" stroke="#b84d70" stroke-width="8">
      <rect x="112" y="262" width="38" height="72" rx="10"/>
      <rect x="262" y="262" width="38" height="72" rx="10"/>
    </g>
    <ellipse cx="210" cy="200" rx="148" ry="112" fill="#f5a9bc" stroke="#c2577a" stroke-width="11"/>
    <g fill="#f39db2" stroke="#c2577a" stroke-width="11">
      <rect x="150" y="272" width="40" height="72" rx="10"/>
      <rect x="302" y="272" width="40" height="72" rx="10"/>
    </g>
    <polygon points="268,116 300,66 326,126" fill="#ec8fa8" stroke="#c2577a" stroke-width="11"/>
    <ellipse cx="360" cy="210" rx="30" ry="40" fill="#f8bccb" stroke="#c2577a" stroke-width="11"/>
    <ellipse cx="352" cy="198" rx="5" ry="9" fill="#a8395d"/>
    <ellipse cx="368" cy="222" rx="5" ry="9" fill="#a8395d"/>
    <circle cx="306" cy="165" r="13" fill="#3a2230"/>
    <circle cx="302" cy="160" r="4" fill="#ffffff"/>
    <rect x="176" y="91" width="80" height="14" rx="6" fill="#5a2a3c"/>
    <circle cx="216" cy="40" r="30" fill="#f3c53a" stroke="#b07d12" stroke-width="7"/>
    <circle cx="216" cy="40" r="19" fill="none" stroke="#d19a1c" stroke-width="5"/>
  </g>
</svg>
SVG
