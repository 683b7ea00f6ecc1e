#!/usr/bin/env python3
"""Synthesises the game's sound effects and music loop into assets/sounds/*.ogg.

  python3 tools/art/make_sounds.py            # write every sound, then check them
  python3 tools/art/make_sounds.py NAME...    # write only these, then check them all
  python3 tools/art/make_sounds.py --check    # only check the files already there

Standard library only for the synthesis; oggenc and oggdec (Debian package vorbis-tools) encode
the files and decode them again for the checks: no clipping, no DC offset, sensible lengths,
sizes within budget, and a music loop whose end runs into its start without a step.
"""

import array
import math
import os
import random
import subprocess
import sys
import tempfile
import wave

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "assets", "sounds")
RATE = 44100
TAU = 2 * math.pi


# ---------------------------------------------------------------- building blocks

def buffer(seconds):
    return [0.0] * int(seconds * RATE)


def add_partials(buf, start, partials, amp=1.0, attack=0.001):
    """Adds decaying sines: partials is a list of (frequency, relative amplitude, decay seconds)."""
    i0 = int(start * RATE)
    att = max(1, int(attack * RATE))
    for freq, rel, decay in partials:
        length = min(len(buf) - i0, int(decay * 7 * RATE))
        w = TAU * freq / RATE
        k = math.exp(-1.0 / (decay * RATE))
        env = amp * rel
        phase = random.random() * TAU
        for j in range(max(0, length)):
            a = env * (j / att if j < att else 1.0)
            buf[i0 + j] += a * math.sin(phase + w * j)
            env *= k


def add_noise(buf, start, seconds, amp, decay, colour=0.0, seed=None):
    """Adds a noise burst; colour 0 is white, towards 1 it is low-passed (darker)."""
    rng = random.Random(seed)
    i0 = int(start * RATE)
    k = math.exp(-1.0 / (decay * RATE))
    env = amp
    last = 0.0
    for j in range(min(len(buf) - i0, int(seconds * RATE))):
        last = colour * last + (1 - colour) * rng.uniform(-1, 1)
        buf[i0 + j] += env * last
        env *= k


def tone(buf, start, freq, seconds, amp, harmonics=((1, 1.0),), attack=0.01, decay=None, vibrato=0.0):
    """Adds a pitched note with an attack, an exponential decay (or a held level) and a release."""
    i0 = int(start * RATE)
    n = min(len(buf) - i0, int(seconds * RATE))
    att = max(1, int(attack * RATE))
    rel = max(1, int(0.04 * RATE))
    k = math.exp(-1.0 / (decay * RATE)) if decay else 1.0
    env = 1.0
    for j in range(n):
        t = j / RATE
        f = freq * (1 + vibrato * math.sin(TAU * 5.5 * t))
        ph = TAU * f * t
        s = 0.0
        for h, a in harmonics:
            s += a * math.sin(ph * h)
        gate = j / att if j < att else 1.0
        if j > n - rel:
            gate *= (n - j) / rel
        buf[i0 + j] += amp * env * gate * s
        env *= k


def dc_block(buf):
    y = 0.0
    prev = 0.0
    out = []
    for x in buf:
        y = x - prev + 0.9985 * y
        prev = x
        out.append(y)
    return out


def fade(buf, fade_in=0.002, fade_out=0.02):
    n = len(buf)
    a = int(fade_in * RATE)
    b = int(fade_out * RATE)
    for j in range(min(a, n)):
        buf[j] *= j / a
    for j in range(min(b, n)):
        buf[n - 1 - j] *= j / b
    return buf


def normalise(buf, peak):
    top = max(abs(x) for x in buf) or 1.0
    return [x * peak / top for x in buf]


def finish(buf, peak=0.8):
    """The common last steps of an effect: DC blocked, faded at both ends, levelled."""
    return normalise(fade(dc_block(buf)), peak)


def midi(note):
    return 440.0 * 2 ** ((note - 69) / 12)


# ---------------------------------------------------------------- effects

def click():
    random.seed(1)
    buf = buffer(0.07)
    add_noise(buf, 0, 0.004, 0.5, 0.0015, seed=1)
    add_partials(buf, 0, [(1850, 1.0, 0.012), (3300, 0.5, 0.006), (620, 0.5, 0.018)])
    return finish(buf, 0.7)


