"""Everything that the asset modules have declared, by the name under which the client asks for it."""


class AssetError(Exception):
    """A fault in the sources, worded for their author."""


class Catalogue:
    def __init__(self):
        self.sheets = {}
        self.frames = {}
        self.pictures = {}
        self.layouts = {}
        self.animations = {}
        self.particles = {}
        self.armatures = {}
        self.sounds = {}
        self.fonts = {}
        self.files = {}
        self.origins = {}

    def add(self, table, name, value, origin):
        """Frames and files share one name space, since the engine looks a picture up among both."""
        if name in self.origins:
            raise AssetError(f"'{name}' is declared twice: in {self.origins[name]} and in {origin}")
        self.origins[name] = origin
        table[name] = value


CATALOGUE = Catalogue()
