"""Buttons, panels and plaques. Those with a slice may be stretched by a layout."""

from .lettering import word
from .palette import TONES, blend
from .svg import canvas, circle, clip, ellipse, gloss, line, linear, mirrored, path, polygon, rect, shadow

GILT = linear("#fff0b8", "#f3c45c", "#d98a1c")


def button(tone="gold", w=200, h=72, label=None, r=999):
    """A glossy pill, or a rounded block with a smaller `r`. The canvas includes a margin for its shadow."""
    light, dark, edge = TONES[tone]
    x, y, body_w, body_h = 4, 3, w - 8, h - 10
    r = min(r, body_h / 2)
    side = min(round(r + 12), w // 2 - 1)
    art = canvas(w, h,
                 shadow(rect(x, y, body_w, body_h, blend(dark, edge, 0.4), r, edge), dy=2.5, radius=1.6),
                 rect(x + 1, y + 1, body_w - 2, body_h - 5, tone, r - 1, sw=0),
                 rect(x + 2, y + 2, body_w - 4, body_h - 7, None, r - 2, linear("#ffffffa0", "#ffffff10"), 1.5),
                 gloss(x + 4 + r * 0.25, y + 4, body_w - 8 - r * 0.5, body_h * 0.38, r * 0.8, 0.45),
                 slice=(side, 0, side, 0))
    return art.holding(word(label, round(h * 0.4), "on" + tone.title()), dy=-3) if label else art


def disc(tone="jade", size=84, content=None):
    """A round button in a gilt ring, holding a character or a drawing."""
    middle, r = size / 2, size / 2 - 5
    ring = max(3, size * 0.045)
    art = canvas(size, size,
                 shadow(circle(middle, middle - 1, r, GILT, "#7a4208", 1), dy=2.5, radius=1.5),
                 circle(middle, middle - 1, r - ring, tone, sw=1),
                 ellipse(middle, middle - r * 0.45, r * 0.6, r * 0.38, linear("#ffffff66", "#ffffff00")))
    if not content:
        return art
    if hasattr(content, "w"):
        return art.holding(content, size * 0.6, -1)
    return art.holding(word(content, round(size * (0.52 if len(content) == 1 else 0.62 / len(content))),
                            "on" + tone.title(), "kai"), dy=-2)


def box(w, h, fill, r=14, stroke=None, sw=2):
    """A plain rounded rectangle."""
    inset = sw / 2 if stroke or fill in TONES else 0
    side = min(round(r + sw), w // 2 - 1, h // 2 - 1)
    return canvas(w, h, rect(inset, inset, w - 2 * inset, h - 2 * inset, fill, r, stroke, sw), slice=side)


def well(w=96, h=96, fill="#ecd9ac", stroke="#d2b27a", r=14):
    """A hollow, shaded under its upper edge."""
    outline = rect(1, 1, w - 2, h - 2, fill, r, stroke, 1.5)
    return canvas(w, h, outline, clip(outline, rect(0, 0, w, 9, linear("#40200030", "#40200000"))), slice=r + 3)


def card(w=120, h=120, fill="#fffdf6", stroke="#dcc08a", sw=2, r=14):
    """A raised slip of paper."""
    return canvas(w, h, shadow(rect(3, 2, w - 6, h - 7, fill, r, stroke, sw), dy=2, radius=1.2, color="#5a30003a"),
                  slice=r + 8)


def fret(x, y, color="#f3c45c", size=26):
    """The key pattern of a top left corner."""
    u = size / 4
    return line(f"M{x} {y + size * 1.3}V{y + 2 * u}h{3 * u}v{-2 * u}H{x + size * 1.3}M{x + u} {y + size}"
                f"v{-3 * u}h{3 * u}M{x} {y + u}v{-u}h{u}", color, 1.5, stroke_linejoin="miter")


def panel(tone="lacquer", w=240, h=240, paper=True, header=62):
    """The frame of a popup: gilt-edged lacquer round a sheet of paper that begins `header` points from the top."""
    sheet = rect(22, header, w - 44, h - header - 24, "paper", 14, TONES[tone].edge, 2)
    return canvas(w, h,
                  shadow(rect(8, 6, w - 16, h - 16, tone, 24, GILT, 3.5), dy=4, radius=3, color="#00000088"),
                  rect(14, 12, w - 28, h - 28, None, 19, "#ffd97644", 1),
                  (header > 50 or not paper) and mirrored(w / 2, fret(27, 22, "#f3c45c99", 22)),
                  paper and [sheet, clip(sheet, rect(0, header, w, 10, linear("#5a200040", "#5a200000")))],
                  slice=(64, max(header + 20, 60), 64, 46))


def plaque(title=None, tone="red", w=None, h=84):
    """The board over a popup, between two gilt scrolls. Without a width it is as wide as its title needs."""
    label = title and word(title, round(h * 0.48), "gold", spacing=3)
    w = w or max(360, (label.w if label else 0) + 170)
    top, bottom, middle = 6, h - 10, h / 2 - 2

    def board(inset):
        left, right, upper, lower = 36 + inset, w - 36 - inset, top + inset, bottom - inset
        return (f"M{left + 24} {upper}H{right - 24}q2 11 13 12q11 3 11 {middle - upper - 12}"
                f"q0 {lower - middle - 15} -11 {lower - middle - 12}q-11 1 -13 12H{left + 24}q-2 -11 -13 -12"
                f"q-11 -3 -11 {middle - lower + 12}q0 {upper - middle + 15} 11 {upper - middle + 12}q11 -1 13 -12Z")

    scroll = [path(f"M48 {middle - 17}c-12 -8 -26 0 -24 9c-8 -1 -14 3 -20 8c6 5 12 9 20 8c-2 9 12 17 24 9Z", "gold",
                   sw=1.5),
              line(f"M36 {middle - 7}c-9 -1 -11 12 -3 12c4 0 4 -6 0 -5", "goldEdge", 1.5)]
    art = canvas(w, h,
                 shadow(mirrored(w / 2, scroll), path(board(0), tone, GILT, 3.5), dy=3, radius=2),
                 path(board(6), None, "#ffe08a66", 1), gloss(70, top + 4, w - 140, h * 0.3, 10, 0.16),
                 slice=(80, 0, 80, 0))
    return art.holding(label, dy=-3) if label else art


def tab(tone="gold", w=200, h=76, pointer=False):
    """A side tab; the chosen one points at its page."""
    light, dark, edge = TONES[tone]
    right, middle = w - 14, h / 2 - 1
    tip = f"V{middle - 11}l11 11l-11 11" if pointer else ""
    outline = f"M15 3H{right - 12}q12 0 12 12{tip}V{h - 18}q0 12 -12 12H15q-12 0 -12 -12V15q0 -12 12 -12Z"
    return canvas(w, h, shadow(path(outline, tone, sw=1.5), dy=2, radius=1.2, color="#00000044"),
                  gloss(8, 7, right - 13, h * 0.34, 8, 0.4), slice=(20, 0, 30, 0))


def bubble(w=140, h=84, fill="#fffdf6", stroke="#c9a25c"):
    """A speech bubble with its tail at the bottom left."""
    outline = (f"M18 2H{w - 18}q15 0 15 15V{h - 33}q0 15 -15 15H48L24 {h - 4}l4 -14H18q-15 0 -15 -15V17q0 -15 15 -15Z")
    return canvas(w, h, shadow(path(outline, fill, stroke), dy=1.5, radius=1), slice=(52, 20, 22, 36))


def band(w=600, h=60, color="#000000", opacity=0.6, rule="#ffe08a"):
    """A strip that fades out at both ends, to lie behind a line of text."""
    def fading(base):
        return linear(base + "00", (0.22, base), (0.78, base), base + "00", angle=0)

    return canvas(w, h, rect(0, 0, w, h, fading(color), opacity=opacity),
                  rule and [rect(0, y, w, 1.5, fading(rule)) for y in (0, h - 1.5)])


def badge(label, tone="red", h=34):
    """A swallow-tailed label, such as "热门" on the corner of a card."""
    lettering = word(label, round(h * 0.56), "on" + tone.title())
    w = lettering.w + h * 0.8
    outline = [(2, 2), (w - 2, 2), (w - h * 0.32, h / 2 - 1), (w - 2, h - 4), (2, h - 4)]
    return canvas(w, h, shadow(polygon(outline, tone, sw=1.5), dy=1.5, radius=0.8),
                  lettering.at(lettering.w / 2 + h * 0.2, h / 2 - 1))
