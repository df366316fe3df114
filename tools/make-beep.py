#!/usr/bin/env python3
"""Writes the program's beep, resources/Bip.wav: a short 880 Hz tone that
rises and fades quickly enough not to click. The program plays it itself
because most desktops mute the display's bell."""
import math
import pathlib
import struct
import wave

RATE = 44100
SECONDS = 0.15
FREQUENCY = 880.0
ATTACK = 0.005
PEAK = 0.6


def level(t):
    if t < ATTACK:
        return t / ATTACK
    # Falls away to nothing by the end.
    return math.cos(0.5 * math.pi * (t - ATTACK) / (SECONDS - ATTACK)) ** 2


def samples():
    count = int(SECONDS * RATE)
    for index in range(count):
        t = index / RATE
        yield PEAK * level(t) * math.sin(2 * math.pi * FREQUENCY * t)


def main():
    out = pathlib.Path(__file__).resolve().parent.parent / "resources" / "Bip.wav"
    with wave.open(str(out), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(b"".join(struct.pack("<h", int(round(v * 32767))) for v in samples()))


if __name__ == "__main__":
    main()
