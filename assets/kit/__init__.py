"""The art and sound kit. An asset module begins with `from kit import *`; docs/assets.md is the reference."""

from .backgrounds import *
from .declare import *
from .frames import *
from .icons import *
from .lettering import *
from .ornaments import *
from .palette import *
from .pieces import *
from .portraits import *
from .svg import *
from .synth import *
from .treasures import *
