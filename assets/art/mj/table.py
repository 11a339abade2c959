"""The cloth, the dial, the marks of the seats and the lettering of both mahjong tables."""

from art.mj.tiles import table
from kit import *

SUITS = (("万", "red"), ("条", "green"), ("筒", "blue"))
DIGITS = "0123456789"


def cloth(light, dark, name):
    """Felt under a lamp, in a rim of rosewood, with the game's name woven into it."""
    w, h = SCREEN
    weave = "#ffffff10"
    return canvas(w, h, rect(0, 0, w, h, radial(light, (0.55, blend(light, dark, 0.42)), dark, y=0.46, r=0.72)),
                  waves(w, h, opacity=0.028),
                  circle(w / 2, 345, 232, None, weave, 2), circle(w / 2, 345, 222, None, weave, 6),
                  text(name, w / 2, 566, 38, "#00000026", "kai", spacing=14),
                  rect(214, 104, w - 428, 492, None, 34, "#ffe08a22", 2),
                  blur(9, rect(0, 0, w, h + 40, None, 30, "#000000aa", 30)),
                  rect(0, 0, w, h + 40, None, 24, "#3a160c", 22), rect(0, 0, w, h + 40, None, 24, "#68301a", 12),
                  rect(11, 11, w - 22, h + 20, None, 16, "#d9a441", 1.6), opaque=True)


picture("game/mj/bg_sichuan.jpg", cloth("#1c8068", "#08332e", "四川麻将"))
picture("game/mj/bg_jiangxi.jpg", cloth("#2474a0", "#0b2644", "江西麻将"))

WEDGE = "M17 126L50 93H94L127 126Q124 129 118 129H26Q20 129 17 126Z"


def wedge(fill, chevron):
    return [path(WEDGE, fill), line("M62 112L72 120L82 112", chevron, 4)]


def turned(shapes, degrees):
    return group(group(shapes, x=-72, y=-72), x=72, y=72, rotate=degrees)


def plate(tone, label, size=34, w=None):
    """Lettering on a small lozenge."""
    lettering = word(label, size, "on" + tone.title())
    w, h = w or lettering.w + size * 0.7, lettering.h + 2
    return canvas(w, h + 4, shadow(rect(2, 1, w - 4, h - 2, tone, h / 2, "gold", 1.5), dy=1.5, radius=1),
                  lettering.at(w / 2, h / 2))


def note(label, done=False):
    """What a seat is busy with."""
    dots = [circle(94 + 9 * i, 27, 2.6, "gold") for i in range(3)]
    mark = glyph("check", 22, "#8ff0b8").at(104, 21) if done else dots
    return canvas(130, 42, rect(1, 1, 128, 40, "#04201ce8", 20, "#ffe08a66", 1.2),
                  text(label, 52, 20, 22, "mint" if done else "gold"), mark)


def badge_of_win(label):
    lettering = word(label, 96 if len(label) == 1 else 76 if len(label) == 2 else 52, "grand")
    w = max(150, lettering.w + 30)
    return canvas(w, 150, blur(8, ellipse(w / 2, 75, w / 2 - 18, 52, "#8f1812e0")), lettering.at(w / 2, 75))


def robot():
    return canvas(64, 64, line("M32 16V7", "#143c78", 3), circle(32, 7, 5, "red", sw=1.5),
                  rect(3, 30, 58, 14, "blue", 5), rect(9, 16, 46, 42, "ice", 12),
                  rect(15, 25, 34, 16, "#143c78", 8), [circle(x, 33, 4, "#7ff0ff") for x in (24, 40)],
                  line("M25 48Q32 53 39 48", "#143c78", 2.5))


