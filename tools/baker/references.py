"""Checks the names of pictures and files that layouts and animations use."""

import difflib
import posixpath

import kit
from kit.catalogue import AssetError

from .output import digest

SEARCH_PATHS = ["", "game/"]
# A drawing of more square points than this would crowd a sheet, and is a file of its own.
LARGEST_FRAME = 400_000


def missing(kind, name, known):
    guess = difflib.get_close_matches(str(name), known, 1, 0.8)
    return AssetError(f"no {kind} '{name}'" + (f" (did you mean '{guess[0]}'?)" if guess else ""))


class References:
    def __init__(self, catalogue):
        self.catalogue = catalogue

    def find(self, kind, name, *tables):
        """The entry that the engine would find under a resource name."""
        for prefix in SEARCH_PATHS:
            for table in tables:
                if (path := prefix + str(name).removeprefix("res/")) in table:
                    return table[path]
        raise missing(kind, name, [known for table in tables for known in table])

    def picture(self, source, user):
        """The name and size of a picture given by name, as a drawing, or as "=" and a call of the art kit."""
        if not isinstance(source, kit.Art) and str(source).startswith("="):
            source = self.draw(source[1:])
        if isinstance(source, kit.Art):
            return self.adopt(source, user), (source.w, source.h)
        found = self.find("picture", source, self.catalogue.frames, self.catalogue.pictures, self.catalogue.files)
        return source, (found.w, found.h) if isinstance(found, kit.Art) else None

    @staticmethod
    def draw(call):
        try:
            art = eval(call, dict(vars(kit)))
        except Exception as error:
            raise AssetError(f"cannot draw '{call}': {error!r}") from None
        if not isinstance(art, kit.Art):
            raise AssetError(f"'{call}' is a shape without a size; put it on a canvas()")
        return art

    def adopt(self, art, user):
        """Names a drawing after its content. Those of one folder share a sheet, as they are shown together."""
        folder = posixpath.join(posixpath.dirname(user), "drawn")
        large = art.w * art.h > LARGEST_FRAME
        suffix = ".jpg" if large and art.opaque else ".png"
        name = f"{folder}/{digest(art.document(), art.slice)[:12]}{suffix}"
        if name not in self.catalogue.frames and name not in self.catalogue.pictures:
            if large:
                kit.picture(name, art)
            else:
                kit.sheet(folder, prefix="").add(name, art)
        return name

    def font(self, name):
        name = kit.FONT_FILES.get(name, name)
        self.find("font", name, self.catalogue.fonts, self.catalogue.files)
        return name

    def armature(self, name, movement):
        movements = [each["name"] for each in self.find("armature", name, self.catalogue.armatures)["movements"]]
        if movement and movement not in movements:
            raise missing("movement", movement, movements)

    def particles(self, name):
        self.find("particles", name, self.catalogue.particles)
