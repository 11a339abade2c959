"""The colours of the game."""

from typing import NamedTuple

SCREEN = (1334, 750)


class Tone(NamedTuple):
    """A material: lit from above, and outlined in its own darkest shade."""
    light: str
    dark: str
    edge: str


TONES = {
    "gold": Tone("#ffe08a", "#e8961e", "#96520c"),
    "jade": Tone("#5fd3a6", "#17866a", "#0b4f40"),
    "red": Tone("#f0604a", "#ad221d", "#64110e"),
    "blue": Tone("#6cc0f5", "#2468c0", "#143c78"),
    "purple": Tone("#c592f2", "#6f3bb8", "#3e1d70"),
    "orange": Tone("#ffb04a", "#ea5a1c", "#8c300a"),
    "pink": Tone("#ffb0c0", "#e8567e", "#8c2444"),
    "green": Tone("#a4dc5c", "#3f9a2c", "#235a18"),
    "ice": Tone("#effcff", "#8fd4f5", "#2f78b0"),
    "grey": Tone("#cfd2d2", "#8b9091", "#505657"),
    "silver": Tone("#fbfdff", "#a9b7c6", "#566476"),
    "bronze": Tone("#f3b783", "#b0622c", "#663312"),
    "wood": Tone("#bd7a40", "#7c4420", "#46230e"),
    "paper": Tone("#fff7e3", "#f2dfb4", "#b08a4e"),
    "ivory": Tone("#fffffb", "#ebe4d0", "#9c927a"),
    "lacquer": Tone("#962620", "#641411", "#3a0908"),
    "felt": Tone("#1f8a70", "#0a3d36", "#052722"),
    "night": Tone("#2c4f8c", "#131f44", "#0a1028"),
    "slate": Tone("#47566a", "#1b2430", "#0c1118"),
}

# Flat colours, for text and lines.
COLORS = {
    "white": "#ffffff", "black": "#000000", "ink": "#1b2430", "brown": "#6b3812", "muted": "#96744a",
    "rust": "#b8431a", "cream": "#fff3d0", "paper": "#fff7e3", "sand": "#dcc08a", "gold": "#ffe08a",
    "amber": "#e8961e", "mint": "#bfe8d8", "jade": "#17866a", "red": "#c0281f", "blue": "#1f5496",
    "lacquer": "#7a1c18", "grey": "#8b9091", "goldEdge": "#96520c", "jadeEdge": "#0b4f40", "redEdge": "#64110e",
    "blueEdge": "#143c78", "greyEdge": "#505657",
}


def blend(first, second, share=0.5):
    """The colour that lies a share of the way from one #rrggbb to another."""
    channels = [(int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)
