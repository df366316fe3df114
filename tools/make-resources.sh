#!/usr/bin/env bash
# Regenerates the program's pictures and event sounds into resources/.
# Needs python3, lame, ImageMagick (convert) and the DejaVu fonts:
#   apt-get install python3 lame imagemagick fonts-dejavu-core
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/resources
convert=${CONVERT:-convert}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

make_sounds() {
  python3 - "$work" <<'PYTHON'
import math, random, struct, sys, wave

RATE = 44100
random.seed(4)

def silence(seconds):
    return [0.0] * int(seconds * RATE)

def mix_into(buffer, sound, start_seconds, gain=1.0):
    offset = int(start_seconds * RATE)
    needed = offset + len(sound)
    if len(buffer) < needed:
        buffer.extend([0.0] * (needed - len(buffer)))
    for index, value in enumerate(sound):
        buffer[offset + index] += gain * value
    return buffer

def envelope(count, attack, decay_tau, release=0.01, hold=0.0):
    """Fast linear attack, optional hold, exponential decay, short release to zero."""
    values = []
    total = count / RATE
    for index in range(count):
        t = index / RATE
        if t < attack:
            level = t / attack
        elif t < attack + hold:
            level = 1.0
        else:
            level = math.exp(-(t - attack - hold) / decay_tau) if decay_tau else 1.0
        remaining = total - t
        if remaining < release:
            level *= max(remaining, 0.0) / release
        values.append(level)
    return values

def tone(seconds, frequency, partials=((1.0, 1.0),), vibrato=(0.0, 0.0)):
    """Sum of sine partials (ratio, amplitude); frequency may be a function of time."""
    count = int(seconds * RATE)
    phases = [0.0] * len(partials)
    out = []
    for index in range(count):
        t = index / RATE
        base = frequency(t) if callable(frequency) else frequency
        if vibrato[0]:
            base *= 1.0 + vibrato[1] * math.sin(2 * math.pi * vibrato[0] * t)
        value = 0.0
        for number, (ratio, amplitude) in enumerate(partials):
            phases[number] += 2 * math.pi * base * ratio / RATE
            value += amplitude * math.sin(phases[number])
        out.append(value)
    return out

def saw(seconds, frequency, harmonics=24):
    partials = tuple((n, 1.0 / n) for n in range(1, harmonics + 1))
    return tone(seconds, frequency, partials)

def noise(seconds):
    return [random.uniform(-1.0, 1.0) for _ in range(int(seconds * RATE))]

def multiply(sound, levels):
    return [a * b for a, b in zip(sound, levels)]

def lowpass(sound, cutoff):
    """One-pole low-pass; cutoff may be a function of time."""
    out, state = [], 0.0
    for index, value in enumerate(sound):
        frequency = cutoff(index / RATE) if callable(cutoff) else cutoff
        alpha = 1.0 - math.exp(-2 * math.pi * frequency / RATE)
        state += alpha * (value - state)
        out.append(state)
    return out

def bandpass(sound, centre, q):
    """Resonant band-pass biquad; centre may be a function of time."""
    out = []
    x1 = x2 = y1 = y2 = 0.0
    for index, value in enumerate(sound):
        frequency = centre(index / RATE) if callable(centre) else centre
        w = 2 * math.pi * frequency / RATE
        alpha = math.sin(w) / (2 * q)
        a0 = 1 + alpha
        b0, b2 = alpha / a0, -alpha / a0
        a1, a2 = -2 * math.cos(w) / a0, (1 - alpha) / a0
        y = b0 * value + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, value, y1, y
        out.append(y)
    return out

def glide(start, end, seconds, shape=1.0):
    return lambda t: start + (end - start) * min(t / seconds, 1.0) ** shape

# --- the sounds ---------------------------------------------------------

def basso():
    seconds = 0.55
    body = [a + b for a, b in zip(saw(seconds, 82.4), saw(seconds, 82.4 * 1.012))]
    body = lowpass(body, 700)
    return multiply(body, envelope(len(body), 0.008, 0.0, 0.25, hold=0.0))

def blow():
    seconds = 0.7
    centre = lambda t: 500 + 1600 * math.sin(math.pi * min(t / seconds, 1.0)) ** 1.5
    air = bandpass(noise(seconds), centre, 1.6)
    levels = [math.sin(math.pi * min(i / RATE / seconds, 1.0)) ** 2 for i in range(len(air))]
    return multiply(air, levels)

def bottle():
    seconds = 0.5
    pitch = 415.0
    hollow = tone(seconds, pitch, ((1.0, 1.0), (2.0, 0.12), (3.0, 0.05)), vibrato=(5.5, 0.004))
    breath = bandpass(noise(seconds), pitch, 12.0)
    body = [a + 2.5 * b for a, b in zip(hollow, breath)]
    levels = []
    for index in range(len(body)):
        t = index / RATE
        rise = min(t / 0.05, 1.0)
        fall = 1.0 if t < 0.28 else max(0.0, 1.0 - (t - 0.28) / 0.22)
        levels.append(rise * fall)
    return multiply(body, levels)

def croak(seconds, start_pitch, end_pitch):
    pulses = saw(seconds, glide(start_pitch, end_pitch, seconds), harmonics=30)
    throat = [a + 0.6 * b for a, b in zip(bandpass(pulses, 700, 3.0), bandpass(pulses, 1400, 4.0))]
    warble = [0.55 + 0.45 * math.sin(2 * math.pi * 32 * i / RATE) for i in range(len(throat))]
    return multiply(multiply(throat, warble), envelope(len(throat), 0.01, 0.0, 0.04))

def frog():
    out = silence(0.6)
    mix_into(out, croak(0.17, 150, 120), 0.0)
    mix_into(out, croak(0.22, 175, 135), 0.27)
    return out

def funk_note(seconds, pitch):
    raw = saw(seconds, pitch, harmonics=40)
    sweep = lambda t: 250 + 3000 * math.exp(-t / 0.05) * min(t / 0.012, 1.0)
    filtered = bandpass(raw, sweep, 2.5)
    return multiply(filtered, envelope(len(filtered), 0.004, 0.12, 0.03))

def funk():
    out = silence(0.5)
    mix_into(out, funk_note(0.2, 98.0), 0.0)
    mix_into(out, funk_note(0.28, 196.0), 0.19)
    return out

def glass_strike(seconds):
    out = silence(seconds)
    for frequency, amplitude, tau in ((1850, 1.0, 0.30), (4310, 0.55, 0.16), (6220, 0.35, 0.09), (8050, 0.2, 0.05)):
        ring = tone(seconds, frequency)
        mix_into(out, multiply(ring, envelope(len(ring), 0.001, tau, 0.03)), 0.0, amplitude)
    return out

def glass():
    out = glass_strike(0.75)
    return mix_into(out, glass_strike(0.68), 0.07, 0.35)

def brass_note(seconds, pitch, vibrato=False):
    raw = saw(seconds, pitch, harmonics=18)
    opening = lambda t: 400 + 2600 * min(t / 0.05, 1.0)
    filtered = lowpass(lowpass(raw, opening), 3500)
    if vibrato:
        filtered = multiply(filtered, [1.0 + 0.08 * math.sin(2 * math.pi * 6 * i / RATE) for i in range(len(filtered))])
    return multiply(filtered, envelope(len(filtered), 0.015, 0.0, 0.06 if vibrato else 0.025))

def hero():
    out = silence(0.8)
    for start, pitch in ((0.0, 392.0), (0.11, 523.3), (0.22, 659.3)):
        mix_into(out, brass_note(0.12, pitch), start)
    return mix_into(out, brass_note(0.47, 784.0, vibrato=True), 0.33)

def morse():
    unit = 0.06
    out = silence(0.0)
    cursor = 0.0
    for symbol in "-.-.":
        length = unit * (3 if symbol == "-" else 1)
        beep = tone(length, 760.0, ((1.0, 1.0), (3.0, 0.08)))
        mix_into(out, multiply(beep, envelope(len(beep), 0.004, 0.0, 0.006)), cursor)
        cursor += length + unit
    return out

def ping():
    seconds = 0.7
    body = tone(seconds, 1568.0, ((1.0, 1.0), (2.76, 0.18), (5.4, 0.05)))
    return multiply(body, envelope(len(body), 0.002, 0.17, 0.05))

def pop():
    seconds = 0.13
    body = tone(seconds, lambda t: 160 + 900 * math.exp(-t / 0.012))
    click = bandpass(noise(seconds), 2500, 1.0)
    mixed = [a + 0.5 * b * math.exp(-(i / RATE) / 0.003) for i, (a, b) in enumerate(zip(body, click))]
    return multiply(mixed, envelope(len(mixed), 0.0015, 0.03, 0.02))

def purr():
    seconds = 0.8
    rumble = lowpass(lowpass(noise(seconds), 260), 400)
    rumble = [a + 0.35 * b for a, b in zip(rumble, tone(seconds, 55.0, ((1, 1.0), (2, 0.5))))]
    beats = [max(0.0, math.sin(2 * math.pi * 23 * i / RATE)) ** 2 for i in range(len(rumble))]
    breath = [math.sin(math.pi * (i / RATE % 0.4) / 0.4) ** 0.7 for i in range(len(rumble))]
    return multiply(multiply(rumble, beats), breath)

def marimba(pitch, seconds=0.4):
    bar = tone(seconds, pitch, ((1.0, 1.0), (3.93, 0.25), (9.2, 0.06)))
    return multiply(bar, envelope(len(bar), 0.002, 0.1, 0.05))

def sosumi():
    out = silence(0.62)
    for start, pitch in ((0.0, 784.0), (0.1, 659.3), (0.2, 1046.5)):
        mix_into(out, marimba(pitch), start)
    return out[: int(0.62 * RATE)]

def submarine():
    seconds = 0.8
    bloop_length = 0.3
    bloop = tone(bloop_length, glide(170, 520, bloop_length, 0.6), ((1.0, 1.0), (2.0, 0.15)))
    bloop = multiply(bloop, envelope(len(bloop), 0.03, 0.0, 0.12))
    out = silence(seconds)
    for start, gain in ((0.0, 1.0), (0.25, 0.38), (0.47, 0.15)):
        mix_into(out, lowpass(bloop, 1200 if start else 3000), start, gain)
    return out[: int(seconds * RATE)]

def tink():
    seconds = 0.2
    out = silence(seconds)
    for frequency, amplitude, tau in ((4186, 1.0, 0.045), (6930, 0.5, 0.025), (9300, 0.25, 0.012)):
        ring = tone(seconds, frequency)
        mix_into(out, multiply(ring, envelope(len(ring), 0.0008, tau, 0.02)), 0.0, amplitude)
    return out

SOUNDS = {
    "Basso": basso, "Blow": blow, "Bottle": bottle, "Frog": frog, "Funk": funk,
    "Glass": glass, "Hero": hero, "Morse": morse, "Ping": ping, "Pop": pop,
    "Purr": purr, "Sosumi": sosumi, "Submarine": submarine, "Tink": tink,
}

def write_wave(path, samples, peak=0.8):
    highest = max(abs(v) for v in samples) or 1.0
    scale = peak / highest
    with wave.open(path, "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(b"".join(struct.pack("<h", int(round(v * scale * 32767))) for v in samples))

folder = sys.argv[1]
for name, make in SOUNDS.items():
    write_wave(f"{folder}/{name}.wav", make())
PYTHON
  local wav
  for wav in "$work"/*.wav; do
    lame --silent -m m -b 64 --noreplaygain "$wav" "$out/$(basename "$wav" .wav).mp3"
  done
}

# A light linen-like paper behind the pie chart: soft blotches crossed by two
# directions of fibres, reduced to 8 tones so that LZW keeps the file small.
make_paper() {
  "$convert" -size 636x370 xc: -seed 11 +noise Random -channel G -separate +channel \
    -blur 0x12 -auto-level "$work/blotch.png"
  "$convert" -size 636x370 xc: -seed 12 +noise Random -channel G -separate +channel \
    -motion-blur 0x6+25 -auto-level "$work/fibre1.png"
  "$convert" -size 636x370 xc: -seed 13 +noise Random -channel G -separate +channel \
    -motion-blur 0x6-35 -auto-level "$work/fibre2.png"
  "$convert" "$work/blotch.png" "$work/fibre1.png" "$work/fibre2.png" -evaluate-sequence mean \
    -auto-level -level 15%,85% -depth 8 -posterize 8 -colorspace sRGB -type TrueColor \
    +level-colors '#ebe3cd','#fbf8ef' -depth 8 -type Palette -compress LZW "$out/Papier_hell.tif"
}

# A piggy bank with a coin above its slot, drawn at 8 times its size on white
# and scaled down to 55 x 45; near-white edge pixels are snapped to pure white
# because the program turns white into transparency.
make_piggy() {
  local drawing="
    stroke-linejoin round stroke-linecap round
    fill none stroke '#c2577a' stroke-width 11
    path 'M 72,190 C 40,185 40,150 62,150 C 82,150 78,178 56,176'
    stroke '#b84d70' stroke-width 8 fill '#e88aa3'
    roundrectangle 112,262 150,334 10,10
    roundrectangle 262,262 300,334 10,10
    fill '#f5a9bc' stroke '#c2577a' stroke-width 11
    ellipse 210,200 148,112 0,360
    fill '#f39db2'
    roundrectangle 150,272 190,344 10,10
    roundrectangle 302,272 342,344 10,10
    fill '#ec8fa8'
    polygon 268,116 300,66 326,126
    fill '#f8bccb'
    ellipse 360,210 30,40 0,360
    fill '#a8395d' stroke none
    ellipse 352,198 5,9 0,360
    ellipse 368,222 5,9 0,360
    fill '#3a2230'
    circle 306,165 306,178
    fill white
    circle 302,160 302,164
    fill '#fbd3dd'
    ellipse 150,150 42,22 -30,360
    fill '#5a2a3c'
    roundrectangle 176,91 256,105 6,6
    fill '#f3c53a' stroke '#b07d12' stroke-width 7
    ellipse 216,48 30,30 0,360
    fill none stroke '#d19a1c' stroke-width 5
    ellipse 216,48 19,19 0,360"
  "$convert" -size 440x360 xc:white -draw "$drawing" -filter Lanczos -resize 55x45 \
    -fuzz 4% -fill white -opaque white +dither -colors 64 "$out/Piggy_small.gif"
}

# The about box: a rising account chart and stacks of coins on the left, the
# program's name at the top of the right column (the window writes the version
# and the description below it, in yellow and green, so that column stays dark)
# and a strip of ruled paper at the bottom for the translator's line.
make_about() {
  local coins="" grid="" dots="" x y
  coin_stack() { # centre x, base y, number of coins
    local centre=$1 base=$2 count=$3 index top
    for ((index = 0; index < count; index++)); do
      top=$((base - index * 12))
      coins+=" fill '#9c6f12' stroke '#6e4c08' stroke-width 2 ellipse $centre,$((top + 6)) 44,14 0,360"
      coins+=" fill '#e9b93a' stroke '#a5780f' stroke-width 2 ellipse $centre,$top 44,14 0,360"
    done
    coins+=" fill none stroke '#f7dc86' stroke-width 2 ellipse $centre,$top 30,9 0,360"
  }
  coin_stack 92 420 5
  coin_stack 196 420 8
  coin_stack 300 420 3
  for x in $(seq 40 60 540); do grid+=" line $x,30 $x,440"; done
  for y in $(seq 40 50 440); do grid+=" line 20,$y 560,$y"; done
  local points="40,360 110,318 180,332 250,262 320,276 390,200 460,214 530,120"
  local point
  for point in $points; do
    x=${point%,*}
    y=${point#*,}
    dots+=" circle $x,$y $((x + 7)),$y"
  done
  # drawn at twice the size, then scaled down for smooth edges
  "$convert" -size 800x444 gradient:'#0c2140-#1b4a72' \
    -draw "stroke '#ffffff18' stroke-width 1 fill none $grid" \
    -draw "fill '#6cc4ff30' stroke none polygon 40,444 $points 530,444" \
    -draw "fill none stroke '#8fd6ff' stroke-width 5 stroke-linejoin round polyline $points" \
    -draw "fill '#dff4ff' stroke '#4aa8e0' stroke-width 3 $dots" \
    -draw "$coins" \
    -draw "stroke '#d4b04f90' stroke-width 2 line 584,40 584,410" \
    \( "$out/Papier_hell.tif" -resize 800x156^ -gravity center -extent 800x156 +gravity \) -append \
    -draw "fill '#c9a44a' rectangle 0,442 799,447" \
    -draw "stroke '#c9d6e6' stroke-width 2 line 0,504 799,504 line 0,544 799,544 line 0,584 799,584" \
    -font DejaVu-Serif-Bold -pointsize 35 -fill '#f3e2a6' -gravity North -annotate +306+72 'Tarvelin' \
    -draw "stroke '#d4b04f' stroke-width 2 line 650,132 762,132" \
    -resize 400x300 -type TrueColor -quality 90 -sampling-factor 1x1 "$out/TRV-Info2.jpg"
}

# The splitter strip: a soft grey bar with a row of embossed dimples in the middle.
make_grip() {
  local dimples="" index x
  for index in $(seq -4 4); do
    x=$((330 + index * 7))
    dimples+=" fill '#ffffff' rectangle $((x + 1)),5 $((x + 2)),6"
    dimples+=" fill '#7f7f7f' rectangle $x,3 $((x + 1)),4"
  done
  "$convert" -size 660x10 gradient:'#ececec-#d6d6d6' \
    -draw "fill '#fafafa' line 0,0 659,0 fill '#a9a9a9' line 0,9 659,9 $dimples" \
    -type TrueColor -quality 92 -sampling-factor 1x1 "$out/poignee.jpg"
}

make_sounds
python3 "$root/tools/make-beep.py"
make_paper
make_piggy
make_about
make_grip
