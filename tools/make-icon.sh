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

# At 16 and 32 pixels the drawing above is a blur of pink: the small icons
# are drawn again for their size, a pig and a coin in flat colours on the
# green, each against what it touches in a contrast that reads (every
# colour that touches another differs from it at least 3:1). The pictures
# go to resources/, where the program takes its window icon from and the
# install takes the desktop's small icons from.
python3 - "$root/resources" <<'PYTHON'
import struct, sys, zlib

out = sys.argv[1]
colours = {
    '.': None,
    'G': (23, 73, 58),     # the green of the large icon, darker
    'P': (245, 169, 188),  # pig
    'D': (74, 28, 46),     # eye, nostrils and slot, on the pig only
    'Y': (243, 197, 58),   # coin, apart from the pig
}

# Drawn pixel by pixel: at 16 pixels every pixel is a decision.
small = """
..GGGGGGGGGGGG..
.GGGYYGGGGGGGGG.
GGGYYYYGGGGGGGGG
GGGYYYYGGGGGGGGG
GGGGYYGGGGGPPGGG
GGGGGGGGGGPPGGGG
GGGGPPPPPPPPPGGG
GGGPPPDDDPPPPPGG
GGPPPPPPPPPPDPPG
GPPPPPPPPPPPPPPP
GGPPPPPPPPPPPPDP
GGPPPPPPPPPPPPPG
GGGPPPPPPPPPPPGG
GGGPPGGGGGGPPGGG
.GGPPGGGGGGPPGG.
..GGGGGGGGGGGG..
"""


def drawn(rows):
    return [[colours[c] for c in row] for row in rows.split()]


def shapes(size, samples):
    """The 32-pixel design as figures, sampled at every pixel: aliased at
    one sample, smooth at more."""
    s = size / 32.0

    def inside(x, y):
        def ellipse(cx, cy, rx, ry):
            return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1

        def box(x0, y0, x1, y1):
            return x0 <= x < x1 and y0 <= y < y1

        def square():
            r = 6
            cx = min(max(x, r), 32 - r)
            cy = min(max(y, r), 32 - r)
            return (x - cx) ** 2 + (y - cy) ** 2 <= r * r

        if not square():
            return None
        if box(21, 17, 23, 19) or box(26, 20, 27, 22) or box(28, 20, 29, 22) or box(11, 13, 17, 14.5):
            return 'D'
        if (ellipse(15, 19.5, 11.5, 7.5) or ellipse(26.5, 21, 3.5, 3.5) or box(7, 24, 10.5, 30)
                or box(19, 24, 22.5, 30) or (y < 13 and y > 8 and 18 <= x <= 23 - (y - 8) * 0.4 and x >= 18 + (13 - y) * 0.6)
                or box(2, 17, 4, 19)):
            return 'P'
        if ellipse(9, 6.5, 4.5, 4.5):
            return 'Y'
        return 'G'

    pixels = []
    for py in range(size):
        row = []
        for px in range(size):
            total = [0, 0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    x = (px + (sx + 0.5) / samples) / s
                    y = (py + (sy + 0.5) / samples) / s
                    c = colours[inside(x, y) or '.']
                    if c:
                        total[0] += c[0]
                        total[1] += c[1]
                        total[2] += c[2]
                        total[3] += 1
            n = samples * samples
            row.append(None if total[3] == 0 else
                       tuple(round(v / total[3]) for v in total[:3]) + (round(255 * total[3] / n),))
        pixels.append(row)
    return pixels


def write_png(path, pixels):
    raw = b''
    for row in pixels:
        raw += b'\0'
        for c in row:
            if c is None:
                raw += bytes((0, 0, 0, 0))
            elif len(c) == 3:
                raw += bytes(c + (255,))
            else:
                raw += bytes(c)
    height = len(pixels)
    width = len(pixels[0])

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xffffffff)

    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n')
        f.write(chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)))
        f.write(chunk(b'IDAT', zlib.compress(raw, 9)))
        f.write(chunk(b'IEND', b''))


write_png(f'{out}/tarvelin-16.png', drawn(small))
write_png(f'{out}/tarvelin-32.png', shapes(32, 1))
write_png(f'{out}/tarvelin-64.png', shapes(64, 4))
PYTHON
