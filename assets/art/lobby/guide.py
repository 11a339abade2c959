"""The guide's tapping hand and the shape of its spotlight."""

from kit import *

frames = sheet("lobby/Guide/GuidePlist")
ripples = [circle(56, 30, r, None, "#ffe08a", 3, opacity=opacity) for r, opacity in ((14, 1), (26, .6))]
frames.update(
    bg_touming=canvas(98, 98, rect(0, 0, 98, 98, "#ffffff")),
    shouzhi1=canvas(140, 150, icon("hand", 112).at(72, 92)),
    shouzhi2=canvas(140, 150, ripples, icon("hand", 102).at(66, 76)),
)
