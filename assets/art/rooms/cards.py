"""Drawings that the screens of rooms and matches share."""
from kit import *


def half_switch(tone, side, w=212, h=56):
    """The left or right half of a pill."""
    return canvas(w, h, rect(2 if side == "Left" else 2 - w, 2, 2 * w - 4, h - 4, tone, h / 2 - 2, "#b9852f", 2))


def poster(tone, w, h, light, *scene):
    """A gilt-edged card with rays round the point `light`, and a scene cut to its edge."""
    outline = rect(7, 5, w - 14, h - 16, tone, 24, sw=0)
    return canvas(w, h, shadow(outline, dy=4, radius=3, color="#00000088"),
                  clip(outline, waves(w, h, opacity=0.08), rays(max(w, h), "#ffffff").at(*light, opacity=0.4), *scene),
                  rect(7, 5, w - 14, h - 16, None, 24, GILT, 4), rect(14, 12, w - 28, h - 30, None, 18, "#ffffff44", 1.2))


def tiles(names, h=110):
    return fan(*(tile(name, h) for name in names.split()), spread=27)


def cards(names, h=120):
    suits = ["spade", "heart", "club", "diamond"]
    return fan(*(playing_card(name, suits[i % 4], h) for i, name in enumerate(names.split())))
