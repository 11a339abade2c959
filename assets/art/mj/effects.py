"""What bursts out at a seat for a claim or a win, the opening of a hand, and the glow of the wheel."""

from kit import *

FOLDER = "game/mj/animation/"
FADE = [(0, 255), (0.95, 255), (1.2, 0)]
STAMP = {"scale": [(0, 2.6), (0.2, 1, "backOut"), (1.2, 1.08)], "opacity": [(0, 0), (0.1, 255), (0.95, 255), (1.2, 0)]}


def burst(name, label, look, color, move="chuxian_gang", weather=None, drift=None):
    """The lettering is stamped onto a flash of light. `weather` blows through behind it."""
    size = {1: 170, 2: 130}.get(len(label), 96)
    ring = canvas(240, 240, blur(2, circle(120, 120, 108, None, color, 7)))
    bones = [bone("shade", canvas(360, 260, blur(22, ellipse(180, 130, 125, 78, "#000000a0")))),
             bone("light", weather or rays(400, color)), bone("ring", ring), bone("title", word(label, size, look))]
    light = drift or {"rotation": [(0, 0), (1.2, 50)], "scale": [(0, 0.2), (0.35, 1, "sineOut")]}
    armature(f"{FOLDER}{name}.armature", bones, movement(
        move, 1.2, title=STAMP, shade={"opacity": FADE}, light=light | {"opacity": FADE},
        ring={"scale": [(0, 0.2), (0.15, 0.4), (0.7, 1.9, "sineOut")], "opacity": [(0, 0), (0.15, 255), (0.7, 0)]}))


rain = canvas(340, 320, [line(f"M{50 + 26 * i} {110 + 47 * (i * 3 % 4)}l-12 40", "#a8e0ff", 4) for i in range(11)],
              cloud(280, "ice", "#2f78b0").at(170, 70))
wind = canvas(420, 260, [line(f"M{20 + 30 * (i % 2)} {56 + 52 * i}q120 -30 260 0c70 14 90 -50 44 -46q-24 4 -12 22",
                              "#c8ffe6", 7 - i, opacity=0.8) for i in range(4)])

burst("maj_peng", "碰", "blue", "#8fd4f5")
burst("maj_chi", "吃", "jade", "#8ff0b8")
burst("maj_gang", "杠", "gold", "#ffc23c")
burst("maj_hu", "胡", "grand", "#ff8a50")
burst("maj_zimo", "自摸", "grand", "#ffe08a", "chuxian_zimo")
burst("maj_yipaodx", "一炮多响", "grand", "#ff8a50")
burst("maj_hujiaozy", "呼叫转移", "red", "#ffe08a")
burst("maj_xiayu", "下雨", "blue", "#8fd4f5", "Animation1", rain, {"offset": [(0, (10, 70)), (1.2, (-10, 10))]})
burst("maj_guaf", "刮风", "jade", "#8ff0b8", "Animation1", wind,
      {"offset": [(0, (-110, 0)), (1.2, (90, 0), "sineOut")]})

LEAVE = [(0, 0), (0.2, 255), (1.2, 255), (1.5, 0)]


def sliding(start, end):
    return {"at": [(0, (start, 0)), (0.4, (end, 0), "backOut")], "opacity": LEAVE}


armature(FOLDER + "start.armature",
         [bone("light", rays(520)), bone("band", band(900, 150, "#5c130c", 0.9)),
          bone("left", word("对局", 100, "grand")), bone("right", word("开始", 100, "grand")),
          bone("tiles", fan(tile("發", 96), tile("中", 96))), bone("dice", icon("dice", 110))],
         movement("Animation1", 1.5, light={"rotation": [(0, 0), (1.5, 60)], "opacity": LEAVE},
                  band={"scale": [(0, (1, 0)), (0.25, (1, 1), "sineOut")], "opacity": LEAVE},
                  left=sliding(-520, -104), right=sliding(520, 104), tiles=sliding(-760, -290),
                  dice=sliding(760, 290) | {"rotation": [(0, 540), (0.6, 0, "sineOut")]}))

armature(FOLDER + "zhuanpan.armature", [bone("light", rays(130)), bone("star", sparkle(30), 28, 24)],
         movement("Animation1", 4, loop=True, light={"rotation": [(0, 0), (4, 90)]},
                  star={"scale": [(0, 0), (1, 1), (2, 0), (3, 1), (4, 0)]}))

armature(FOLDER + "matching.armature",
         [bone(f"tile{i}", tile(name, 76), 64 * (i - 1.5)) for i, name in enumerate("東南西北")],
         movement("Animation1", 1.4, loop=True, **{
             f"tile{i}": {"offset": [(0.2 * i, (0, 0)), (0.2 * i + 0.25, (0, 22), "sineOut"),
                                     (0.2 * i + 0.5, (0, 0), "sineIn")]} for i in range(4)}))
