#!/usr/bin/env python3
"""Generates the game's sound effects and background music: short synthesised tones and jingles written as
WAV with the standard library, then encoded to MP3 with the `lame` command (a tool of this generator only).

Reads the asset names from assets/Game/DataTables/Sound.txt and Music.txt (cell 3, AssetName) and writes
  assets/Game/Sounds/<AssetName>.mp3    one per Sound row
  assets/Game/Musics/<AssetName>.mp3    one per Music row (a loop)
Run: python3 tools/sounds/make_sounds.py
"""
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
GAME = os.path.join(ROOT, "assets", "Game")
RATE = 22050


def note(n):
    """Frequency of a note n semitones from A4."""
    return 440.0 * 2 ** (n / 12.0)


C5, D5, E5, F5, G5, A5, B5, C6, E6, G6 = (note(x) for x in (3, 5, 7, 8, 10, 12, 14, 15, 19, 22))


def tone(freq, dur, vol=0.5, shape="sine", attack=0.005, decay=None, slide=0.0):
    n = int(RATE * dur)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq * (1 + slide * t / dur)
        phase += 2 * math.pi * f / RATE
        if shape == "square":
            v = 0.6 if math.sin(phase) >= 0 else -0.6
        elif shape == "tri":
            v = 2 / math.pi * math.asin(math.sin(phase))
        else:
            v = math.sin(phase) + 0.25 * math.sin(2 * phase)
        env = min(1.0, t / attack) if attack > 0 else 1.0
        env *= math.exp(-t * (decay if decay is not None else 4.0 / dur))
        out.append(v * vol * env)
    return out


def noise(dur, vol=0.3, decay=30.0, seed=1):
    rnd = random.Random(seed)
    return [rnd.uniform(-1, 1) * vol * math.exp(-i / RATE * decay) for i in range(int(RATE * dur))]


def mix(*tracks, offsets=None):
    offsets = offsets or [0.0] * len(tracks)
    length = max(int(o * RATE) + len(t) for t, o in zip(tracks, offsets))
    out = [0.0] * length
    for t, o in zip(tracks, offsets):
        s = int(o * RATE)
        for i, v in enumerate(t):
            out[s + i] += v
    return out


def seq(notes, step, dur=None, **kw):
    """Notes played one after another, each `step` seconds apart."""
    tracks = [tone(f, dur or step * 1.6, **kw) for f in notes]
    return mix(*tracks, offsets=[i * step for i in range(len(notes))])


SOUNDS = {
    "GotDiamond": lambda: mix(seq([E6, G6, note(27)], 0.06, 0.25, vol=0.35, shape="tri"),
                              tone(note(34), 0.4, 0.15), offsets=[0, 0.12]),
    "GotCoin": lambda: seq([B5, E6], 0.07, 0.22, vol=0.4, shape="square"),
    "MakingTimeChanged": lambda: seq([C5, E5, G5, C6], 0.07, 0.3, vol=0.4, shape="tri"),
    "MaterialUnlock": lambda: mix(tone(G5, 0.35, 0.35, slide=0.5), seq([C6, E6], 0.08, 0.25, vol=0.3),
                                  offsets=[0, 0.15]),
    "ButtonTap": lambda: mix(tone(note(15), 0.06, 0.45, shape="tri", decay=60), noise(0.03, 0.15, 120)),
    "FormOpen": lambda: tone(E5, 0.18, 0.35, shape="tri", slide=0.6),
    "SceneUnlcok": lambda: seq([C5, E5, G5, C6, E6, G6], 0.09, 0.4, vol=0.35, shape="tri"),
    "LevelUp": lambda: mix(seq([G5, C6, E6], 0.1, 0.3, vol=0.35, shape="square"),
                           tone(G6, 0.6, 0.3, shape="tri"), offsets=[0, 0.3]),
    "PSCUpgrade": lambda: seq([E5, A5, C6], 0.06, 0.25, vol=0.4, shape="tri"),
    "WorkStationUnlock": lambda: mix(noise(0.12, 0.25, 25, 3), seq([D5, G5, B5, D5 * 2], 0.08, 0.3, vol=0.35),
                                     offsets=[0, 0.05]),
    "TaskCoin": lambda: seq([E6, E6, G6], 0.05, 0.15, vol=0.3, shape="square"),
}


def music():
    """A cheerful 8-bar loop: bass, chords and a little melody in C major at 120 beats per minute."""
    beat = 0.5
    chords = [(C5 / 2, E5, G5), (A5 / 4, C5, E5), (F5 / 2, A5, C6), (G5 / 2, B5, D5 * 2)] * 2
    melody = [E6, D5 * 2, C6, G5, A5, C6, E6, D5 * 2, C6, A5, G5, E5, F5, A5, G5, G5]
    tracks, offs = [], []
    for bar, (bass, a, b) in enumerate(chords):
        t0 = bar * 4 * beat
        for k in range(4):
            tracks.append(tone(bass if k % 2 == 0 else bass * 1.5, beat * 0.9, 0.22, shape="tri"))
            offs.append(t0 + k * beat)
            tracks.append(tone(a, beat * 0.5, 0.07))
            offs.append(t0 + k * beat + beat / 2)
            tracks.append(tone(b, beat * 0.5, 0.07))
            offs.append(t0 + k * beat + beat / 2)
    for i, f in enumerate(melody):
        tracks.append(tone(f, beat * 1.8, 0.16, shape="square" if i % 4 == 0 else "tri"))
        offs.append(i * 2 * beat)
    out = mix(*tracks, offsets=offs)
    return out[:int(RATE * len(chords) * 4 * beat)]


def asset_names(table):
    path = os.path.join(GAME, "DataTables", table + ".txt")
    names = []
    with open(path, encoding="utf-8-sig") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            cells = line.rstrip("\r\n").split("\t")
            if len(cells) > 3 and cells[3].strip():
                names.append(cells[3].strip())
    return names


def write_mp3(samples, target, tmp):
    peak = max(1e-6, max(abs(v) for v in samples))
    scale = min(1.0, 0.9 / peak)
    wav = os.path.join(tmp, "x.wav")
    with wave.open(wav, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(v * scale * 32767)) for v in samples))
    os.makedirs(os.path.dirname(target), exist_ok=True)
    subprocess.run(["lame", "--quiet", "-m", "m", "-b", "64", "--resample", "22.05", wav, target], check=True)


def main():
    if shutil.which("lame") is None:
        sys.exit("make_sounds: the 'lame' command is needed (Debian package lame: apt-get install lame)")
    with tempfile.TemporaryDirectory() as tmp:
        for name in asset_names("Sound"):
            make = SOUNDS.get(name, lambda: tone(C6, 0.15, 0.4, shape="tri"))
            write_mp3(make(), os.path.join(GAME, "Sounds", name + ".mp3"), tmp)
            print("sound", name)
        for name in asset_names("Music"):
            write_mp3(music(), os.path.join(GAME, "Musics", name + ".mp3"), tmp)
            print("music", name)


if __name__ == "__main__":
    main()