def chip():
    random.seed(2)
    buf = buffer(0.22)
    for start, amp in ((0.0, 1.0), (0.048, 0.55), (0.075, 0.25)):
        add_noise(buf, start, 0.005, 0.6 * amp, 0.0012, seed=int(start * 1000))
        add_partials(buf, start, [(2350, 1.0, 0.018), (3720, 0.7, 0.012), (5180, 0.45, 0.009),
                                  (6900, 0.3, 0.006), (1180, 0.35, 0.02)], amp)
    return finish(buf, 0.75)


def dice_shake():
    random.seed(3)
    length = 1.25
    buf = buffer(length)
    # The bowl is shaken in four strokes; dice hit the porcelain in a burst at each turn.
    strokes = [0.05, 0.33, 0.61, 0.89]
    for s, t0 in enumerate(strokes):
        add_noise(buf, t0, 0.26, 0.06, 0.15, colour=0.85, seed=10 + s)
        t = t0
        for _ in range(random.randint(7, 10)):
            t += random.uniform(0.008, 0.03)
            if t > length - 0.1:
                break
            amp = random.uniform(0.35, 1.0) * (0.8 if s == 3 else 1.0)
            add_noise(buf, t, 0.003, 0.35 * amp, 0.0008, seed=int(t * 1e5))
            base = random.uniform(3000, 4600)
            add_partials(buf, t, [(base, 1.0, 0.008), (base * 1.47, 0.6, 0.006), (base * 2.09, 0.35, 0.004),
                                  (random.uniform(900, 1300), 0.25, 0.03)], amp * 0.5)
    # The dice settle: a last few light taps.
    for t, amp in ((1.02, 0.5), (1.07, 0.3), (1.1, 0.15)):
        add_partials(buf, t, [(3900, 1.0, 0.007), (5700, 0.5, 0.005), (1100, 0.2, 0.02)], amp * 0.5)
    return normalise(fade(dc_block(buf), 0.002, 0.08), 0.8)


def bowl_lift():
    random.seed(4)
    buf = buffer(0.9)
    # A short porcelain scrape rising in brightness, then the lid's ring as it comes free.
    rng = random.Random(4)
    last = 0.0
    n = int(0.16 * RATE)
    for j in range(n):
        colour = 0.95 - 0.5 * j / n
        last = colour * last + (1 - colour) * rng.uniform(-1, 1)
        buf[j] += 0.18 * math.sin(math.pi * j / n) * last
    add_partials(buf, 0.14, [(1245, 1.0, 0.35), (2870, 0.45, 0.2), (4410, 0.2, 0.1), (640, 0.3, 0.25)], 0.6)
    return finish(buf, 0.75)


def win():
    random.seed(5)
    buf = buffer(1.3)
    bell = ((1, 1.0), (2, 0.35), (3, 0.12), (4.2, 0.08))
    for i, note in enumerate((72, 76, 79, 84)):
        tone(buf, i * 0.09, midi(note), 1.2 - i * 0.09, 0.32, bell, attack=0.003, decay=0.35)
    tone(buf, 0.36, midi(88), 0.9, 0.18, bell, attack=0.003, decay=0.45)
    for k in range(10):
        t = 0.3 + k * 0.06
        add_partials(buf, t, [(random.uniform(5000, 8000), 1.0, 0.05)], 0.08)
    return finish(buf, 0.8)


def lose():
    random.seed(6)
    buf = buffer(0.95)
    soft = ((1, 1.0), (2, 0.25), (3, 0.1))
    tone(buf, 0.0, midi(67), 0.3, 0.35, soft, attack=0.01, decay=0.5, vibrato=0.004)
    tone(buf, 0.25, midi(63), 0.65, 0.35, soft, attack=0.01, decay=0.45, vibrato=0.006)
    tone(buf, 0.25, midi(55), 0.65, 0.2, soft, attack=0.01, decay=0.45)
    return finish(buf, 0.7)


def tick():
    random.seed(7)
    buf = buffer(0.06)
    add_noise(buf, 0, 0.002, 0.4, 0.0006, seed=7)
    add_partials(buf, 0, [(2480, 1.0, 0.007), (1240, 0.6, 0.01), (5100, 0.3, 0.003)])
    return finish(buf, 0.65)


def coin():
    random.seed(8)
    buf = buffer(0.75)
    for t, amp in ((0.0, 1.0), (0.07, 0.7), (0.13, 0.8), (0.22, 0.5), (0.3, 0.35)):
        f = random.uniform(4200, 5200)
        add_noise(buf, t, 0.002, 0.25 * amp, 0.0006, seed=int(t * 1000) + 8)
        add_partials(buf, t, [(f, 1.0, 0.12), (f * 1.34, 0.6, 0.09), (f * 1.93, 0.4, 0.06),
                              (f * 0.52, 0.3, 0.08)], amp * 0.5)
    return finish(buf, 0.75)


