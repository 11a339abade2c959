"""Sea creatures at any moment of their swimming. Each is drawn round the origin, seen from above and heading right;
`phase` runs once round the circle for one stroke."""

import math

from kit import *

SLIM = (0, 0.62, 0.92, 1, 0.92, 0.72, 0.48, 0.24)
PLUMP = (0, 0.74, 0.96, 1, 0.96, 0.8, 0.5, 0.2)
POINTED = (0, 0.42, 0.8, 1, 0.94, 0.7, 0.42, 0.16)
SERPENT = (0, 0.9, 0.8, 0.85, 0.85, 0.85, 0.8, 0.8, 0.75, 0.7, 0.6, 0.5, 0.36, 0.2)


def edge_of(color):
    return blend(color, "#101828", 0.55)


def lit(color):
    return radial(blend(color, "#ffffff", 0.5), color, blend(color, "#101828", 0.25), x=0.55, y=0.42, r=0.65)


def eye(x, y, r):
    return [circle(x, y, r, "#ffffff", "#1b2430", max(r * 0.16, 0.5)), circle(x + r * 0.22, y, r * 0.62, "#1b2430"),
            circle(x + r * 0.1, y - r * 0.25, r * 0.22, "#ffffff")]


def both_sides(*parts):
    return [parts, group(parts, scale=(1, -1))]


def stroke_through(points, color, width):
    d = "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)
    return [line(d, edge_of(color), width + 2.5), line(d, color, width)]


def fin(length, width, color, rays=3):
    """Trails to the left of the origin."""
    blade = path(f"M0 0Q{-length * 0.4} {-width} {-length} {-width * 0.5}Q{-length * 0.8} {width * 0.7} 0 0Z",
                 linear(blend(color, "#ffffff", 0.45), color, angle=0), edge_of(color), 1, opacity=0.92)
    return [blade, [line(f"M0 0L{-length * 0.8} {width * (0.2 - 0.8 * i / rays)}", edge_of(color), 0.7, opacity=0.4)
                    for i in range(rays)]]


def tail(kind, length, spread, color):
    notch = {"fork": 0.4, "moon": 0.25, "fan": 1.25, "veil": 0.7}[kind]
    bulge = 1.15 if kind == "veil" else 0.35
    outline = (f"M3 0Q{-length * 0.35} {-spread * bulge} {-length} {-spread}Q{-length * notch} 0 {-length} {spread}"
               f"Q{-length * 0.35} {spread * bulge} 3 0Z")
    return [path(outline, linear(blend(color, "#ffffff", 0.45), color, angle=0), edge_of(color), 1.2),
            [line(f"M0 0L{-length * 0.72} {spread * share}", edge_of(color), 0.8, opacity=0.35)
             for share in (-0.6, -0.3, 0.3, 0.6)]]


class Body:
    """A spine that bends in a travelling wave. Places on it run from 0 at the nose to 1 at the root of the tail."""

    def __init__(self, nose, length, girth, profile, phase, sway, waves):
        self.nose, self.length, self.girth, self.profile = nose, length, girth, profile
        self.phase, self.sway, self.waves = phase, sway, waves

    def at(self, place, side=0):
        bend = self.sway * (0.12 + place ** (1.6 if self.waves < 1 else 0.6)) * math.sin(
            self.phase - place * self.waves * math.tau)
        return self.nose - place * self.length, bend + side * self.half(place)

    def half(self, place):
        scaled = min(max(place, 0), 0.9999) * (len(self.profile) - 1)
        index, share = int(scaled), scaled % 1
        share = math.sqrt(share * (2 - share)) if index == 0 and self.profile[1] > 0.5 else share
        return self.girth * (self.profile[index] * (1 - share) + self.profile[index + 1] * share)

    def on(self, place, *parts, side=0, turn=0):
        (x, y), (_, ahead) = self.at(place, side), self.at(max(place - 0.04, 0), 0)
        slope = math.degrees(math.atan2(ahead - self.at(place)[1], self.length * 0.04))
        return group(parts, x=x, y=y, rotate=slope + turn)

    def pair(self, place, *parts, side=0.8, turn=0):
        return [self.on(place, parts, side=-side, turn=turn),
                self.on(place, group(parts, scale=(1, -1)), side=side, turn=-turn)]

    def outline(self, fill, stroke=None, sw=1.5):
        places = [(i / 44) ** 1.35 for i in range(45)]
        return polygon([self.at(p, -1) for p in places] + [self.at(p, 1) for p in reversed(places)], fill, stroke, sw)

    def spine(self, start, end, side=0):
        return [self.at(start + (end - start) * i / 24, side) for i in range(25)]


