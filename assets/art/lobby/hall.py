"""The bars, buttons and marks of the lobbies."""

from art.lobby.hostess import swing
from kit import *

frames = sheet("lobby/MainLobby/MainLobbyPlist")


def saucer(tone, size=76):
    """What an icon of the bars stands on."""
    light, dark, edge = TONES[tone]
    r = size / 2
    return canvas(size, size, circle(r, r, r - 2, radial(blend(light, dark, .3) + "dd", edge + "ee", y=.3, r=.7), GILT, 2))


def bottom_bar():
    edge = "M0 18H1040q26 0 40-8t40-8H1334"
    return canvas(1334, 96, path(edge + "V96H0Z", linear("#3a1410ee", "#160606f8")), line(edge, "#e8b04a", 2.5),
                  group(line(edge, "#e8b04a55", 1), y=6), clip(rect(0, 26, 1334, 70, "#000"), waves(1334, 96, "#ffd976", .05, 40)))


def rank_ring(tone, rank=None):
    """It is placed five points up and to the left of the head's middle, to leave room for the medal."""
    return canvas(100, 100, circle(55, 55, 39, None, TONES[tone].edge, 6.5), circle(55, 55, 39, None, tone, 4),
                  rank and medal(str(rank), tone, 40).at(24, 26))


frames.update(
    Bg_Buttom=bottom_bar(),
    btn_down=saucer("lacquer"),
    btn_ddzdown=saucer("blue"),
    Bg_Activity=saucer("felt", 80),
    Icon_More_up=glyph("up", 46, "#ffe08a"),
    Icon_More_Down=glyph("down", 46, "#ffe08a"),
    Button_More_Up=disc("jade", 68, glyph("up")),
    Button_More_Down=disc("jade", 68, glyph("down")),
    mfdb_bl=badge("本轮", "red", 24),
    mfdb_xl=badge("下轮", "blue", 24),
)
frames["RankList/Bg_Rank"] = rank_ring("jade")
for place, metal in enumerate(["gold", "silver", "bronze"], 1):
    frames[f"RankList/Bg_Rank{place}"] = rank_ring(metal, place)
    sheet("lobby/rank/RankPlist")[f"rank_pm{place}"] = medal(str(place), metal, 64)

armature("lobby/MainLobby/shop.json",
         [bone("light", rays(170), 0, 6, opacity=170), bone("shop", icon("shop", 104), 0, -44, anchor=[.5, 0]),
          bone("star", sparkle(36), 40, 40, scale=0)],
         movement("shine", 3, light={"rotation": [(0, 0), (3, 45)]}, star={"scale": swing(3, 0, 1, 0, 1, 0)}),
         movement("hop", .75, light={"rotation": [(0, 0), (.75, 22.5)]},
                  shop={"scale": swing(.75, [1, 1], [1.1, .88], [.94, 1.12], [1.04, .96], [1, 1])}))
