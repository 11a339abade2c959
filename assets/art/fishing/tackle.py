"""Cannons, bullets, nets, coins, buttons and the effects of a catch."""

import math
import plistlib

from kit import *

GAME = "game/Fish2dGameScene"
TONES_BY_LOOK = ("jade", "blue", "red")
GLOWS = ("#7dffc8", "#7fd0ff", "#ffb04a")

sprites = sheet(f"{GAME}/sprite/sprite", prefix="")
# Coins and all that flies among them share a sheet, so that a burst is few draw calls.
loot = sheet(f"{GAME}/flash/jinbi/jinbi", prefix="")


def cannon(look):
    """Its pivot is a fifth of the way up."""
    tone, height = TONES_BY_LOOK[look], (132, 132, 164)[look]
    pivot, bore = height * 0.8, (36, 26, 24)[look]
    tubes = [[rect(x - bore / 2, top + 6, bore, pivot - top, linear("#7a4a12", "#ffe9a8", "#e8a62e", "#7a4a12", angle=0), 5, "#5a3208"),
              rect(x - bore / 2 - 3, top, bore + 6, 14, tone, 5), rect(x - bore / 2 - 1, top + 30, bore + 2, 7, tone, 3)]
             for x, top in ([(55, 8)], [(41, 8), (69, 8)], [(31, 26), (79, 26), (55, 6)])[look]]
    wing = path(f"M40 {pivot + 14}Q2 {pivot + 4} {10 - look * 3} {pivot - 34 - look * 12}Q26 {pivot - 22} 44 {pivot - 30}Z", "gold")
    return canvas(110, height, shadow(tubes, mirrored(55, wing),
                                      path(f"M25 {pivot}Q24 {pivot - 50} 55 {pivot - 54}Q86 {pivot - 50} 85 {pivot}"
                                           f"A30 22 0 0 1 25 {pivot}Z", tone), dy=1),
                  gloss(38, pivot - 48, 34, 18), circle(55, pivot - 14, 13, "gold"),
                  circle(55, pivot - 14, 8, radial("#ffffff", GLOWS[look], x=0.35, y=0.3)))


def bullet(look):
    r = 9 + 2 * look
    return canvas(64, 44, path(f"M44 {22 - r}L2 22L44 {22 + r}Z", linear(GLOWS[look] + "00", GLOWS[look], angle=0)),
                  glow(circle(44, 22, r, radial("#ffffff", GLOWS[look]), "#ffffff", 1), color=GLOWS[look], radius=3))


def net(look):
    r = 56 + 16 * look
    c = r + 8
    ring = [[polar(c, c, r * share * (1 if i % 2 else 0.93), i * 15) for i in range(24)] for share in (0.25, 0.5, 0.75, 1)]
    return canvas(2 * c, 2 * c, circle(c, c, r, radial(GLOWS[look] + "00", GLOWS[look] + "44")),
                  [polygon(points, "none", "#f4fbff", 1.6) for points in ring],
                  [line(f"M{c} {c}L{x:.1f} {y:.1f}", "#f4fbff", 1.3) for x, y in ring[-1][1::2]],
                  [circle(x, y, 4.5, TONES_BY_LOOK[look], sw=1) for x, y in ring[-1][1::2]])


def bubble_of(size):
    c = size / 2
    return canvas(size, size, circle(c, c, c - 2, radial("#ffffff10", "#bfefff88"), "#e8fbff", 1.5),
                  circle(c * 0.7, c * 0.62, c * 0.2, "#ffffff"))


def skill(tone, picture, label):
    return canvas(88, 96, disc(tone, 80, picture).at(44, 42), word(label, 20, "cream").at(44, 81))


for look in range(3):
    sprites[f"c2d_pao_0{look + 1}"] = cannon(look)
    sprites[f"c2d_bullet_0{look + 1}"] = bullet(look)
    armature(f"{GAME}/flash/tavo_yuwang_0{look + 1}.armature", [bone("net", sprites.add(f"yuwang_0{look + 1}", net(look)))],
             movement("Animation1", 0.7, net={"scale": [(0, 0.2), (0.2, 1.05, "backOut"), (0.7, 0.85)],
                                              "rotation": [(0, 0), (0.7, 25)], "opacity": [(0.4, 255), (0.7, 0)]}))

sprites.update(
    paopao=bubble_of(28),
    miaozhun=canvas(96, 96, glow(circle(48, 48, 30, "none", "#ff5a4a", 4), circle(48, 48, 4, "#ff5a4a"),
                                 [line("M{:.0f} {:.0f}L{:.0f} {:.0f}".format(*polar(48, 48, 20, a), *polar(48, 48, 42, a)), "#ffe08a", 4)
                                  for a in range(0, 360, 90)], color="#7a1c18", radius=2)),
    jinbizhuzi2=canvas(36, 18, rect(2, 7, 32, 9, "#c8780e", 5, "#7a4408", 1), ellipse(18, 7, 16, 5.5, "gold", sw=1)),
    battery=canvas(170, 84, path("M6 84Q14 20 85 16Q156 20 164 84Z", "night", GILT, 4),
                   [circle(*polar(85, 96, 66, a), 3.5, "gold", sw=1) for a in range(-70, 71, 20)]),
    numbers=character_map("-./0123456789", 15, 26, "cream"),
    btn_suoding=canvas(88, 96, circle(44, 42, 36, "#ffe08a55", "#ffe08a", 5)),
    btn_atuo=canvas(88, 96, circle(44, 42, 36, "#7dffc855", "#7dffc8", 5)),
    skill_summon=skill("purple", icon("lamp", 54), "召唤"), skill_auto=skill("jade", icon("bolt", 54), "自动"),
    skill_fury=skill("red", icon("fire", 54), "狂暴"), skill_freeze=skill("blue", icon("snow", 54), "冰冻"),
    skill_lock=skill("orange", icon("target", 54), "锁定"),
)