def stripes(color, *places, width=0.09):
    return lambda body: [body.on(place, path(f"M0 {-body.girth}Q{-body.girth * 0.5} 0 0 {body.girth}", "none", color,
                                             body.length * width)) for place in places]


def spots(color, size=0.2, count=9):
    return lambda body: [body.on(0.28 + 0.66 * i / count, circle(0, 0, body.girth * size * (1 + i % 3 * 0.3), color),
                                 side=(0.5, -0.4, 0.1, -0.65, 0.65)[i % 5]) for i in range(count)]


def scales(color, rows=9):
    def draw(body):
        r = body.girth * 0.26
        return [body.on(0.24 + 0.72 * row / rows, line(f"M0 {-r}Q{-r * 1.5} 0 0 {r}", color, max(r * 0.2, 0.8)),
                        side=side + row % 2 * 0.25) for row in range(rows) for side in (-0.85, -0.35, 0.15, 0.65)]
    return draw


def swimmer(w, h, phase, color, trim, profile=SLIM, girth=0.42, tail_kind="fork", fins=0.55, pattern=None, bill=0,
            under=None, over=None, eyes=True, waves=0.6, tail_share=0.24):
    """A fish w wide and h long. `pattern`, `under` and `over` draw on its Body."""
    body = Body(h * (0.5 - bill), h * (1 - bill - tail_share), w * girth, profile, phase,
                min(w * 0.3, h * 0.07), waves)
    flap, sw, r = 14 * math.sin(phase + 1), max(w / 45, 1), min(max(body.girth * 0.25, 2), 6 + body.girth * 0.09)
    head = min(0.14, w * 0.36 / body.length)
    return [
        under and under(body),
        body.on(0.99, tail(tail_kind, h * tail_share, w * 0.42, trim), turn=12 * math.sin(phase - 4)),
        body.pair(0.66, fin(w * fins * 0.6, w * fins * 0.22, trim), turn=25 - flap / 2),
        body.pair(head * 2.1, fin(w * fins, w * fins * 0.36, trim), turn=32 + flap),
        bill and polygon([(h / 2, body.at(0)[1]), body.at(0.1, -0.45), body.at(0.1, 0.45)], trim, edge_of(color), 1),
        body.outline(linear(blend(color, "#101828", 0.2), blend(color, "#ffffff", 0.25), color,
                            blend(color, "#101828", 0.25))),
        clip(body.outline("#000"), pattern and pattern(body),
             line("M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in body.spine(0.06, 0.7, -0.35)), "#ffffff",
                  body.girth * 0.28, opacity=0.25)),
        body.outline("none", edge_of(color), sw),
        polygon(body.spine(0.34, 0.74, 0.02) + body.spine(0.68, 0.4, 0.22), trim, edge_of(trim), sw * 0.6),
        over(body) if over else [],
        eyes and body.pair(head, eye(0, 0, r), side=0.66),
    ]


def spines(color):
    return lambda body: [body.pair(0.2 + i * 0.1, polygon([(3, 0), (-body.girth * 0.6, 0), (3, 5)], color,
                                                          edge_of(color), 0.8), side=0.98, turn=110 - i * 12)
                         for i in range(7)]


def plumes(color):
    return lambda body: [body.pair(0.24 + i * 0.07, fin(body.girth * (2.3 - i * 0.14), 4.5, color if i % 2 else "#fff3e0", 1),
                                   turn=72 - i * 10 + 7 * math.sin(body.phase - i * 0.5)) for i in range(7)]


def hammer(color):
    return lambda body: body.on(0.07, rect(-12, -body.girth * 1.35, 30, body.girth * 2.7, lit(color), 14, edge_of(color)),
                                both_sides(eye(5, body.girth * 1.2, 8)))


def whiskers(color):
    return lambda body: body.pair(0.02, line(f"M0 0q{body.girth * 0.2} {-body.girth * 0.7} {-body.girth * 0.5} "
                                             f"{-body.girth * (0.9 + 0.15 * math.sin(body.phase))}", color, 2.2), side=0.6)


