"""The 54 cards of Dou Di Zhu and their back. Court cards carry a portrait."""

from kit import *

cards = sheet("game/land/PokerPlist", prefix="game/land/poker/")

SUITS = ("diamond", "club", "heart", "spade")
RANKS = ("A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K")
COURT = {
    "J": Person("topknot", "tang", hat="scarf"),
    "Q": Person("buns", "qipao", extras="flower earrings"),
    "K": Person("short", "robe", hat="crown", extras="moustache beard"),
}


def face(rank, suit_name):
    card = playing_card(rank, suit_name)
    if rank not in COURT:
        return card
    red = suit_name in ("heart", "diamond")
    window = rect(60, 84, 70, 92, "#fff0cf" if red else "#e3eefa", 8)
    person = bust(COURT[rank].but(tone="red" if red else "blue"), 94).at(95, 135)
    return card.over(window, clip(window, person), rect(60, 84, 70, 92, None, 8, "#c9a04a", 1.5))


cards["0"] = playing_card()
for number, suit_name in enumerate(SUITS):
    for value, rank in enumerate(RANKS, 1):
        cards[f"{number}/{value}"] = face(rank, suit_name)
cards["4/14"] = playing_card("JOKER", "spade")
cards["4/15"] = playing_card("JOKER", "heart")
