"""The season pass: forty levels in eight tiers, and the prices of its two permits. The stand-in reads both files too."""

from kit import *

TIERS = ["青铜", "白银", "黄金", "铂金", "钻石", "星耀", "宗师", "最强王者"]
LEVELS_PER_TIER = 5
NUMERALS = ["I", "II", "III", "IV", "V"]
ROOM_CARD, MATCH_TICKET, CALL_TICKET, FORTUNE_CARD, GOLD = 1, 2, 3, 4, 6
CARD_COUNTER, SUPER_DOUBLE, FREEZE, LOCK_ON, FIRST_CHEST = 2, 4, 5, 7, 10


def rewards(tier, step):
    """The currencies and props of the common track, then of the advanced. A cell has room for two rewards."""
    grade = tier + 1
    chest = FIRST_CHEST + tier // 2
    common = [
        ({GOLD: 500 * grade}, {}),
        ({MATCH_TICKET: 2 * grade}, {}),
        ({GOLD: 300 * grade}, {CARD_COUNTER: grade}),
        ({FORTUNE_CARD: 10 * grade}, {}),
        ({GOLD: 1000 * grade}, {chest: 1}),
    ]
    advanced = [
        ({GOLD: 2000 * grade, ROOM_CARD: grade}, {}),
        ({MATCH_TICKET: 5 * grade}, {SUPER_DOUBLE: grade}),
        ({}, {FREEZE: 2 * grade, LOCK_ON: 2 * grade}),
        ({FORTUNE_CARD: 30 * grade, CALL_TICKET: 2 * grade}, {}),
        ({GOLD: 5000 * grade}, {chest + 1: 1}),
    ]
    return [*common[step], *advanced[step]]


def row(level):
    tier, step = divmod(level - 1, LEVELS_PER_TIER)
    lists = [",".join(map(str, values)) for amounts in rewards(tier, step) for values in (amounts, amounts.values())]
    name = TIERS[tier] + ("" if tier == len(TIERS) - 1 else NUMERALS[step])
    columns = [level, 200 + 50 * level, *lists, 1 << (level % 32), name]
    return {str(number): str(value) for number, value in enumerate(columns, 1)}


PERMITS = {
    "CommonPermitSwitch": 1,  # 1: sold for a currency; otherwise for yuan
    "CommonPermitType": GOLD,
    "CommonPermitPrice": 30000,
    "RechargeCommonPermit": 12,
    "AdvancePermitSwitch": 0,
    "AdvancePermitType": GOLD,
    "AdvancePermitPrice": 200000,
    "RechargeAdvancePermit": 30,
}

data("json/config/warfare_base.json", [row(level) for level in range(1, len(TIERS) * LEVELS_PER_TIER + 1)])
data("json/config/warfare_config.json", [{"ConfigName": key, "ConfigValue": str(PERMITS[key])} for key in PERMITS])
