#!/usr/bin/env python3
"""Synthesises the game's sound effects and its two music loops as WAV files under data/Audio,
and lists every clip with its length in data/Audio/clips.json. Run by hand from the repository
root after changing a sound:

    python3 tools/audio/make_sounds.py

The output is committed; the game never runs this. Mono, 16-bit, 22050 Hz; the same input always
gives the same bytes (the noise is seeded).
"""
import json
import math
import os
import random
import struct
import sys
import wave

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
AUDIO = os.path.join(ROOT, "data", "Audio")
RATE = 22050
TAU = 2.0 * math.pi


def note(name):
    """'A4' -> Hz."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semis -= 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2.0 ** ((semis + 12 * (octave - 4)) / 12.0)


# ---------------------------------------------------------------- building blocks

def silence(seconds):
    return [0.0] * int(seconds * RATE)


def envelope(n, attack, decay_rate):
    """Fast attack then exponential decay (decay_rate per second)."""
    a = max(1, int(attack * RATE))
    out = []
    for i in range(n):
        if i < a:
            out.append(i / a)
        else:
            out.append(math.exp(-decay_rate * (i - a) / RATE))
    return out


def tone(freq, seconds, wave_kind="sine", attack=0.005, decay=8.0, volume=0.5, freq_end=None, vibrato=0.0):
    n = int(seconds * RATE)
    env = envelope(n, attack, decay)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / n
        f = freq if freq_end is None else freq * (freq_end / freq) ** t
        if vibrato:
            f *= 1.0 + vibrato * math.sin(TAU * 6.0 * i / RATE)
        phase += f / RATE
        p = phase % 1.0
        if wave_kind == "sine":
            v = math.sin(TAU * p)
        elif wave_kind == "square":
            v = 1.0 if p < 0.5 else -1.0
            v *= 0.5
        elif wave_kind == "triangle":
            v = 4.0 * abs(p - 0.5) - 1.0
        elif wave_kind == "saw":
            v = (2.0 * p - 1.0) * 0.6
        elif wave_kind == "bell":
            v = math.sin(TAU * p) + 0.35 * math.sin(TAU * p * 2.76) * math.exp(-6.0 * i / RATE) \
                + 0.2 * math.sin(TAU * p * 5.4) * math.exp(-10.0 * i / RATE)
            v *= 0.7
        else:
            raise ValueError(wave_kind)
        out.append(v * env[i] * volume)
    return out


def noise(seconds, volume=0.5, decay=10.0, attack=0.002, lowpass=0.3, lowpass_end=None, seed=1):
    rng = random.Random(seed)
    n = int(seconds * RATE)
    env = envelope(n, attack, decay)
    out = []
    y = 0.0
    for i in range(n):
        k = lowpass if lowpass_end is None else lowpass + (lowpass_end - lowpass) * i / n
        y += k * (rng.uniform(-1.0, 1.0) - y)
        out.append(y * env[i] * volume)
    return out


def mix(*parts):
    """parts: (start seconds, samples)."""
    length = max(int(start * RATE) + len(s) for start, s in parts)
    out = [0.0] * length
    for start, s in parts:
        o = int(start * RATE)
        for i, v in enumerate(s):
            out[o + i] += v
    return out


def chord(notes, seconds, **kw):
    return mix(*[(0.0, tone(note(n), seconds, **kw)) for n in notes])


def scaled(samples, gain):
    return [v * gain for v in samples]


def finish(samples, fade=0.01):
    """Normalises to a safe peak and fades the tail so nothing clicks."""
    peak = max((abs(v) for v in samples), default=0.0)
    gain = 0.85 / peak if peak > 0.85 else 1.0
    n = len(samples)
    f = int(fade * RATE)
    out = []
    for i, v in enumerate(samples):
        g = gain
        if i >= n - f:
            g *= (n - i) / f
        out.append(v * g)
    return out


# ---------------------------------------------------------------- recipes

def pop(freq=900, seconds=0.09, volume=0.6):
    return mix((0, tone(freq, seconds, "sine", 0.002, 40, volume, freq_end=freq * 1.8)),
               (0, noise(0.02, 0.2, 120, lowpass=0.6)))


def click(freq=1500):
    return mix((0, tone(freq, 0.05, "triangle", 0.001, 70, 0.5)), (0, noise(0.015, 0.3, 200, lowpass=0.8)))


def chime(notes, step=0.07, ring=0.5, volume=0.35, kind="bell"):
    return mix(*[(i * step, tone(note(n), ring, kind, 0.003, 6.0, volume)) for i, n in enumerate(notes)])


def whoosh(seconds=0.35, up=True, volume=0.5, seed=3):
    return noise(seconds, volume, 5.0, attack=seconds * 0.4, lowpass=0.05 if up else 0.5,
                 lowpass_end=0.5 if up else 0.05, seed=seed)


def boom(volume=0.9, seconds=0.8, seed=5):
    return mix((0, noise(seconds, volume, 5.0, lowpass=0.5, lowpass_end=0.03, seed=seed)),
               (0, tone(90, seconds * 0.7, "sine", 0.002, 6.0, volume * 0.9, freq_end=40)))


def buzz(freq=140, seconds=0.18, volume=0.35):
    return tone(freq, seconds, "square", 0.004, 6.0, volume)


def fanfare(notes, final, step=0.12, volume=0.3):
    parts = [(i * step, tone(note(n), step * 1.6, "saw", 0.01, 5.0, volume)) for i, n in enumerate(notes)]
    t = len(notes) * step
    parts.append((t, chord(final, 1.2, wave_kind="saw", attack=0.02, decay=2.2, volume=volume * 0.6)))
    parts.append((t, chord(final, 1.2, wave_kind="bell", attack=0.005, decay=3.0, volume=volume * 0.6)))
    return mix(*parts)


def sparkle(base="C6", count=6, step=0.05, seed=7):
    rng = random.Random(seed)
    f0 = note(base)
    return mix(*[(i * step, tone(f0 * 2 ** (rng.choice([0, 4, 7, 12, 16]) / 12.0), 0.3, "bell", 0.002, 10.0, 0.25))
                 for i in range(count)])


def match_break(step):
    """The tile-break of the chain's `step` (1 = the move's own match); each cascade step a tone higher."""
    scale = ["C5", "D5", "E5", "G5", "A5", "C6", "D6", "E6"]
    f = note(scale[min(step - 1, len(scale) - 1)])
    return mix((0, tone(f, 0.25, "bell", 0.002, 12.0, 0.45)), (0, tone(f * 1.5, 0.2, "sine", 0.002, 16.0, 0.2)),
               (0, noise(0.05, 0.25, 60, lowpass=0.7, seed=step)))


def swap():
    return mix((0, tone(520, 0.12, "sine", 0.01, 14, 0.35, freq_end=780)), (0.02, whoosh(0.12, True, 0.2)))


def swap_refused():
    return mix((0, tone(300, 0.12, "triangle", 0.005, 10, 0.45, freq_end=420)),
               (0.11, tone(420, 0.18, "triangle", 0.005, 10, 0.45, freq_end=240)))


def rocket_fire():
    return mix((0, noise(0.6, 0.55, 4.0, attack=0.02, lowpass=0.08, lowpass_end=0.6, seed=11)),
               (0, tone(300, 0.5, "saw", 0.01, 5.0, 0.2, freq_end=1200)))


def power_made(notes):
    return mix((0, chime(notes, 0.06, 0.6, 0.3)), (0, tone(note(notes[0]) / 2, 0.4, "triangle", 0.01, 6.0, 0.25)))


def thunk(freq=180, volume=0.6, seed=13):
    return mix((0, tone(freq, 0.2, "sine", 0.002, 22, volume, freq_end=freq * 0.6)),
               (0, noise(0.08, volume * 0.5, 40, lowpass=0.4, seed=seed)))


def rubble(seed=17):
    return mix(*[(i * 0.035, noise(0.12, 0.5 - 0.08 * i, 30, lowpass=0.35, seed=seed + i)) for i in range(5)])


def splash():
    return mix((0, noise(0.45, 0.5, 7.0, lowpass=0.6, lowpass_end=0.1, seed=19)),
               (0.02, tone(700, 0.2, "sine", 0.005, 14, 0.2, freq_end=300)))


def sad():
    return mix(*[(i * 0.32, tone(note(n), 0.5, "saw", 0.02, 3.0, 0.3, vibrato=0.01))
                 for i, n in enumerate(["G4", "F#4", "F4"])],
               (0.96, tone(note("E4"), 1.1, "saw", 0.02, 2.0, 0.3, vibrato=0.02)))


def motor(seconds=0.8, freq=70):
    return tone(freq, seconds, "square", 0.03, 2.0, 0.25, vibrato=0.08)


def ticks(count=8, step=0.07):
    return mix(*[(i * step, click(1800 - i * 40)) for i in range(count)])


def growl():
    return mix((0, tone(110, 0.5, "saw", 0.01, 4.0, 0.35, vibrato=0.06)), (0, thunk(120, 0.6)))


def birds():
    return mix(*[(i * 0.09, tone(2400 + 300 * (i % 3), 0.07, "sine", 0.003, 30, 0.25, freq_end=3200))
                 for i in range(6)])


# ---------------------------------------------------------------- music

def music_loop(chords, melody, bpm, bass_octave=2, seed=23):
    """Four beats a bar; chords are note lists per bar, melody (note or None) per eighth."""
    beat = 60.0 / bpm
    bars = len(chords)
    total = int(bars * 4 * beat * RATE)
    out = [0.0] * total
    parts = []
    for b, ch in enumerate(chords):
        t0 = b * 4 * beat
        root = ch[0][:-1] + str(bass_octave)
        for k in range(4):
            parts.append((t0 + k * beat, tone(note(root) * (1.5 if k % 2 else 1.0), beat * 0.9, "triangle", 0.01,
                                              3.0, 0.28)))
        for k in range(8):
            n = ch[k % len(ch)]
            parts.append((t0 + k * beat / 2, tone(note(n), beat * 0.6, "sine", 0.005, 6.0, 0.09)))
        # A soft brush on the off-beats.
        for k in range(4):
            parts.append((t0 + (k + 0.5) * beat, noise(0.05, 0.06, 60, lowpass=0.8, seed=seed + b * 4 + k)))
    for i, n in enumerate(melody):
        if n:
            parts.append((i * beat / 2, tone(note(n), beat * 0.9, "bell", 0.004, 3.5, 0.16)))
    for start, s in parts:
        o = int(start * RATE)
        for i, v in enumerate(s):
            out[(o + i) % total] += v  # tails wrap round, so the loop joins without a seam
    return out


def menu_music():
    chords = [["C4", "E4", "G4"], ["A3", "C4", "E4"], ["F3", "A3", "C4"], ["G3", "B3", "D4"]] * 2
    melody = ["E5", None, "G5", "E5", "D5", None, "C5", None, "C5", None, "E5", "A5", "G5", None, "E5", None,
              "F5", None, "A5", "F5", "E5", None, "C5", None, "D5", None, "G5", None, "B4", "D5", "G5", None,
              "E5", "G5", "C6", None, "B5", "G5", "E5", None, "A5", None, "E5", "C5", "E5", None, "A4", None,
              "F5", "E5", "C5", None, "A4", None, "C5", "F5", "D5", None, "B4", "G4", "B4", None, "C5", None]
    return music_loop(chords, melody, 96)


def level_music():
    chords = [["D4", "F#4", "A4"], ["B3", "D4", "F#4"], ["G3", "B3", "D4"], ["A3", "C#4", "E4"]] * 2
    melody = ["A5", "F#5", "D5", "F#5", "A5", None, "B5", "A5", "F#5", None, "D5", None, "B4", "D5", "F#5", None,
              "G5", "B5", "D6", "B5", "G5", None, "D5", None, "E5", "A5", "C#6", None, "A5", "E5", "C#5", None,
              "D5", "F#5", "A5", "D6", "C#6", "A5", "F#5", None, "B4", "D5", "F#5", "B5", "A5", None, "F#5", None,
              "G5", None, "D5", "G5", "B5", None, "G5", None, "A5", "E5", "C#5", "E5", "A5", None, None, None]
    return music_loop(chords, melody, 120, seed=41)


# ---------------------------------------------------------------- the clip list

def clips():
    c = {}
    ui = {
        "ConfirmSound": lambda: chime(["C6", "G6"], 0.08, 0.4),
        "CancelSound": lambda: chime(["G5", "C5"], 0.08, 0.35, kind="triangle"),
        "ErrorSound": lambda: mix((0, buzz(150)), (0.16, buzz(120, 0.22))),
        "ButtonSound": lambda: click(),
        "ViewChangeSound": lambda: whoosh(0.3, True, 0.35),
        "PurchasedCoins": lambda: chime(["E6", "B6", "E7", "B6", "E7"], 0.06, 0.4),
        "PurchasedStars": lambda: mix((0, sparkle("E6", 8)), (0, chime(["C6", "E6", "G6", "C7"], 0.07, 0.6))),
        "SpendCoins": lambda: chime(["E7", "B6", "E6"], 0.06, 0.35),
        "SpendStars": lambda: chime(["C7", "G6", "E6", "C6"], 0.05, 0.35),
        "ObstacleFixedSound": lambda: mix((0, thunk()), (0.06, chime(["G5", "C6"], 0.06, 0.4))),
        "Flower1Sound": lambda: tone(note("C6"), 0.4, "bell", 0.003, 7, 0.45),
        "Flower2Sound": lambda: tone(note("E6"), 0.4, "bell", 0.003, 7, 0.45),
        "Flower3Sound": lambda: tone(note("G6"), 0.5, "bell", 0.003, 6, 0.45),
        "LevelActivate": lambda: chime(["C5", "E5", "G5", "C6"], 0.06, 0.5),
        "LevelAppear": lambda: pop(700),
        "LevelSelected": lambda: mix((0, click(1200)), (0.03, chime(["G5", "D6"], 0.06, 0.4))),
        "EpisodeComplete": lambda: fanfare(["C5", "E5", "G5", "C6"], ["C5", "E5", "G5", "C6"]),
        "BloomTime1": lambda: mix((0, whoosh(0.6, True, 0.3)), (0.1, sparkle("G5", 8, 0.06))),
        "FlowerEarned": lambda: chime(["E6", "G6", "C7"], 0.08, 0.6),
        "ShuffleBoard": lambda: mix((0, whoosh(0.5, True, 0.35)), (0.05, ticks(6, 0.06))),
        "UnlockBooster": lambda: mix((0, chime(["C5", "G5", "C6", "E6", "G6"], 0.06, 0.6)), (0.2, sparkle("C7", 5))),
        "coinAddClip": lambda: chime(["B6", "E7"], 0.05, 0.35),
        "coinsAppearClip": lambda: mix(*[(i * 0.05, chime(["E7"], 0.0, 0.25, 0.25)) for i in range(5)]),
        "starAppearClip": lambda: sparkle("A6", 5, 0.04),
        "starAddClip": lambda: tone(note("E7"), 0.45, "bell", 0.002, 6, 0.4),
        "episodeCompleteClip": lambda: fanfare(["G4", "C5", "E5", "G5"], ["G4", "C5", "E5", "G5"]),
        "fireWorkclip": lambda: mix((0, tone(400, 0.3, "sine", 0.01, 6, 0.2, freq_end=1400)), (0.3, boom(0.6, 0.6)),
                                    (0.35, sparkle("C7", 8, 0.03))),
        "mordquillHitClip": lambda: growl(),
        "rescueDwimbleClip": lambda: chime(["C5", "E5", "G5", "E5", "G5", "C6"], 0.08, 0.5),
        "habitatItemUnlock": lambda: mix((0, chime(["G5", "B5", "D6", "G6"], 0.07, 0.6)), (0.25, sparkle("G6", 4))),
        "homingbombRotateClip": lambda: tone(300, 0.5, "saw", 0.02, 3, 0.2, freq_end=600, vibrato=0.05),
        "stroyDialogueClip": lambda: tone(note("A5"), 0.06, "square", 0.002, 30, 0.25),
        "wheelRotateClip": lambda: ticks(14, 0.06),
        "whellRewardClip": lambda: fanfare(["C5", "G5"], ["C5", "E5", "G5"], 0.1),
        "scooterClip": lambda: motor(),
        "boosterRocket": lambda: rocket_fire(),
        "messageClose": lambda: pop(600, 0.08),
        "giftOpenClip": lambda: mix((0, pop(500, 0.1)), (0.06, sparkle("E6", 7, 0.04))),
        "explosionClip": lambda: boom(),
        "homingbombCreate": lambda: power_made(["D5", "A5", "D6"]),
        "rocketCreate": lambda: power_made(["C5", "G5", "C6"]),
        "smallBombCreate": lambda: power_made(["E5", "B5", "E6"]),
        "bigBombCreate": lambda: power_made(["A4", "E5", "A5", "C#6"]),
        "spellBookThrow": lambda: mix((0, whoosh(0.45, True, 0.35)), (0.1, sparkle("C6", 6, 0.05))),
        "CardTap": lambda: click(1000),
        "cardCreate": lambda: sparkle("D6", 4, 0.05),
        "levelfailClip": lambda: sad(),
        "cardsFly": lambda: whoosh(0.3, True, 0.3, seed=29),
        "cardsAdds": lambda: click(1400),
        "openMiniGamePopup": lambda: mix((0, pop(650)), (0.05, chime(["C6", "E6"], 0.06, 0.4))),
    }
    for name, fn in ui.items():
        c["Sfx/" + name] = fn
    level = {
        "swipeGood": swap,
        "swipeBad": swap_refused,
        "blockBreakSound": lambda: match_break(1),
        "blockLandingSound": lambda: thunk(260, 0.25),
        "tileConvertSound": lambda: mix((0, tone(600, 0.25, "sine", 0.01, 8, 0.3, freq_end=1200)),
                                        (0.05, sparkle("E6", 3, 0.05))),
        "matchFourSound": lambda: power_made(["C5", "G5", "C6"]),
        "matchFiveSound": lambda: power_made(["E5", "B5", "E6", "G#6"]),
        "matchIntersectionSound": lambda: power_made(["A4", "E5", "A5"]),
        "powerSoundPotionBottle": lambda: mix((0, pop(400)), (0.05, tone(800, 0.3, "sine", 0.01, 6, 0.2,
                                                                          freq_end=300, vibrato=0.05))),
        "powerSoundSpellBook": lambda: mix((0, tone(300, 0.7, "saw", 0.05, 3, 0.2, freq_end=1500)),
                                           (0.2, sparkle("C6", 10, 0.04))),
        "powerSoundTNTFling": lambda: whoosh(0.35, True, 0.45, seed=31),
        "powerSoundTNTExplode": lambda: boom(0.9, 0.9, seed=37),
        "rocketSound": rocket_fire,
        "birdsFly": birds,
        "gameStartSound": lambda: chime(["G4", "C5", "E5", "G5"], 0.09, 0.5),
        "gameWinSound": lambda: fanfare(["C5", "E5", "G5", "C6", "E6"], ["C5", "E5", "G5", "C6"], 0.11),
        "gameLostSound": sad,
        "partyTimeSound": lambda: mix((0, fanfare(["G5", "C6"], ["C5", "E5", "G5", "C6"], 0.08)),
                                      (0.3, sparkle("C7", 10, 0.05))),
        "clearRubbleSound": rubble,
        "gardenSeed": lambda: pop(500, 0.1),
        "gardenHalfGrown": lambda: mix((0, pop(650, 0.1)), (0.04, chime(["E6"], 0, 0.3, 0.25))),
        "gardenFullGrown": lambda: mix((0, pop(800, 0.1)), (0.04, chime(["E6", "A6"], 0.05, 0.35, 0.25))),
        "gardenHarvest": lambda: chime(["C6", "E6", "G6", "C7"], 0.05, 0.5),
        "clearFloodSound": splash,
        "clearAntsSound": lambda: mix(*[(i * 0.03, click(2400 - 150 * i)) for i in range(6)]),
        "clearFlowerSound": lambda: chime(["G6", "D7"], 0.05, 0.4),
        "clearHourglass": lambda: mix((0, noise(0.4, 0.25, 6, lowpass=0.9, seed=43)), (0.1, chime(["A6"], 0, 0.4))),
        "collectItem": lambda: chime(["A5", "E6", "A6"], 0.05, 0.45),
        "uiFlyStarSnd": lambda: mix((0, whoosh(0.25, True, 0.25)), (0.15, tone(note("E7"), 0.4, "bell", 0.002, 6, 0.35))),
        "bloomAppear": lambda: mix((0, pop(700)), (0.05, sparkle("G6", 5, 0.04))),
        "bloomGrow": lambda: tone(500, 0.35, "sine", 0.02, 5, 0.3, freq_end=1100),
        "youWinSound": lambda: fanfare(["E5", "G5", "C6"], ["C5", "E5", "G5", "C6"]),
        "dwimbletteCry": lambda: tone(900, 0.4, "triangle", 0.02, 4, 0.3, freq_end=600, vibrato=0.04),
        "mordquillSmile": lambda: tone(160, 0.5, "saw", 0.02, 4, 0.3, freq_end=220, vibrato=0.05),
        "boosterEatCake": lambda: mix(*[(i * 0.12, noise(0.08, 0.35, 40, lowpass=0.3, seed=47 + i)) for i in range(3)]),
        "boosterUseHammer": lambda: mix((0, thunk(220, 0.8)), (0.02, tone(1800, 0.25, "bell", 0.001, 12, 0.3))),
        "boosterDrinkShake": lambda: mix(*[(i * 0.1, pop(300 + 60 * i, 0.08, 0.4)) for i in range(4)]),
        "boosterUseAxe": lambda: mix((0, whoosh(0.15, True, 0.4)), (0.14, thunk(300, 0.7))),
        "earnedStar1Snd": lambda: tone(note("C6"), 0.5, "bell", 0.002, 5, 0.45),
        "earnedStar2Snd": lambda: tone(note("E6"), 0.5, "bell", 0.002, 5, 0.45),
        "earnedStar3Snd": lambda: tone(note("G6"), 0.6, "bell", 0.002, 4, 0.45),
        "logcarMove": lambda: motor(0.6, 90),
    }
    for step in range(2, 9):
        level["blockBreakSound_%d" % step] = (lambda s: lambda: match_break(s))(step)
    for name, fn in level.items():
        c["Level/" + name] = fn
    c["Music/MenuLoop"] = menu_music
    c["Music/LevelLoop"] = level_music
    return c


def write_wav(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = b"".join(struct.pack("<h", max(-32767, min(32767, int(v * 32767)))) for v in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)


def main():
    lengths = {}
    for name, fn in sorted(clips().items()):
        samples = fn()
        samples = finish(samples, 0.0 if name.startswith("Music/") else 0.01)  # a loop must not fade
        write_wav(os.path.join(AUDIO, name + ".wav"), samples)
        lengths[name] = round(len(samples) / RATE, 3)
    with open(os.path.join(AUDIO, "clips.json"), "w") as f:
        json.dump(lengths, f, indent=1)
        f.write("\n")
    print("%d clips" % len(lengths))
    return 0


if __name__ == "__main__":
    sys.exit(main())
