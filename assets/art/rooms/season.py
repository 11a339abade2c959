"""The badges and titles of the season's eight tiers."""
from kit import *
from tables.season import NUMERALS, TIERS

TONES_BY_TIER = ["bronze", "silver", "orange", "jade", "blue", "purple", "pink", "red"]


def crest(tier, tone):
    """Each tier adds an ornament to the one below."""
    emblem = tile("中", 96) if tier == 8 else icon("gem") if tier in (5, 6) else icon("trophy") if tier == 7 else None
    wings = [mirrored(90, group(path("M0 0Q-30 -6 -46 -34Q-8 -34 6 -8Z", "gold", sw=1.5), x=56, y=y, rotate=angle))
             for y, angle in [(88, -12), (108, -34), (126, -58)][:(tier - 1) // 2]]
    return canvas(180, 180, tier > 5 and rays(180).at(90, 92), wings, shield(tone, 152, emblem).at(90, 96),
                  tier > 3 and icon("crown").at(90, 28, 34 + 3 * tier),
                  ribbon(None, tone, 150, 44).at(90, 152),
                  [star(90 + 20 * (i - (min(tier, 5) - 1) / 2), 146, 9, "gold", sw=1) for i in range(min(tier, 5))])


frames = sheet("lobby/warfare/WarfarePlist")
for tier, (name, tone) in enumerate(zip(TIERS, TONES_BY_TIER), 1):
    frames[f"icon_level_{tier}"] = crest(tier, tone)
    frames[f"word_warfare_title_{tier}"] = word(name, 36, "gold")
for step, numeral in enumerate(NUMERALS, 1):
    frames[f"word_roman_{step}"] = word(numeral, 32, "gold", "serif")
frames.update(icon_warfare_title_s1=ribbon("S1 赛季战令", "red", 380, 80),
              icon_warfare_title_to_open=ribbon("赛季即将开启", "blue", 380, 80))
