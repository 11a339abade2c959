"""The music and sounds of the fishing table."""

from kit import *

FOLDER = "game/Fish2dGameScene/sound"

bubbles = mix(*[(sweep(300 + 90 * (i * 3 % 7), 900 + 140 * (i * 3 % 7), 0.07) * 0.4).at(0.37 * i) for i in range(20)])

for name, (recipe, peak) in {
    "bgm0.mp3": (tune(61, 96, "G4", lead="bell"), 0.3),
    "bgm1.mp3": (tune(62, 104, "E4", minor=True, lead="flute", drums=True), 0.3),
    "bgm2.mp3": (tune(63, 88, "A3", minor=True, lead="bell", drums=True), 0.3),
    "WaveEnter.mp3": (tune(64, 112, "D4", lead="flute", drums=True) + noise(8, 120, 1400, 2.5, 1) * 0.5 + bubbles, 0.32),
    "fire0.wav": (sweep(520, 140, 0.11) + noise(0.06, 500, 2600) * 0.4, 0.2),
    "catch.wav": (melody("E6 A6", 0.05, bell, 0.3), 0.28),
    "superarm.wav": (drum(80, 0.5) + melody("A5 C#6 E6 A6", 0.05, bell, 0.5), 0.4),
    "bingo.wav": (reverb(melody("D5 F#5 A5 D6 - A5 D6", 0.08, bell) + gong(196, 1.2) * 0.4), 0.45),
    "cannon_add.mp3": (melody("D5 A5", 0.05, wood, 0.08) + sweep(300, 700, 0.1) * 0.3, 0.3),
}.items():
    sound(f"{FOLDER}/{name}", recipe, peak)

CRIES = {
    "bigFish": ("好大一条鱼", "发财啦", "大丰收", "太厉害了", "终于抓到了", "满载而归", "好运来了", "金豆滚滚来"),
    "smallFish": ("哎呀", "别抓我", "放开我", "救命啊", "好疼", "我还会回来的", "被发现了", "跑不掉了", "轻一点", "倒霉", "再见啦"),
}
for family, lines in CRIES.items():
    for number, cry in enumerate(lines):
        sound(f"{FOLDER}/{family}_{number}.mp3", voice(cry, female=family == "smallFish"), 0.35)
