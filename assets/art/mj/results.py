"""The boards, titles and figures of the mahjong result popups: lacquer for a hand won, night blue for one lost."""

from art.mj.tiles import table
from kit import *


def half_board(tone, rim):
    """The left half of a board, to be stretched and mirrored."""
    return canvas(160, 300, shadow(rect(10, 8, 300, 278, tone, 26, rim, 3.5), dy=4, radius=3, color="#00000088"),
                  rect(17, 15, 300, 264, None, 20, "#ffffff30", 1), slice=(60, 50, 20, 50))


def half_row(fill, stroke):
    return canvas(80, 100, rect(1, 1, 160, 98, fill, 16, stroke, 1.5), slice=(24, 24, 16, 24))


def won_title(label):
    return canvas(640, 200, halo(300).at(320, 100, scale=(2, 0.64), opacity=0.8),
                  ribbon(None, "red", 560, 118).at(320, 116), word(label, 76, "grand").at(320, 96))


def lost_title(label):
    return canvas(520, 110, ribbon(None, "slate", 480, 100).at(260, 60), word(label, 58, "silver").at(260, 46))


def finish_banner(game):
    """Lies behind the words that end a room."""
    return canvas(640, 200, halo(300).at(320, 100, scale=(2, 0.64), opacity=0.8),
                  ribbon(None, "red", 600, 122).at(320, 116),
                  rect(220, 141, 200, 32, "#3a0908", 16, GILT, 1.5), text(f"{game} · 总成绩", 320, 156, 20, "gold"))


table.update(
    db=half_board("lacquer", "#f0c060"),
    db2=half_board("night", "#a9b7c6"),
    dilan=half_row("#00000040", "#ffffff18"),
    zijidilan=half_row("#e8961e50", "#ffe08a"),
    zijidilan2=half_row("#6cc0f538", "#bcd4f0"),
    biaoti11=won_title("胜 利"),
    biaoti22=lost_title("失 败"),
    gold_biaoti=won_title("大吉大利"),
    gold_biaoti1=lost_title("再接再厉"),
    GameFinishTitle=finish_banner("四川麻将"),
    GameFinishTitleJXMJ=finish_banner("江西麻将"),
)

# Lower case spells a gain and upper case a loss, so one label can show either in its own colour.
FIGURES = [*"0123456789", ".", "万", "亿"]
GAIN = dict(zip("abcdefghijklmn", ["+", *FIGURES]))
LOSS = dict(zip("ABCDEFGHIJKLMN", ["-", *FIGURES]))
bitmap_font("game/mj/font/flow.fnt", "", 44, "gold", drawn_as=GAIN | LOSS, looks=dict.fromkeys(LOSS, "jade"))