def wheel_tick():
    random.seed(9)
    buf = buffer(0.05)
    # A light wooden flap against a peg: a knock with a short bright rattle.
    add_noise(buf, 0, 0.003, 0.5, 0.0008, colour=0.3, seed=9)
    add_partials(buf, 0, [(1650, 1.0, 0.006), (3100, 0.45, 0.004), (820, 0.5, 0.01)])
    return finish(buf, 0.6)


def wheel_win():
    random.seed(10)
    buf = buffer(1.9)
    # A little fanfare climbing a major arpeggio, a held chord on top, and coins raining into it.
    bright = ((1, 1.0), (2, 0.45), (3, 0.2), (4, 0.1), (5, 0.05))
    for i, note in enumerate((67, 72, 76, 79)):
        tone(buf, i * 0.11, midi(note), 0.22, 0.3, bright, attack=0.004, decay=0.25)
    for note in (72, 76, 79, 84):
        tone(buf, 0.46, midi(note), 1.3, 0.16, bright, attack=0.01, decay=0.7, vibrato=0.003)
    for k in range(14):
        t = 0.5 + k * 0.07 + random.uniform(-0.02, 0.02)
        f = random.uniform(4300, 5600)
        amp = 0.22 * (1 - k / 18)
        add_noise(buf, t, 0.002, 0.3 * amp, 0.0006, seed=100 + k)
        add_partials(buf, t, [(f, 1.0, 0.09), (f * 1.34, 0.55, 0.07), (f * 1.93, 0.35, 0.05)], amp)
    return finish(buf, 0.8)


# ---------------------------------------------------------------- music

BPM = 96
BEAT = 60 / BPM
BARS = 12
# A lounge progression in F; each bar lists (chord tones as MIDI notes, bass root).
PROGRESSION = [
    ([53, 57, 60, 64, 67], 41),   # Fmaj9
    ([50, 53, 57, 60, 64], 38),   # Dm9
    ([55, 58, 62, 65, 69], 43),   # Gm9
    ([48, 52, 58, 62, 69], 36),   # C13
    ([57, 60, 64, 67], 45),       # Am7
    ([50, 54, 60, 63], 38),       # D7b9
    ([55, 58, 62, 65, 69], 43),   # Gm9
    ([48, 52, 58, 62], 36),       # C9
    ([58, 62, 65, 69], 46),       # Bbmaj7
    ([57, 60, 64, 67], 45),       # Am7
    ([55, 58, 62, 65], 43),       # Gm7
    ([48, 53, 58, 62], 36),       # C7sus4
]


def wrap_add(buf, i, v):
    buf[i % len(buf)] += v


def electric_piano(buf, start, note, seconds, amp):
    """A soft FM electric piano; the tail wraps round the end so the loop has no seam."""
    f = midi(note)
    n = int((seconds + 1.2) * RATE)
    i0 = int(start * RATE)
    wc = TAU * f / RATE
    decay = math.exp(-1.0 / (1.1 * RATE))
    idx_decay = math.exp(-1.0 / (0.25 * RATE))
    release_at = int(seconds * RATE)
    rel = math.exp(-1.0 / (0.12 * RATE))
    env, index = amp, 1.6
    L = len(buf)
    for j in range(n):
        s = math.sin(wc * j + index * math.sin(wc * j))
        buf[(i0 + j) % L] += env * s * (j / 200 if j < 200 else 1)
        env *= rel if j > release_at else decay
        index *= idx_decay


def bass(buf, start, note, seconds, amp):
    f = midi(note)
    n = int((seconds + 0.2) * RATE)
    i0 = int(start * RATE)
    w = TAU * f / RATE
    decay = math.exp(-1.0 / (0.9 * RATE))
    rel = math.exp(-1.0 / (0.05 * RATE))
    release_at = int(seconds * RATE)
    env = amp
    L = len(buf)
    for j in range(n):
        s = math.sin(w * j) + 0.3 * math.sin(2 * w * j) + 0.08 * math.sin(3 * w * j)
        buf[(i0 + j) % L] += env * s * (j / 120 if j < 120 else 1)
        env *= rel if j > release_at else decay


