"""Text in drawings, and word pictures that take their size from the font."""

import functools
from html import escape
from typing import NamedTuple

from PIL import ImageFont

from .palette import COLORS, TONES, blend
from .svg import canvas, element, group, linear, paint, shadow


class Face(NamedTuple):
    family: str
    file: str
    index: int

    @functools.cache
    def at(self, size):
        return ImageFont.truetype(self.file, size, self.index, layout_engine=ImageFont.Layout.BASIC)


FACES = {
    "sans": Face("Noto Sans CJK SC", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 2),
    "serif": Face("Noto Serif CJK SC", "/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc", 2),
    "kai": Face("LXGW WenKai", "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf", 0),
}
FONT_FILES = {"sans": "font/fzzyjt.TTF", "kai": "font/fzcy_s.TTF"}


class Look(NamedTuple):
    fill: str
    edge: str = None
    rim: str = None  # A second outline, round the first.
    font: str = "sans"


def _shine(top, bottom):
    return linear((0.25, top), (0.8, bottom))


LOOKS = {
    "gold": Look(_shine("#fffbe0", "#ffc23c"), "#5c130c", font="kai"),
    "red": Look(_shine("#ff8a66", "#cc1f1a"), "#fff3d0", "#64110e", "kai"),
    "jade": Look(_shine("#c8ffe6", "#35bd8c"), "#08382e", font="kai"),
    "blue": Look(_shine("#e6f8ff", "#58b0f0"), "#10306a", font="kai"),
    "silver": Look(_shine("#ffffff", "#a9b7c6"), "#2a3442", font="kai"),
    "grand": Look(_shine("#fffbe0", "#ffb020"), "#8f1812", "#ffd976", "kai"),
    "white": Look("#ffffff", "#33261ccc"),
    "cream": Look("#fff3d0", "#4a1a0e"),
    **{name: Look(COLORS[name]) for name in ("brown", "ink", "muted", "rust", "mint")},
    **{"on" + name.title(): Look("#ffffff", blend(tone.edge, tone.dark, 0.12)) for name, tone in TONES.items()},
}


def text_width(string, size, font="sans"):
    return FACES[font].at(200).getlength(string) * size / 200


def text(string, x, y, size, fill="ink", font="sans", stroke=None, sw=4, anchor="middle", spacing=0):
    """One line whose middle is at y. `anchor` is start, middle or end; `sw` is twice the visible outline."""
    def layer(**colors):
        return element("text", escape(str(string)), x=x, y=y + size * 0.37, font_size=size, text_anchor=anchor,
                       font_family=FACES[font].family, font_weight="bold", letter_spacing=spacing or None,
                       **{"xml:space": "preserve"}, **colors)

    return (layer(fill="none", stroke=paint(stroke), stroke_width=sw) if stroke else "") + layer(fill=paint(fill))


def word(string, size=30, look="white", font=None, spacing=0, vertical=False):
    """Lettering on a canvas that just holds it. A newline starts another line."""
    style = LOOKS[look] if isinstance(look, str) else look
    font = font or style.font
    lines = list(string) if vertical else str(string).split("\n")
    # The brush face is slight, so it is thickened by an outline in its own fill.
    weight = size * 0.035 if font == "kai" else 0
    edge = weight + 2 * min(1 + size * 0.045, 6) if style.edge else 0
    rim = edge + 2 + size * 0.05 if style.rim else 0
    margin = max(edge, rim) / 2 + (3 if style.edge else 1)
    pitch = size * 1.12
    w = round(max(text_width(each, size, font) + spacing * (len(each) - 1) for each in lines) + 2 * margin)
    h = round(pitch * len(lines) + 2 * margin)

    def layer(color, sw):
        return [text(each, w / 2, margin + pitch * (i + 0.5), size, color, font, color if sw else None, sw,
                     spacing=spacing) for i, each in enumerate(lines)]

    outline = group(style.rim and layer(style.rim, rim), style.edge and layer(style.edge, edge))
    return canvas(w, h, style.edge and shadow(outline, dy=1.5, radius=0.8), layer(style.fill, weight))
