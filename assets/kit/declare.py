"""One call for each kind of resource. The calls only record; the bake makes whichever files are out of date."""

import json
import posixpath
import sys

from .catalogue import CATALOGUE, AssetError
from .lettering import text_width, word
from .svg import Art, canvas
from .synth import voice

PARTICLE_DEFAULTS = {
    "count": 40, "duration": -1, "life": (1, 0.3), "speed": (120, 40), "angle": (90, 180), "gravity": (0, 0),
    "spread": (0, 0), "startSize": (32, 8), "endSize": (8, 4), "spin": (0, 0), "startColor": "#ffffffff",
    "endColor": "#ffffff00", "additive": False,
}


def _declare(table, name, value):
    caller = sys._getframe()
    while caller.f_globals["__name__"] == __name__:
        caller = caller.f_back
    CATALOGUE.add(table, name.removeprefix("res/"), value, f"{caller.f_globals['__name__']}:{caller.f_lineno}")


def _sized(name, art):
    if not isinstance(art, Art):
        raise AssetError(f"'{name}' is a shape without a size; put it on a canvas()")
    return art


class _Sheet:
    def __init__(self, path):
        self.path, self.density, self.frames = path, 2, {}


class SheetWriter:
    """Adds frames to a sheet: `frames["Word_Go"] = word("前往")`."""

    def __init__(self, target, prefix):
        self.target, self.prefix = target, prefix

    def add(self, name, art):
        """Returns the frame's full name."""
        name = self.prefix + (name if name.endswith((".png", ".jpg")) else name + ".png")
        _declare(CATALOGUE.frames, name, _sized(name, art))
        self.target.frames[name] = art
        return name

    __setitem__ = add

    def update(self, frames=(), **named):
        for name, art in dict(frames, **named).items():
            self.add(name, art)

    def words(self, size=30, look="white", font=None, **texts):
        self.update({name: word(text, size, look, font) for name, text in texts.items()})


def sheet(path, prefix=None, density=None):
    """Opens a sheet, which any number of modules may add to. Frame names begin with its folder, or with `prefix`."""
    path = path.removeprefix("res/").removesuffix(".plist")
    if path not in CATALOGUE.sheets:
        CATALOGUE.sheets[path] = _Sheet(path)
        for suffix in (".plist", ".png"):
            _declare({}, path + suffix, None)
    CATALOGUE.sheets[path].density = density or CATALOGUE.sheets[path].density
    return SheetWriter(CATALOGUE.sheets[path],
                       posixpath.join(posixpath.dirname(path), "") if prefix is None else prefix)


def picture(path, art):
    """A .png or .jpg file of its own, at one pixel to the point."""
    _declare(CATALOGUE.pictures, path, _sized(path, art))
    return path


def data(path, content):
    """A file of bytes, of text, or of any other value as JSON."""
    if not isinstance(content, (bytes, str)):
        content = json.dumps(content, ensure_ascii=False)
    _declare(CATALOGUE.files, path, content if isinstance(content, bytes) else content.encode())


def typeface(path, face):
    _declare(CATALOGUE.fonts, path, face)


def bitmap_font(path, characters, size=40, look="gold", font="sans", drawn_as=None, looks=None):
    """`drawn_as` maps a character to the lettering that stands for it, such as {"w": "万"}, and `looks` gives
    single characters a look of their own."""
    shown = {each: each for each in characters} | (drawn_as or {})
    frames = sheet(path.removesuffix(".fnt") + "_glyphs", prefix=path.removesuffix(".fnt") + "/")
    glyphs = {each: {"frame": frames.add(f"{ord(each):x}", word(label, size, (looks or {}).get(each, look), font)),
                     "advance": round(text_width(label, size, font) + size * 0.06)} for each, label in shown.items()}
    data(path, {"lineHeight": word("0", size, look, font).h, "glyphs": glyphs})


def character_map(characters, w, h, look="gold", font="sans"):
    """A strip of equal cells for an "atlas" label, to be declared as a picture or a frame."""
    glyphs = [word(each, round(h * 0.8), look, font) for each in characters]
    return canvas(w * len(glyphs), h, [glyph.at(w * (i + 0.5), h / 2, scale=(min(1, w * 1.15 / glyph.w), 1))
                                       for i, glyph in enumerate(glyphs)])


def animations(path, table):
    """Frame animations: {name: (seconds to the frame, [frame names or drawings])}."""
    _declare(CATALOGUE.animations, path, table)


def particles(path, image, **settings):
    if unknown := set(settings) - set(PARTICLE_DEFAULTS):
        raise AssetError(f"'{path}': particles have no {sorted(unknown)}")
    _declare(CATALOGUE.particles, path, PARTICLE_DEFAULTS | settings | {"image": image})


def bone(name, image=None, x=0, y=0, **keys):
    """A node of an armature: a sprite, or a plain node without an image. Any key of a layout node may follow."""
    return {"name": name, "at": [x, y]} | ({"type": "sprite", "image": image} if image else {}) | keys


def movement(name, duration, loop=False, **tracks):
    """Each keyword names a bone and gives {property: [(time, value) or (time, value, ease), ...]}."""
    return {"name": name, "duration": duration, "loop": loop,
            "tracks": [{"node": node} | keys for node, keys in tracks.items()]}


def armature(path, bones, *movements):
    _declare(CATALOGUE.armatures, path, {"root": {"children": list(bones)}, "movements": movements})


def sound(path, recipe, peak=0.5):
    """An .mp3, .wav or .ogg file whose loudest sample is `peak` of full scale."""
    _declare(CATALOGUE.sounds, path, (recipe, peak))


def voices(pattern, text, speed=165):
    """A line in both voices; the {} of the pattern becomes B for the man and G for the woman."""
    for letter, female in (("B", False), ("G", True)):
        sound(pattern.format(letter), voice(text, female, speed), 0.6)