def dragon(w, h, phase, color, mane):
    def limbs(body):
        claw = [stroke_through([(0, 0), (4, -w * 0.2), (-10, -w * 0.3)], color, w * 0.1),
                star(-12, -w * 0.32, w * 0.1, "ivory", points=4, inner=0.35, sw=1)]
        return [[body.pair(place, claw, turn=20 * math.sin(phase + place * 9)) for place in (0.26, 0.62)],
                [body.pair(0.14 + i * 0.05, fin(w * 0.3, w * 0.1, mane, 1), turn=28) for i in range(16)]]

    def head(body):
        horn = stroke_through([(-w * 0.1, -w * 0.1), (-w * 0.4, -w * 0.24), (-w * 0.62, -w * 0.2)], "#fff0c0", w * 0.06)
        return [body.on(0.08, star(-w * 0.12, 0, w * 0.42, lit(mane), edge_of(mane), points=9, inner=0.6),
                        ellipse(w * 0.08, 0, w * 0.34, w * 0.24, lit(color), edge_of(color)), both_sides(horn),
                        both_sides(circle(w * 0.33, w * 0.08, w * 0.025, edge_of(color)))), whiskers("#fff0c0")(body)]

    return swimmer(w, h, phase, color, mane, SERPENT, 0.24, "veil", 0.2, scales("#fff6d0", 30), under=limbs, over=head,
                   waves=1.7, tail_share=0.1)


def turtle(w, h, phase, shell, skin):
    row = 24 * math.sin(phase)
    flipper = ellipse(-w * 0.2, 0, w * 0.26, w * 0.085, lit(skin), edge_of(skin))
    plates = [star(x * h, y * w, w * 0.135, blend(shell, "#ffffff", 0.28), edge_of(shell), w / 70, points=3, inner=1)
              for x, y in ((-0.05, 0), (0.13, 0), (-0.23, 0), (0.05, 0.21), (0.05, -0.21), (-0.15, 0.21), (-0.15, -0.21))]
    return [both_sides(group(flipper, x=h * 0.17, y=-w * 0.22, rotate=58 + row),
                       group(flipper, x=-h * 0.26, y=-w * 0.16, rotate=32 - row / 2, scale=0.7)),
            ellipse(h * 0.35 + math.sin(phase) * 2, 0, h * 0.15, w * 0.14, lit(skin), edge_of(skin)),
            both_sides(eye(h * 0.4, w * 0.09, w * 0.045)),
            ellipse(-h * 0.05, 0, h * 0.34, w * 0.38, lit(shell), edge_of(shell), w / 40), plates]


def ray(w, h, phase, color, marks):
    span, sweep = w * (0.5 + 0.06 * math.sin(phase)), h * 0.08 * math.cos(phase)
    wing = (f"M{h * 0.42} 0Q{h * 0.42} {-w * 0.2} {sweep - h * 0.02} {-span}Q{-h * 0.02} {-w * 0.2} {-h * 0.24} 0"
            f"Q{-h * 0.02} {w * 0.2} {sweep - h * 0.02} {span}Q{h * 0.42} {w * 0.2} {h * 0.42} 0Z")
    whip = [(-h * (0.2 + i * 0.04), i * 0.9 * math.sin(phase - i * 0.5)) for i in range(11)]
    return [stroke_through(whip, color, 2.5), both_sides(ellipse(h * 0.43, w * 0.05, h * 0.1, 4, color, edge_of(color))),
            path(wing, lit(color), edge_of(color)), ellipse(h * 0.1, 0, h * 0.28, w * 0.08, "#ffffff", opacity=0.2),
            both_sides([circle(h * (0.16 - i % 2 * 0.1 - i * 0.012), span * (0.24 + i * 0.09), h * 0.03, marks)
                        for i in range(6)], eye(h * 0.3, w * 0.06, h * 0.045))]


def tentacles(start, length, spread, phase, color, count, width, fan=0):
    return [stroke_through([(start - length * t / 12, spread * (arm / (count - 1) * 2 - 1) * (1 + fan * (t / 12) ** 0.7)
                             + t * length / 130 * math.sin(phase - t * 0.55 + arm * 1.3)) for t in range(reach)],
                           color, width * (1.5 - reach / 13)) for arm in range(count) for reach in (13, 9, 5)]