def vibes(buf, start, note, seconds, amp):
    f = midi(note)
    n = int((seconds + 1.5) * RATE)
    i0 = int(start * RATE)
    w = TAU * f / RATE
    decay = math.exp(-1.0 / (0.9 * RATE))
    L = len(buf)
    env = amp
    for j in range(n):
        trem = 1 - 0.25 * (0.5 + 0.5 * math.sin(TAU * 4.5 * j / RATE))
        s = math.sin(w * j) + 0.22 * math.sin(4 * w * j) * math.exp(-j / (0.08 * RATE))
        buf[(i0 + j) % L] += env * trem * s * (j / 80 if j < 80 else 1)
        env *= decay


def brush(buf, start, amp, length, rng):
    i0 = int(start * RATE)
    n = int(length * RATE)
    L = len(buf)
    last = 0.0
    for j in range(n):
        last = 0.55 * last + 0.45 * rng.uniform(-1, 1)
        env = math.sin(math.pi * j / n) ** 2
        buf[(i0 + j) % L] += amp * env * last


def ride(buf, start, amp, rng):
    i0 = int(start * RATE)
    n = int(0.5 * RATE)
    L = len(buf)
    partials = [(TAU * f / RATE, a) for f, a in ((3150, 1.0), (4720, 0.7), (5980, 0.5), (7440, 0.35))]
    k = math.exp(-1.0 / (0.14 * RATE))
    env = amp
    for j in range(n):
        s = sum(a * math.sin(w * j) for w, a in partials) + 0.6 * rng.uniform(-1, 1)
        buf[(i0 + j) % L] += env * s
        env *= k


def echo(buf, delay, gain):
    """A feedback delay run twice round the loop, so the echoes at the start are the end's."""
    L = len(buf)
    d = int(delay * RATE)
    out = buf[:]
    for _ in range(2):
        for i in range(L):
            out[i] = buf[i] + gain * out[i - d]
    return out


def music():
    rng = random.Random(9)
    length = BARS * 4 * BEAT
    left, right = buffer(length), buffer(length)
    piano, low, lead, kit = buffer(length), buffer(length), buffer(length), buffer(length)
    melody_note = 72
    for bar, (chord, root) in enumerate(PROGRESSION):
        t = bar * 4 * BEAT
        # Comping: on one, and on the "and" of two, voiced in the middle of the keyboard.
        for beat, dur, amp in ((0, 1.4, 0.09), (1.5, 1.9, 0.07)):
            for k, note in enumerate(chord):
                electric_piano(piano, t + beat * BEAT + k * 0.012, note, dur * BEAT, amp)
        # Walking bass: root, fifth, root an octave up, then a step towards the next bar's root.
        nxt = PROGRESSION[(bar + 1) % BARS][1]
        walk = [root, root + 7, root + 12, nxt + (1 if rng.random() < 0.5 else -1)]
        for beat, note in enumerate(walk):
            bass(low, t + beat * BEAT, note - 12 if note > 52 else note, BEAT * 0.85, 0.32)
        # Kit: ride on every beat with a swung skip note, brushes on two and four.
        for beat in range(4):
            ride(kit, t + beat * BEAT, 0.018, rng)
            if beat % 2 == 1:
                ride(kit, t + (beat + 0.66) * BEAT, 0.011, rng)
                brush(kit, t + beat * BEAT, 0.05, 0.18, rng)
        # A sparse vibraphone line: chord tones, mostly stepwise, resting every other half bar.
        tones = sorted({n + 12 * o for n in chord for o in (1, 2) if 65 <= n + 12 * o <= 84})
        for half in range(2):
            if (bar + half) % 3 == 2:
                continue
            for step in range(rng.choice((2, 3))):
                near = sorted(tones, key=lambda x: abs(x - melody_note) + rng.random() * 3)
                melody_note = near[1] if rng.random() < 0.6 and len(near) > 1 else near[0]
                at = t + (half * 2 + step * 0.66) * BEAT
                vibes(lead, at, melody_note, BEAT, 0.1)
    lead = echo(lead, BEAT * 0.75, 0.35)
    piano = echo(piano, BEAT * 1.5, 0.2)
    for i in range(len(left)):
        left[i] = 0.9 * piano[i] + 0.75 * low[i] + 0.6 * lead[i] + 0.8 * kit[i]
        right[i] = 0.75 * piano[i] + 0.75 * low[i] + 0.85 * lead[i] + 0.65 * kit[i]
    # Removing the mean (not a filter) keeps the loop exact while taking out any DC.
    for ch in (left, right):
        mean = sum(ch) / len(ch)
        for i in range(len(ch)):
            ch[i] -= mean
    top = max(max(abs(x) for x in left), max(abs(x) for x in right))
    # Quieter than the effects: it plays under the whole game.
    return [x * 0.4 / top for x in left], [x * 0.4 / top for x in right]


