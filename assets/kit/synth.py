"""A small synthesiser, a composer and a voice.

Calling an instrument only writes down a recipe. The bake plays a recipe when its file is out of date, so declaring
a thousand sounds costs nothing.
"""

import functools
import hashlib
import io
import random
import re
import subprocess
import wave
from pathlib import Path

import numpy as np

RATE = 44100
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_PENTATONIC = [0, 2, 4, 7, 9]


@functools.cache
def _revision(file):
    return hashlib.sha256(Path(file).read_bytes()).hexdigest()[:12]


class Sound:
    """`a + b` plays both at once, `a * 0.5` is quieter, and `a.at(0.2)` starts later."""

    def __init__(self, function, arguments, options):
        self.function, self.arguments, self.options = function, arguments, options

    def __repr__(self):
        code = self.function.__code__
        return f"{code.co_name}@{_revision(code.co_filename)}{self.arguments}{self.options}"

    def samples(self):
        return self.function(*self.arguments, **self.options)

    def at(self, seconds):
        return _delayed(self, seconds)

    def __add__(self, other):
        return mix(self, other)

    def __mul__(self, gain):
        return _amplified(self, gain)


class instrument:
    """Marks a function that returns samples at RATE; calling it then gives a Sound."""

    def __init__(self, function):
        self.function = function
        functools.update_wrapper(self, function)

    def __call__(self, *arguments, **options):
        return Sound(self.function, arguments, options)


def hertz(note):
    """The pitch of a name such as "C5" or "F#4". A number is a pitch already."""
    if not isinstance(note, str):
        return note
    letter, sharp, octave = re.fullmatch(r"([A-G])(#?)(\d)", note).groups()
    return 440 * 2 ** ((_SEMITONES[letter] + len(sharp) - 9) / 12 + int(octave) - 4)