def jellyfish(w, h, phase, color):
    r = w * (0.46 + 0.05 * math.sin(phase))
    bell = f"M{h * 0.08} {-r}C{h * 0.62} {-r * 1.05} {h * 0.62} {r * 1.05} {h * 0.08} {r}" + f"q{-h * 0.09} {-r / 5} 0 {-r * 0.4}" * 5
    return [tentacles(h * 0.1, h * 0.58, w * 0.3, phase, blend(color, "#ffffff", 0.4), 5, w * 0.05),
            path(bell + "Z", lit(color), edge_of(color), 1.5, opacity=0.92),
            ellipse(h * 0.36, -r * 0.35, h * 0.05, r * 0.26, "#ffffff", opacity=0.5),
            both_sides(eye(h * 0.2, r * 0.35, w * 0.07))]


def squid(w, h, phase, color):
    flare = w * (0.44 + 0.07 * math.sin(phase))
    return [tentacles(-h * 0.1, h * 0.4, w * 0.17, phase, color, 5, w * 0.09, 0.8),
            polygon([(h * 0.5, 0), (h * 0.24, -flare), (h * 0.14, 0), (h * 0.24, flare)], lit(color), edge_of(color)),
            ellipse(h * 0.12, 0, h * 0.3, w * 0.26, lit(color), edge_of(color)),
            [circle(h * (0.3 - i * 0.06), (i % 2 - 0.5) * w * 0.16, 2.2, "#ffffffaa") for i in range(5)],
            both_sides(eye(-h * 0.1, w * 0.19, w * 0.11))]


def octopus(w, h, phase, color):
    return [tentacles(h * 0.06, h * 0.54, w * 0.13, phase, color, 8, w * 0.075, 2.2),
            ellipse(h * 0.2, 0, h * (0.28 + 0.012 * math.sin(phase)), w * 0.27, lit(color), edge_of(color), 3),
            [circle(h * x, w * y, r, "#ffffff55") for x, y, r in ((0.34, -0.08, 10), (0.26, 0.12, 7), (0.38, 0.08, 5))],
            both_sides(eye(h * 0.06, w * 0.12, w * 0.07))]


def crab(w, h, phase, color, emblem):
    legs = [stroke_through([(-h * 0.08 * i, -w * 0.2), (-h * 0.1 * i + 9 * math.sin(phase + i * 2), -w * 0.4),
                            (-h * (0.1 * i + 0.12) + 12 * math.sin(phase + i * 2), -w * 0.48)], color, 9) for i in range(4)]
    jaw = ellipse(h * 0.1, 0, h * 0.13, w * 0.05, lit(color), edge_of(color))
    claw = group(group(jaw, rotate=-12), group(jaw, rotate=36 + 14 * math.sin(phase), scale=0.85), x=h * 0.27, y=-w * 0.3)
    return [both_sides(legs, stroke_through([(h * 0.08, -w * 0.18), (h * 0.14, -w * 0.33), (h * 0.27, -w * 0.3)], color, 14),
                       claw, eye(h * 0.24, -w * 0.08, 11)),
            ellipse(-h * 0.05, 0, h * 0.28, w * 0.3, lit(color), edge_of(color), 3), emblem.at(-h * 0.05, 0)]


# These are seen from the side, upright and facing right.

def clam(w, h, phase):
    def valve(lift, color):
        ribs = [line(f"M0 0L{w * 0.82 * math.cos(a)} {-h * 0.62 * math.sin(a) * lift}", edge_of(color), 2, opacity=0.4)
                for a in (0.12, 0.3, 0.5, 0.75)]
        return [path(f"M0 0C{w * 0.1} {-h * 0.62 * lift} {w * 0.8} {-h * 0.62 * lift} {w * 0.9} 0Z", lit(color),
                     edge_of(color), 3), clip(path(f"M0 0C{w * 0.1} {-h * 0.62 * lift} {w * 0.8} {-h * 0.62 * lift} "
                                                   f"{w * 0.9} 0Z", "#000"), ribs)]
    return group(group(valve(0.62, "#f58fb8"), rotate=-17 - 7 * math.sin(phase)),
                 ellipse(w * 0.46, 0, w * 0.42, h * 0.08, "#ffd0dc", "#b0567a"), halo(w * 0.7).at(w * 0.52, -h * 0.14),
                 circle(w * 0.52, -h * 0.14, h * 0.15, radial("#ffffff", "#f3e8ff", "#b9a6d8", x=0.38, y=0.32, r=0.7)),
                 valve(-0.6, "#e06a9c"), x=-w * 0.45, y=h * 0.2)


