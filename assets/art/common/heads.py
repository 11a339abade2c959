"""The twenty built-in heads, men and women by turns."""

from kit import *

BROWN, GREY, BLUE = "#5e3420", "#b8b8c0", "#232a44"
PEOPLE = [
    Person("parted", "tang", "jade"),
    HOSTESS,
    Person("spiky", "vest", "orange", "wink", hair_color=BROWN),
    Person("long", "robe", "purple", extras="earrings", hair_color=BLUE),
    Person("short", "suit", "night", extras="glasses"),
    Person("bob", "qipao", "jade", "laugh", hair_color=BROWN),
    LANDLORD,
    Person("ponytail", "robe", "blue", "wink"),
    FARMER,
    Person("braids", "tang", "pink", hair_color=BROWN),
    Person("bald", "robe", "wood", "laugh", extras="moustache beard", hair_color="#e8e8ec"),
    Person("bob", "tang", "purple", extras="glasses earrings", hair_color=GREY),
    Person("topknot", "robe", "blue", "calm", hair_color=BLUE),
    Person("long", "qipao", "gold", hat="crown", hair_color="#8a4a22"),
    Person("parted", "suit", "slate", "calm", extras="shades"),
    Person("ponytail", "vest", "red", hat="cap", hair_color=BROWN),
    Person("spiky", "robe", "slate", "angry", "scarf"),
    Person("buns", "robe", "green", "laugh", hair_color=BROWN),
    FORTUNE_GOD,
    Person("long", "qipao", "blue", "wink", extras="flower"),
]
GROUNDS = ["gold", "ice", "jade", "pink", "paper", "orange", "blue"]

sheet("common/headicons/HeadIconPlist").update(
    {f"00{number}": head(person, 96, GROUNDS[(number - 1) % len(GROUNDS)]) for number, person in enumerate(PEOPLE, 1)})
