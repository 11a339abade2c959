"""The emoji that a chat line shows as pictures, from the colour emoji font. A frame is named by the emoji's set and its
row and column in the set's grid, as Utils::checkEmoji finds them."""
import base64
import functools
import io

from PIL import Image, ImageDraw, ImageFont

from kit import *

FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
STRIKE = 109  # The font holds its bitmaps at this size only.
COLUMNS = 7
SETS = {  # As kEmojiSets in TextUtils.cpp.
    "flowers": "☀☁☔⛄⚡🌀🌊🌙🌸🌷🍀🌹🌻🌺🍁🍂🌴🌵🌾🐱🐶",
    "smiles": "😄😊😃☺😉😍😘😚😳😌😁😜😝😒😏😓😔😞😢😭😂😱😠😡👍👎👌👏",
    "bells": "🔔🎁🎉🎈🎄🎂🏆💰🀄🎲🎯🎵📱💡🔑🔒☕🍺🍚🍜🍉",
    "cars": "🚗🚕🚌🚓🚑🚒🚚🚲🚄✈🚀⛵🚢🏠",
    "numbers": "⬆⬇⬅➡⭕❌❓❗♠♥♣♦🆗🆕",
}


@functools.cache
def _font():
    try:
        return ImageFont.truetype(FONT, STRIKE)
    except OSError as error:
        raise AssetError(f"{FONT}: {error}; tools/setup installs it") from error


def emoji(character, size=48):
    """The font's picture of a character, its cell centred on a square canvas."""
    font = _font()
    cell = Image.new("RGBA", font.getbbox(character)[2:])
    ImageDraw.Draw(cell).text((0, 0), character, font=font, embedded_color=True)
    if not cell.getbbox():
        raise AssetError(f"{FONT} has no picture of {character!r}")
    png = io.BytesIO()
    cell.save(png, "PNG", compress_level=1)
    scale = size / max(cell.size)
    w, h = cell.width * scale, cell.height * scale
    source = "data:image/png;base64," + base64.b64encode(png.getvalue()).decode()
    return canvas(size, size, element("image", href=source, x=(size - w) / 2, y=(size - h) / 2, width=w, height=h))


frames = sheet("game/chat/emoji", prefix="")
for name, characters in SETS.items():
    for place, character in enumerate(characters):
        frames[f"{name}_{place // COLUMNS + 1:02}_{place % COLUMNS + 1:02}"] = emoji(character)
