"""The thirty species with their swimming frames, and the auras of the special fish."""

import math

from art.fishing.anatomy import *
from kit import *

FRAMES = 8
GOLDEN = "#f5b52e"
UPRIGHT = range(24, 29)


def fish(color, trim, **features):
    return lambda w, h, phase: swimmer(w, h, phase, color, trim, **features)


def creature(draw, *looks):
    return lambda w, h, phase: draw(w, h, phase, *looks)


# Width and length are those of the hit box.
SPECIES = [
    (15, 48, fish("#ffd54a", "#ff9d2e", girth=0.5)),
    (18, 40, fish("#7be08a", "#ff7fb0", girth=0.46, tail_kind="veil", tail_share=0.36)),
    (36, 58, fish("#3f7bf0", "#ffd83a", profile=PLUMP, pattern=stripes("#16255e", 0.55, width=0.16))),
    (42, 72, fish("#ff7a26", "#ff9d45", profile=PLUMP, tail_kind="fan", pattern=stripes("#fff7e3", 0.3, 0.6, 0.92))),
    (33, 93, fish("#4fc3d9", "#2a7fb0", tail_kind="moon", pattern=stripes("#17507a", 0.3, 0.42, 0.54, 0.66, 0.78, width=0.03))),
    (54, 78, fish("#e9cf72", "#d98f3a", profile=PLUMP, girth=0.46, tail_kind="fan", fins=0.35, pattern=spots("#8a6230", 0.1),
                  under=spines("#fff0c0"))),
    (37, 86, fish("#ee4a4a", "#ff9aa0", pattern=scales("#ffc9c0"))),
    (52, 97, fish("#fff0a8", "#8a5cf0", profile=POINTED, tail_kind="veil", fins=0.75,
                  pattern=stripes("#3a2a78", 0.3, 0.52, 0.74))),
    (56, 112, fish("#c8452e", "#f0a070", girth=0.3, tail_kind="fan", under=plumes("#c8452e"),
                   pattern=stripes("#fff3e0", 0.25, 0.4, 0.55, 0.7, 0.85, width=0.05))),
    (52, 120, fish("#fff7ee", "#ffc9b0", girth=0.36, tail_kind="veil", pattern=spots("#ee4424", 0.4, 5), over=whiskers("#ffe0d0"))),
    (71, 101, creature(turtle, "#4a9a4a", "#b5d878")),
    (48, 112, creature(squid, "#f58fb8")),
    (112, 105, creature(ray, "#5568d8", "#bfe6ff")),
    (45, 157, fish("#2e62c8", "#6fc0f5", profile=POINTED, girth=0.36, tail_kind="moon", fins=0.7, bill=0.22, tail_share=0.16,
                   pattern=stripes("#9fdcff", 0.35, 0.5, 0.65, 0.8, width=0.02))),
    (69, 209, fish("#8499b4", "#687e9c", profile=POINTED, girth=0.4, tail_kind="moon", fins=0.72, tail_share=0.18,
                   pattern=stripes("#44546c", 0.22, 0.25, 0.28, width=0.008))),
    (60, 100, creature(jellyfish, "#b48cf5")),
    (100, 180, fish("#ff5a36", GOLDEN, profile=PLUMP, girth=0.36, tail_kind="veil", tail_share=0.38, pattern=scales("#ffe08a"))),
    (140, 250, fish(GOLDEN, "#e08a1e", profile=POINTED, girth=0.27, tail_kind="moon", tail_share=0.2,
                    pattern=spots("#fff0b0", 0.08), over=hammer(GOLDEN), eyes=False)),
    (200, 180, creature(crab, "#7fd4f5", icon("snow", 76))),
    (180, 210, creature(turtle, GOLDEN, "#ffe08a")),
    (250, 120, creature(ray, GOLDEN, "#fff7e3")),
    (100, 500, creature(dragon, GOLDEN, "#e8402e")),
    (200, 200, creature(octopus, "#e8506e")),
    (70, 480, creature(dragon, "#58d0b0", "#e8f6ff")),
    (180, 160, creature(clam)),
    (180, 230, creature(seahorse, "#ff8a4a", "#ffd54a")),
    (280, 240, creature(whale, "#4a90e8")),
    (250, 440, creature(seahorse, GOLDEN, "#e8402e")),
    (230, 195, creature(mine_fish)),
    (270, 400, fish("#c8281e", GOLDEN, profile=PLUMP, girth=0.3, tail_kind="veil", fins=0.42, tail_share=0.28,
                    pattern=scales("#ffd76a", 12), under=spines(GOLDEN),
                    over=lambda body: [whiskers("#ffe08a")(body), body.on(0.3, icon("crown", 84).at(0, 0, rotate=-90))])),
]