table.update(
    dial=canvas(144, 148, shadow(rect(5, 5, 134, 134, GILT, 24, "#5a3208", 1), dy=4),
                rect(9, 9, 126, 126, "slate", 20),
                [turned(wedge("#ffffff14", "#ffffff30"), degrees) for degrees in range(0, 360, 90)],
                circle(72, 72, 36, GILT), circle(72, 72, 33, radial("#14303a", "#04090e"))),
    seat=box(104, 142, "#03191590", 16, "#ffe08a40", 1.2),
    robot=robot(),
    arrow=canvas(64, 84, shadow(path("M32 4L60 40H44V78H20V40H4Z", "gold"))),
    Text_Leave=plate("grey", "已离开", 22),
    Text_RenShu=plate("slate", "已认输", 22),
    room_xuanpai=note("选牌中"),
    room_yixuanpai=note("已选牌", done=True),
    room_Choosing_L=note("定缺中"),
    room_choosing=note("已定缺", done=True),
    room_Action_Hu=disc("red", 96, "胡"),
    Tips_Hu=badge_of_win("胡"),
    Tips_zimo=badge_of_win("自摸"),
    Tips_yipaoduoxiang=badge_of_win("一炮多响"),
    Tips_hujiaozhuanyi=badge_of_win("呼叫转移"),
    Bg_hsz=band(560, 96),
    bubble_right=bubble(120, 60),
    bubble_left=canvas(120, 60, bubble(120, 60).at(60, 30, flip=True), slice=(22, 20, 52, 36)),
)
for seat, degrees in enumerate((0, -90, 180, 90), 1):
    lit = [glow(turned(wedge("gold", "#8f1812"), degrees), radius=3), circle(72, 72, 36, GILT),
           circle(72, 72, 33, radial("#14303a", "#04090e"))]
    table[f"timer_{seat}"] = canvas(144, 148, lit)
for number, (character, tone) in enumerate(SUITS):
    table[f"ding{3 - number}"] = disc(tone, 48, character)
    table[f"room_S_{2 - number}"] = disc(tone, 44).holding(word(character, 21, "on" + tone.title()), dy=-1)

TITLES = dict(Shang="上精", Xia="下精", HuiTouYiXiao="回头一笑", ZhaoJingZi="照镜子",
              TongYiShouGe="同一首歌", MaiLei="埋雷")
table.words(52, "grand", **{f"BigText_{name}": title for name, title in TITLES.items()})
table.words(56, "gold", BigText_DingJingZhong="定精中…",
            **{f"BigText_{name}_y": TITLES[name] for name in ("Shang", "Xia", "ZhaoJingZi", "TongYiShouGe")})

sheet("game/gameWaitLayer/SeatPlist")["Seat_Empty"] = canvas(
    120, 120, circle(60, 60, 57, "#03191580", "#bfe8d888", 2.5, stroke_dasharray="9 9"),
    glyph("plus", 48, "#bfe8d8").at(60, 60, opacity=0.7))


def halo_frame(share):
    """Two comets that chase each other round the plate of the seat on turn."""
    def border(stroke, sw, **dashes):
        return rect(10, 10, 104, 142, None, 16, stroke, sw, **dashes)

    lap = 2 * (104 + 142) - 8 * 16 + 32 * 3.1416

    def comets(length, stroke, sw):
        return border(stroke, sw, stroke_dasharray=f"{length} {lap / 2 - length:.1f}",
                      stroke_dashoffset=round(length - share * lap, 1))

    return canvas(124, 162, border("#ffd24a90", 2), blur(3, comets(110, "#ffc23c", 6)), comets(80, "#ffe08a", 3),
                  comets(26, "#ffffff", 4))


halo_frames = sheet("game/mj/touxiang/touxiangeffect", density=1)
for frame in range(48):
    halo_frames[f"touxiang_{frame:05}"] = halo_frame(frame / 48)

UNITS = {"w": "万", "y": "亿"}
bitmap_font("game/mj/font/score.fnt", DIGITS + "-.", 19, Look("#ffe08a"), drawn_as=UNITS)
bitmap_font("game/mj/font/gain.fnt", DIGITS + "+-.", 88, "gold", drawn_as=UNITS)
bitmap_font("game/mj/font/loss.fnt", DIGITS + "+-.", 88, "blue", drawn_as=UNITS)
bitmap_font("game/mj/font/rank.fnt", DIGITS + "-", 72, "grand", drawn_as={"d": "第", "m": "名"})
bitmap_font("game/mj/font/jing.fnt", DIGITS + "-", 44, "grand", drawn_as={"b": "霸王", "c": "冲关", "x": "×"})
