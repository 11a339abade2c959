"""The sounds of buttons, windows and rewards, and the music of the lobby."""

from kit import *

coins = mix(*[(bell(2100 + 370 * (i * 5 % 7), 0.25) * 0.3).at(0.05 * i) for i in range(10)])
# The wheel's pegs pass the pointer ever more slowly.
spin = mix(*[wood(1300 - 6 * i, 0.04).at(0.05 * i + 0.000018 * i ** 3) for i in range(52)])

for name, (recipe, peak) in {
    "btnclick": (wood(980, 0.07) + sweep(620, 900, 0.05) * 0.4, 0.35),
    "open_window": (melody("G5 D6", 0.06, pluck, 0.3) + noise(0.16, 900, 3500, 0.08) * 0.2, 0.3),
    "close_window": (melody("D6 G5", 0.06, pluck, 0.24), 0.28),
    "open_page": (noise(0.18, 1200, 6000, 0.06) + wood(700).at(0.1) * 0.3, 0.25),
    "package": (noise(0.2, 300, 2200, 0.05) * 0.6 + melody("- E5 A5", 0.07, wood, 0.12), 0.35),
    "replace": (melody("A5 D6", 0.045, wood, 0.07), 0.3),
    "taotai": (reverb(melody("A4 G4 E4 - D4 - A3", 0.17, pluck, 1) + gong(110, 1.4).at(1) * 0.4), 0.45),
    "sl": (reverb(melody("D5 E5 F#5 A5 - F#5 A5 D6", 0.11) + melody("D6 F#6 A6", 0.04, bell, 1.1).at(0.8) * 0.5
                  + drum() + drum().at(0.77)), 0.5),
    "timeout": (melody("A5 - A5", 0.09, bell, 0.22), 0.35),
    "luck_lottery": (spin, 0.3),
    "luck_lottery_pointer": (wood(1200) + melody("- A5 E6", 0.08, bell, 0.5), 0.4),
    "getreward1": (reverb(melody("G5 B5 D6 G6", 0.08, bell)), 0.4),
    "getreward2": (reverb(melody("D5 F#5 A5 B5 D6", 0.07) + coins.at(0.25)), 0.45),
    "Bg": (tune(7), 0.35),
}.items():
    sound(f"common/sounds/{name}.mp3", recipe, peak)

sound("sound/confirm.mp3", wood(880) * 0.6 + melody("E5 A5", 0.06, pluck, 0.3), 0.35)