def spinning_coin(turn):
    width = max(abs(math.cos(turn)), 0.12)
    return canvas(40, 40, ellipse(20 + 2 * math.sin(turn), 20, 16 * width + 1, 16, "#b86a0c"),
                  icon("coin", 38).at(20, 20, scale=(width, 1)))


coins = [loot.add(f"jinbi_{i}", spinning_coin(math.pi * i / 6)) for i in range(6)]
animations(f"{GAME}/animation/coin_animations.plist", {"CoinMove1": (0.06, coins)})
bitmap_font(f"{GAME}/res/fnt/4_0.fnt", "0123456789.-", 26, "cream")
bitmap_font("bmfonts/yingtx_0.fnt", "0123456789.-", 40, "gold")

SPARK, FLAKE, BUBBLE = loot.add("spark", sparkle(48)), loot.add("flake", icon("snow", 40)), loot.add("bubble", bubble_of(40))
RING = loot.add("ring", canvas(128, 128, circle(64, 64, 62, radial((0.6, "#ffffff00"), (0.9, "#ffffff"), (1, "#ffffff00")))))


def spray(file, image, count, speed, size, color="#ffffff", gravity=(0, 0), additive=True):
    particles(f"{GAME}/flash/{file}.plist", image, count=count, duration=0, life=(0.9, 0.3), speed=(speed, speed * 0.6),
              angle=(90, 180), gravity=gravity, startSize=(size, size * 0.3), endSize=(size * 0.5, 0), spin=(0, 240),
              startColor=color + "ff", endColor=color + "00", additive=additive)


def shock_wave(file, size, color):
    particles(f"{GAME}/flash/{file}.plist", RING, count=2, duration=0.2, life=(0.6, 0), speed=(0, 0), startSize=(10, 0),
              endSize=(size, 0), startColor=color + "ff", endColor=color + "00", additive=True)


spray("Particle/level1/dajinbi", coins[0], 18, 320, 44, gravity=(0, -500), additive=False)
spray("Particle/level1/xiao1", SPARK, 20, 240, 36, "#ffe08a")
shock_wave("Particle/level1/xiao2", 110, "#ffd060")
spray("Particle/level2/bing_lizi", FLAKE, 14, 170, 28, additive=False)
shock_wave("Particle/level2/bing_quan", 90, "#8fdcff")
spray("Particle/level3/dabao_lizi", SPARK, 36, 380, 48, "#ffb060")
shock_wave("Particle/level3/dabao_quan", 140, "#ff9a4a")
spray("Particle/level4/dajinbi", coins[0], 60, 640, 56, gravity=(0, -600), additive=False)
spray("Particle/level4/lizi", SPARK, 60, 720, 60, "#ffe08a")
shock_wave("Particle/level4/dabao_quan", 1400, "#ffc860")
spray("paoshouji/paoshouji_01", SPARK, 12, 130, 30, "#ffe08a")
shock_wave("paoshouji/paoshouji_02", 200, "#9fe8ff")
particles(f"{GAME}/flash/scene/huantu_paopao.plist", BUBBLE, count=110, duration=-1, life=(1.3, 0.5), speed=(90, 60), angle=(20, 60),
          spread=(50, 375), startSize=(16, 10), endSize=(34, 14), startColor="#ffffffff", endColor="#ffffff00", additive=False)


def banner(file, name, tone, title):
    plate = canvas(240, 200, shadow(star(120, 104, 92, "gold", points=16, inner=0.86), circle(120, 104, 70, tone)),
                   gloss(72, 42, 96, 40), ribbon(title, tone, 200, 56).at(120, 48))
    armature(f"{GAME}/flash/{file}.json", [bone("light", rays(330)), bone("plate", plate)],
             movement(name, 1.5, light={"rotation": [(0, 0), (1.5, 120)], "scale": [(0, 0), (0.3, 1)]},
                      plate={"scale": [(0, 0), (0.35, 1, "backOut")]}))


banner("baoji/buyu_zj_qiuqiu", "newAnimation", "purple", "暴击")
banner("zhongjiang/buyu_quanquan_xinj", "diban", "red", "大丰收")

frost = canvas(667, 375, rect(0, 0, 667, 375, radial((0.5, "#bfeaff18"), (1, "#e8f8ffcc"), r=0.72)),
               [icon("snow", 22 + i * 7 % 26).at(333 + 345 * math.cos(i * 0.9), 187 + 185 * math.sin(i * 0.9), opacity=0.7)
                for i in range(28)])
armature(f"{GAME}/flash/bingdongxiaoguo.armature", [bone("frost", frost, scale=2)],
         movement("Animation1", 0.5, frost={"opacity": [(0, 0), (0.5, 255)]}))

armature(f"{GAME}/flash/tubiaodonghua_buyu.armature", [bone("fury", halo(70, "#ff6a4a"), visible=False),
                                                       bone("double", halo(70, "#7fd0ff"), visible=False)],
         *[movement(f"Animation{number}", seconds, loop=True,
                    **{name: {"visible": [(0, True)], "scale": [(0, 0.8), (seconds / 2, peak), (seconds, 0.8)]}})
           for number, (name, seconds, peak) in enumerate(
               [("fury", 1.6, 1), ("fury", 0.4, 1.5), ("double", 1.6, 1), ("double", 0.4, 1.5)], 1)])

data(f"{GAME}/effect.plist", plistlib.dumps([f"{GAME}/flash/{name}.armature" for name in (
    "tavo_yuwang_01", "tavo_yuwang_02", "tavo_yuwang_03", "bingdongxiaoguo", "tubiaodonghua_buyu")]))