def _clock(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def _edges(t, attack=0.003, release=0.03):
    """Fades both ends, which would click otherwise."""
    return np.minimum(1, t / attack) * np.minimum(1, (t[-1] - t) / release)


def _partials(note, seconds, partials):
    """Decaying sines, each (ratio to the pitch, level, rate of decay)."""
    t, pitch = _clock(seconds), hertz(note)
    return _edges(t) * sum(level * np.sin(2 * np.pi * pitch * ratio * t) * np.exp(-decay * t / seconds)
                           for ratio, level, decay in partials if pitch * ratio < RATE / 2)


@instrument
def _delayed(recipe, seconds):
    return np.concatenate([np.zeros(int(seconds * RATE)), recipe.samples()])


@instrument
def _amplified(recipe, gain):
    return recipe.samples() * gain


@instrument
def mix(*recipes):
    total = np.zeros(0)
    for recipe in recipes:
        track = recipe.samples()
        if len(track) > len(total):
            total = np.pad(total, (0, len(track) - len(total)))
        total[:len(track)] += track
    return total


@instrument
def pluck(note, seconds=0.9):
    """A zither string."""
    return _partials(note, seconds, [(n * (1 + 0.0002 * n * n), abs(np.sin(n * 0.6)) / n ** 1.2, 3 + 1.6 * n)
                                     for n in range(1, 10)])


@instrument
def bell(note, seconds=0.8):
    return _partials(note, seconds, [(1, 0.8, 5), (2, 0.2, 7), (2.76, 0.18, 10), (5.4, 0.06, 16)])


@instrument
def wood(note=900, seconds=0.08):
    """A wood block; high and short, it is a tile on the table."""
    return _partials(note, seconds, [(1, 0.8, 7), (1.58, 0.4, 10), (2.7, 0.25, 16)])


@instrument
def gong(note=140, seconds=2):
    return _partials(note, seconds, [(1, 0.6, 4), (1.48, 0.35, 5), (2.02, 0.3, 5), (2.74, 0.2, 6), (4.1, 0.1, 8)])


@instrument
def flute(note, seconds=0.6):
    t = _clock(seconds)
    phase = 2 * np.pi * hertz(note) * t + np.minimum(1, t * 2) * 0.6 * np.sin(2 * np.pi * 5 * t)
    return 0.5 * _edges(t, 0.07, seconds * 0.45) * (np.sin(phase) + 0.22 * np.sin(2 * phase) + 0.07 * np.sin(3 * phase))


@instrument
def sweep(start, end, seconds=0.2, decay=3):
    """A tone that glides from one pitch to another."""
    t = _clock(seconds)
    pitch = np.geomspace(hertz(start), hertz(end), len(t))
    return np.sin(2 * np.pi * np.cumsum(pitch) / RATE) * np.exp(-decay * t / seconds) * _edges(t)


@instrument
def noise(seconds=0.2, low=400, high=4000, attack=0.005, decay=4):
    """Noise in a band: low for a blast, high for paper, and with a slow attack for a whoosh."""
    t = _clock(seconds)
    pitches = np.fft.rfftfreq(len(t), 1 / RATE) + 1
    band = 1 / (1 + (low / pitches) ** 4) / (1 + (pitches / high) ** 4)
    samples = np.fft.irfft(np.fft.rfft(np.random.default_rng(1).normal(size=len(t))) * band, len(t))
    return samples / np.abs(samples).max() * np.exp(-decay * t / seconds) * _edges(t, attack)


def drum(note=110, seconds=0.3):
    return sweep(hertz(note) * 1.5, hertz(note) * 0.7, seconds, 6) + noise(0.05, 200, 1500) * 0.3


def melody(notes, step=0.12, play=pluck, seconds=0.7):
    """Note names at an even pace; "-" is a rest."""
    return mix(*[play(note, seconds).at(i * step) for i, note in enumerate(notes.split()) if note != "-"])


@instrument
def reverb(recipe, seconds=0.9, wet=0.25):
    dry, t = recipe.samples(), _clock(seconds)
    room = np.convolve(np.random.default_rng(2).normal(size=len(t)), np.hanning(12), "same") * np.exp(-7 * t / seconds)
    length = len(dry) + len(t)
    size = 1 << length.bit_length()
    echo = np.fft.irfft(np.fft.rfft(dry, size) * np.fft.rfft(room / np.linalg.norm(room), size))[:length]
    return np.pad(dry, (0, len(t))) + wet * echo


def _phrase(chance, home):
    """Four bars as (beat, length, degree of the scale), wandering by small steps and coming to rest at home."""
    rhythms = [[1, 1, 1, 1], [1, 0.5, 0.5, 2], [1.5, 0.5, 1, 1], [0.5, 0.5, 1, 1, 1], [1, 0.5, 0.5, 1, 1]]
    opening = chance.choice(rhythms)
    notes, beat, degree = [], 0, home + chance.choice([0, 2, 3])
    for length in opening + chance.choice(rhythms) + opening:
        notes.append((beat, length, degree))
        steps = [step for step in (-2, -1, -1, 1, 1, 2) if home - 2 <= degree + step <= home + 5]
        beat, degree = beat + length, degree + chance.choice(steps)
    return notes + [(12, 1, home + 1), (13, 3, home)]


@instrument
def tune(seed, bpm=84, key="D4", minor=False, lead="pluck", drums=False):
    """Sixteen pentatonic bars, in the form A A B A, that loop without a seam. `lead` is pluck, flute or bell."""
    chance, beat, home = random.Random(seed), 60 / bpm, -1 if minor else 0
    play = {"pluck": pluck, "flute": flute, "bell": bell}[lead]

    def pitch(degree):
        return hertz(key) * 2 ** (degree // 5 + _PENTATONIC[degree % 5] / 12)

    theme, answer = _phrase(chance, home + 5), _phrase(chance, home + 3)
    parts = []
    for section, phrase in enumerate([theme, theme, answer, theme]):
        for start, length, degree in phrase:
            when = (section * 16 + start) * beat
            parts.append(play(pitch(degree), length * beat + (0.1 if play is flute else 0.9)).at(when))
            if section % 2 and length >= 1:
                parts.append((flute(pitch(degree - 5), length * beat) * 0.3).at(when))
    for bar in range(16):
        root = [home, -2 if minor else -1, 0 if minor else -2, home][bar % 4] - 5
        for i, rise in enumerate([0, 3, 5, 3] if not drums else [0, 3, 5, 3, 0, 3, 6, 5]):
            when = (bar * 4 + i * (0.5 if drums else 1)) * beat
            parts.append((pluck(pitch(root + rise), 1.4) * (0.5 if i == 0 else 0.28)).at(when))
        if drums:
            parts += [((wood(760) * 0.16) if i % 2 else (drum(85) * 0.3)).at((bar * 4 + i) * beat) for i in range(4)]

    samples, length = reverb(mix(*parts), 1.6, 0.35).samples(), int(64 * beat * RATE)
    samples[:len(samples) - length] += samples[length:]  # The last notes ring on into the next round.
    return samples[:length]


@instrument
def voice(text, female=False, speed=165):
    """Mandarin, from characters or from pinyin with tone numbers."""
    # The plain "cmn" voice reads its own transcription of the characters aloud in English.
    speaker = "cmn-latn-pinyin+" + ("f3" if female else "m3")
    command = ["espeak-ng", "-v", speaker, "-s", str(speed), "-p", "62" if female else "42", "-z", "--stdout"]
    output = subprocess.run(command, input=text.encode(), capture_output=True, check=True).stdout
    with wave.open(io.BytesIO(output)) as file:
        rate, spoken = file.getframerate(), np.frombuffer(file.readframes(len(output)), "<i2") / 32768
    t = _clock(len(spoken) / rate + 0.05)
    samples = np.interp(t, np.arange(len(spoken)) / rate, spoken, right=0)
    return np.convolve(samples, np.hanning(7) / 3, "same") * _edges(t)