def seahorse(w, h, phase, color, trim):
    spine = [(0.02, -0.3), (-0.08, -0.2), (-0.04, -0.1), (0.04, 0), (0.04, 0.1), (-0.04, 0.2), (-0.1, 0.3), (-0.08, 0.4),
             (0.04, 0.45), (0.14, 0.4), (0.12, 0.33), (0.04, 0.34)]
    girths = (0.14, 0.12, 0.16, 0.21, 0.19, 0.12, 0.08, 0.065, 0.055, 0.045, 0.035, 0.025)
    beads = []
    for i in range(66):
        index, share = divmod(i, 6)
        (x0, y0), (x1, y1) = spine[index], spine[index + 1]
        beads.append((w * (x0 + (x1 - x0) * share / 6) + i * i / 500 * math.sin(phase), h * (y0 + (y1 - y0) * share / 6),
                      w * (girths[index] + (girths[index + 1] - girths[index]) * share / 6)))
    return [group(tail("fan", w * 0.26, h * 0.1, trim), x=-w * 0.13, y=h * 0.03, scale=(0.85 + 0.2 * math.sin(phase * 2), 1)),
            star(-w * 0.03, -h * 0.34, w * 0.22, lit(trim), edge_of(trim), points=8, inner=0.6),
            [circle(x, y, r + 2.5, edge_of(color)) for x, y, r in beads], [circle(x, y, r, color) for x, y, r in beads],
            [circle(x + r * 0.35, y, r * 0.55, blend(color, "#ffffff", 0.55)) for x, y, r in beads[8:38]],
            [line(f"M{x - r * 0.9} {y}q{r * 0.9} {r * 0.4} {r * 1.8} 0", edge_of(color), 1.6, opacity=0.4)
             for x, y, r in beads[8::3]],
            stroke_through([(w * 0.1, -h * 0.3), (w * 0.36, -h * 0.26)], color, w * 0.09),
            circle(w * 0.04, -h * 0.31, w * 0.155, lit(color)), eye(w * 0.08, -h * 0.32, w * 0.055)]


def whale(w, h, phase, color):
    beat = math.sin(phase)
    hull = (f"M{w * 0.48} {h * 0.08}C{w * 0.5} {-h * 0.34} {w * 0.02} {-h * 0.34} {-w * 0.14} {-h * 0.06}"
            f"Q{-w * 0.26} {h * 0.08} {-w * 0.34} {-h * (0.06 + 0.04 * beat)}C{-w * 0.36} {h * 0.44} {w * 0.46} {h * 0.5} "
            f"{w * 0.48} {h * 0.08}Z")
    spout = [circle(w * 0.2 + side * step * 9, -h * 0.28 - 52 * math.sin(step * 0.55) * (0.8 + 0.2 * beat), 8 - step,
                    "#d8f4ffcc") for side in (-1, 1) for step in range(5)]
    return [spout, group(tail("moon", w * 0.2, h * 0.17, color), x=-w * 0.32, y=-h * (0.02 + 0.04 * beat), rotate=55 + 16 * beat),
            path(hull, lit(color), edge_of(color), 3),
            clip(path(hull, "#000"), ellipse(w * 0.2, h * 0.38, w * 0.42, h * 0.22, "#eaf7ff")),
            line(f"M{w * 0.47} {h * 0.13}q{-w * 0.14} {h * 0.1} {-w * 0.24} 0", edge_of(color), 3),
            group(fin(w * 0.22, h * 0.12, color), x=w * 0.08, y=h * 0.22, rotate=-45 + 16 * beat),
            eye(w * 0.26, 0, 12), ellipse(w * 0.19, h * 0.08, 13, 7, "#ff9db0", opacity=0.7)]


def mine_fish(w, h, phase):
    r = h * (0.38 + 0.015 * math.sin(phase))
    return [group(tail("fan", w * 0.18, h * 0.16, "#e8502e"), x=-r * 0.95, y=10, rotate=14 * math.sin(phase)),
            star(0, 10, r * 1.2, "gold", points=14, inner=0.78), circle(0, 10, r, lit("#3a4258"), "#10141f", 3),
            line(f"M0 {10 - r}q4 -22 24 -18", "#d9b27a", 5), sparkle(40 + 14 * math.sin(phase * 2)).at(28, -r - 8),
            icon("fire", 76).at(-r * 0.25, 18), eye(r * 0.55, -r * 0.15, 15),
            ellipse(r * 0.93, 26, 10, 8, "#e8502e", "#10141f")]