def pose(kind, phase):
    """The game wants a fish facing down, and an upright one upside down."""
    w, h, draw = SPECIES[kind]
    across, along = w * (1.3 if w > 150 else 1.5) + 12, h * 1.16 + 10
    return canvas(across, along, group(draw(w, h, phase), x=across / 2, y=along / 2, rotate=90 if kind not in UPRIGHT else 0,
                                       scale=(-1, -1) if kind in UPRIGHT else 1))


def dazed(art, phase):
    return art.over([star(*polar(art.w / 2, art.h / 2, 60, math.degrees(phase) / 3 + turn), 16, "gold") for turn in (0, 120, 240)])


small = sheet("game/Fish2dGameScene/fish1", prefix="", density=1)
large = sheet("game/Fish2dGameScene/fish2", prefix="", density=1)
small["img_toumingdian_1"] = canvas(2, 2)
PHASES = [math.tau * i / FRAMES for i in range(FRAMES)]
table = {}
for kind in range(len(SPECIES)):
    frames = small if kind < 20 else large
    table[f"bird{kind}_move"] = (0.08 if kind < 16 else 0.12, [frames.add(f"Bird{kind}_{i + 1:02}", pose(kind, phase))
                                                               for i, phase in enumerate(PHASES)])
for kind in (28, 29):
    table[f"bird{kind}_dead"] = (0.3, [large.add(f"Bird{kind}_dead_{i + 1:02}", dazed(pose(kind, phase), phase))
                                       for i, phase in enumerate(PHASES[::2])])


def lightning(beat):
    bolt = [polar(70, 70, 56 + 9 * math.sin(i * 2.7 + beat * 2.1), i * 15) for i in range(24)]
    return canvas(140, 140, circle(70, 70, 62, radial("#7fd4ff00", "#7fd4ff55")),
                  glow(polygon(bolt, "none", "#eaf9ff", 3), color="#3fb0ff", radius=4))


def dish(tone):
    return canvas(124, 124, star(62, 62, 60, tone, points=12, inner=0.84, opacity=0.85),
                  circle(62, 62, 46, "#ffffff30", "#ffe08a", 3), [circle(*polar(62, 62, 52, i * 30), 2.5, "#fff7e3") for i in range(12)])


table["BirdEffect40"] = (0.08, [small.add(f"BirdEffect40_{beat}", lightning(beat)) for beat in range(4)])
table["BirdEffect41"] = (1, [small.add("BirdEffect41", halo(150, "#ff6a4a"))])
table["BirdEffect42"] = (1, [small.add("BirdEffect42", icon("ingot", 90))])
for kind, tone in enumerate(("jade", "blue", "purple", "orange", "red"), 50):
    table[f"BirdEffect{kind}"] = (1, [small.add(f"BirdEffect{kind}", dish(tone))])
# The smaller ordinary fish swim in a faint light.
for kind, (w, h, _) in enumerate(SPECIES[:17]):
    table[f"BirdEffect{kind}"] = (1, [small.add(f"BirdEffect{kind}", halo(round(max(w, h) * 1.1), "#bfe6ff"))])
animations("game/Fish2dGameScene/animation/bird_animations.plist", table)

for kind, (w, h, draw) in enumerate(SPECIES):
    side = max(w, h) * 1.12 + 6
    turn = 0 if kind in UPRIGHT else -40
    portrait = canvas(side, side, group(draw(w, h, 0.8), x=side / 2, y=side / 2, rotate=turn, scale=1.15 if h > 2 * w else 1))
    sheet("game/Fish2dGameScene/sprite/sprite", prefix="")[f"portrait_{kind}"] = portrait.fit(90)
