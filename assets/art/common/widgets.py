"""The pictures behind the shared styles, and every icon and glyph as a frame."""

from kit import *

frames = sheet("kit/KitPlist")

for tone in ("gold", "jade", "red", "blue", "grey"):
    frames[f"button_{tone}"] = button(tone)
    frames[f"small_{tone}"] = button(tone, 136, 54)
    frames[f"disc_{tone}"] = disc(tone)
for tone in ("lacquer", "night", "felt"):
    frames[f"popup_{tone}"] = panel(tone)


def knob(x, y, r):
    return [shadow(circle(x, y, r, "gold", sw=1.5), dy=1.5, radius=1),
            circle(x, y, r * 0.5, linear("#e8961e", "#fff0b8"))]


def switch(on):
    track = rect(2, 4, 104, 38, "jade" if on else "#c9b78e", 19, "#0b4f40" if on else "#96744a", 1.5)
    return canvas(108, 48, track, text("开" if on else "关", 36 if on else 72, 22, 22, "white"),
                  knob(87 if on else 21, 23, 16))


def filling(tone):
    return canvas(300, 24, rect(2, 2, 296, 20, tone, 10, sw=1), gloss(7, 4, 286, 7), slice=(14, 0, 14, 0))


frames.update(
    board=panel(header=20),
    dark_board=panel("felt", paper=False),
    plaque=plaque(),
    paper=box(96, 96, "paper", 14, "#c9a25c"),
    well=well(),
    card=card(),
    card_selected=card(fill="#fff0c0", stroke="#e8961e", sw=4),
    row=card(fill=linear("#fffdf6", "#fbf0d4"), sw=1.5, r=12),
    glass=box(96, 96, "#04201cb0", 18, "#ffe08a44", 1.5),
    pill=canvas(120, 46, rect(1, 1, 118, 44, "#04201ca8", 22, "#ffe08a38", 1.2), slice=(24, 0, 24, 0)),
    input=well(96, 56, "#fffdf6", "#c9a25c", 12),
    divider=divider(),
    rule=canvas(400, 2, rect(0, 0, 400, 2,
                             linear("#c9a25c00", (0.1, "#c9a25c"), (0.9, "#c9a25c"), "#c9a25c00", angle=0))),
    band=band(),
    bubble=bubble(),
    close=disc("red", 68, glyph("close")),
    back=disc("jade", 76, glyph("back")),
    help=disc("jade", 60, glyph("question")),
    plus=disc("jade", 48, glyph("plus")),
    minus=disc("jade", 48, glyph("minus")),
    tab=tab("paper"),
    tab_selected=tab("gold", pointer=True),
    top_tab=button("paper", 180, 60, r=12),
    top_tab_selected=button("gold", 180, 60, r=12),
    check_box=canvas(44, 44, well(36, 36, "#fffdf6", "#b08a4e", 8).at(22, 22)),
    check_mark=canvas(44, 44, glyph("check", 38, "#2fbe8c", "#0b4f40").at(24, 19)),
    radio=canvas(44, 44, circle(22, 22, 17, linear("#ecd9ac", "#fffdf6"), "#b08a4e")),
    radio_mark=canvas(44, 44, circle(22, 22, 11.5, "jade", sw=1.5), gloss(15, 13, 14, 8)),
    switch_off=switch(False),
    switch_on=switch(True),
    track=canvas(300, 24, rect(1, 1, 298, 22, linear("#4a2a12", "#7a5430"), 11, "#c9a25c", 1.5), slice=(14, 0, 14, 0)),
    bar_gold=filling("gold"),
    bar_jade=filling("jade"),
    thumb=canvas(46, 46, knob(23, 22, 19)),
    head_frame=canvas(104, 104, shadow(circle(52, 51, 46, None, GILT, 6), dy=1.5, radius=1),
                      circle(52, 51, 43, None, "#96520c", 1)),
    slot=canvas(104, 104, rect(2, 2, 100, 100, radial("#fffdf6", "#f3d999", r=0.7), 16, "#d9a441", 2.5), slice=22),
    red_dot=red_dot(),
    top_bar=canvas(64, 96, rect(0, 84, 64, 12, linear("#00000066", "#00000000")), rect(0, 0, 64, 84, "lacquer", sw=0),
                   rect(0, 81, 64, 3.5, GILT), rect(0, 76, 64, 1, "#ffd97644"), slice=(8, 0, 8, 0)),
    rays=rays(),
    halo=halo(128),
    sparkle=sparkle(),
    cloud=cloud(),
    lantern=lantern(),
    **{f"medal_{place}": medal(place, tone) for place, tone in enumerate(("gold", "silver", "bronze"), 1)},
)

sheet("icon/IconPlist").update({name: icon(name) for name in ICONS})
sheet("icon/IconPlist", prefix="glyph/").update({name: glyph(name) for name in GLYPHS})

for name, art in dict(felt=felt(), blue=felt("night"), lacquer=lacquer(), landscape=landscape(), night=night(),
                      dusk=dusk(), sea=sea()).items():
    picture(f"bg/{name}.jpg", art)