# ---------------------------------------------------------------- files and checks

EFFECTS = {"click": click, "chip": chip, "dice_shake": dice_shake, "bowl_lift": bowl_lift, "win": win,
           "lose": lose, "tick": tick, "coin": coin, "wheel_tick": wheel_tick, "wheel_win": wheel_win}
# name: (shortest, longest seconds, largest file in bytes)
LIMITS = {"click": (0.03, 0.2, 40000), "chip": (0.1, 0.5, 40000), "dice_shake": (1.0, 1.5, 40000),
          "bowl_lift": (0.3, 1.2, 40000), "win": (0.6, 2.0, 40000), "lose": (0.5, 1.5, 40000),
          "tick": (0.02, 0.15, 40000), "coin": (0.3, 1.0, 40000), "wheel_tick": (0.02, 0.15, 40000),
          "wheel_win": (1.0, 2.5, 40000), "music": (20.0, 40.0, 700000)}


def write_wav(path, channels):
    frames = array.array("h")
    for samples in zip(*channels):
        for v in samples:
            frames.append(max(-32767, min(32767, int(round(v * 32767)))))
    with wave.open(path, "wb") as w:
        w.setnchannels(len(channels))
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames.tobytes())


def encode(name, channels, quality):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, name + ".wav")
        write_wav(wav, channels)
        # A fixed stream serial keeps the files identical from one run to the next.
        out = os.path.join(OUT, name + ".ogg")
        subprocess.run(["oggenc", "-Q", "-s", "1", "-q", str(quality), "-o", out, wav], check=True)


def decode(path):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "out.wav")
        subprocess.run(["oggdec", "-Q", "-o", wav, path], check=True)
        with wave.open(wav, "rb") as w:
            ch, rate, n = w.getnchannels(), w.getframerate(), w.getnframes()
            data = array.array("h", w.readframes(n))
    return [[v / 32768 for v in data[c::ch]] for c in range(ch)], rate


def check(name):
    path = os.path.join(OUT, name + ".ogg")
    channels, rate = decode(path)
    size = os.path.getsize(path)
    n = len(channels[0])
    secs = n / rate
    peak = max(max(abs(v) for v in ch) for ch in channels)
    clipped = sum(1 for ch in channels for v in ch if abs(v) >= 0.999)
    dc = max(abs(sum(ch) / n) for ch in channels)
    lo, hi, budget = LIMITS[name]
    problems = []
    if not lo <= secs <= hi:
        problems.append(f"length {secs:.2f}s outside {lo}..{hi}")
    if clipped:
        problems.append(f"{clipped} clipped samples")
    if dc > 0.002:
        problems.append(f"DC offset {dc:.4f}")
    if size > budget:
        problems.append(f"{size} bytes over {budget}")
    extra = ""
    if name == "music":
        # The step from the last sample to the first must look like any other step in the track.
        worst = 0.0
        for ch in channels:
            steps = sorted(abs(ch[i] - ch[i - 1]) for i in range(1, n))
            typical = steps[int(len(steps) * 0.999)]
            seam = abs(ch[0] - ch[-1])
            worst = max(worst, seam / typical)
        extra = f" seam/p99.9 step {worst:.2f}"
        if worst > 1.0:
            problems.append("loop seam jumps")
    else:
        tail = max(abs(v) for ch in channels for v in ch[-int(0.005 * rate):])
        extra = f" tail {tail:.3f}"
        if tail > 0.05:
            problems.append("does not end in silence")
    print(f"{name:11s} {secs:6.2f}s {size:7d} B peak {peak:.3f} dc {dc:.5f}{extra}"
          + ("  FAIL: " + "; ".join(problems) if problems else ""))
    return not problems


def main(argv):
    os.makedirs(OUT, exist_ok=True)
    names = [a for a in argv if not a.startswith("--")]
    if "--check" not in argv:
        for name, fn in EFFECTS.items():
            if not names or name in names:
                encode(name, [fn()], 4)
        if not names or "music" in names:
            encode("music", list(music()), 2)
    ok = all([check(name) for name in LIMITS])
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
