"""Shapes are strings of SVG, with y downward. An Art is shapes on a canvas of a known size.

Gradients, filters and clips are named after their content, and a document gathers those that it mentions, so any
shape can be put into any drawing.
"""

import hashlib
import math
import re

from .palette import COLORS, TONES

_DEFINITIONS = {}
_MENTION = re.compile(r"url\(#(\w+)\)")


def _join(parts):
    return "".join(part if isinstance(part, str) else _join(part) for part in parts if part)


def element(tag, *children, **attributes):
    values = {name.replace("_", "-"): round(value, 3) if isinstance(value, float) else value
              for name, value in attributes.items() if value is not None}
    return f"<{tag}" + "".join(f' {name}="{value}"' for name, value in values.items()) + f">{_join(children)}</{tag}>"


def define(tag, *children, **attributes):
    """A gradient, pattern, filter, mask or clip, as the value of the attribute that uses it."""
    name = "d" + hashlib.sha256(element(tag, *children, **attributes).encode()).hexdigest()[:10]
    _DEFINITIONS[name] = element(tag, *children, id=name, **attributes)
    return f"url(#{name})"


class Art(str):
    """A drawing with a size in points. Used as a shape, it lies with its top left corner at the origin."""

    def __new__(cls, body, w, h, slice=None, opaque=False):
        art = super().__new__(cls, body)
        art.w, art.h, art.opaque = math.ceil(w), math.ceil(h), opaque
        art.slice = (slice,) * 4 if isinstance(slice, (int, float)) else slice
        return art

    def at(self, x, y, size=None, scale=1, rotate=0, opacity=None, flip=False):
        """The drawing centred on a point; `size` is the length of its longer side."""
        scale = size / max(self.w, self.h) if size else scale
        across, down = scale if isinstance(scale, tuple) else (scale, scale)
        return group(group(self, x=-self.w / 2, y=-self.h / 2), x=x, y=y, rotate=rotate, opacity=opacity,
                     scale=(-across if flip else across, down))

    def fit(self, w, h=None):
        """The drawing, undistorted, on a canvas of another size."""
        h = h or w
        return canvas(w, h, self.at(w / 2, h / 2, scale=min(w / self.w, h / self.h)))

    def over(self, *parts):
        """The drawing with more shapes on top."""
        return Art(self + _join(parts), self.w, self.h, self.slice, self.opaque)

    def holding(self, art, size=None, dy=0):
        """The drawing with another in its middle, such as a button with its word."""
        return self.over(art.at(self.w / 2, self.h / 2 + dy, size))

    def grey(self):
        desaturate = define("filter", element("feColorMatrix", type="saturate", values=0))
        return Art(group(self, filter=desaturate), self.w, self.h, self.slice)

    def document(self):
        names = list(dict.fromkeys(_MENTION.findall(self)))
        for name in names:  # The list grows: a definition may mention others.
            names += [each for each in dict.fromkeys(_MENTION.findall(_DEFINITIONS[name])) if each not in names]
        return element("svg", element("defs", [_DEFINITIONS[name] for name in names]), self, width=self.w,
                       height=self.h, viewBox=f"0 0 {self.w} {self.h}", xmlns="http://www.w3.org/2000/svg",
                       stroke_linejoin="round", stroke_linecap="round")


def canvas(w, h, *parts, slice=None, opaque=False):
    """`slice` is the border that keeps its size when the picture is stretched: n or (left, top, right, bottom)."""
    return Art(_join(parts), w, h, slice, opaque)


def _stops(colors):
    stops = [each if isinstance(each, tuple) else (i / (len(colors) - 1), each) for i, each in enumerate(colors)]
    return [element("stop", offset=offset, stop_color=COLORS.get(color, color)) for offset, color in stops]


def linear(*colors, angle=90):
    """Evenly spaced colours, or (offset, colour) pairs. 90 degrees runs downward and 0 to the right."""
    dx, dy = math.cos(math.radians(angle)) / 2, math.sin(math.radians(angle)) / 2
    return define("linearGradient", _stops(colors), x1=0.5 - dx, y1=0.5 - dy, x2=0.5 + dx, y2=0.5 + dy)


def radial(*colors, x=0.5, y=0.5, r=0.5):
    return define("radialGradient", _stops(colors), cx=x, cy=y, r=r)


def paint(name):
    """The gradient of a tone, a named colour, or any SVG paint as it stands."""
    return linear(*TONES[name][:2]) if name in TONES else COLORS.get(name, name or "none")


def _shape(tag, fill, stroke, sw, attributes, **geometry):
    """A shape filled with a tone is outlined in that tone's edge, unless a stroke is given or `sw` is 0."""
    stroke = stroke or (TONES[fill].edge if fill in TONES else None)
    outline = {"stroke": paint(stroke), "stroke_width": sw} if stroke and sw else {}
    return element(tag, fill=paint(fill), **geometry, **outline, **attributes)


def rect(x, y, w, h, fill, r=0, stroke=None, sw=2, **attributes):
    return _shape("rect", fill, stroke, sw, attributes, x=x, y=y, width=w, height=h, rx=min(r, w / 2, h / 2))


def circle(x, y, r, fill, stroke=None, sw=2, **attributes):
    return _shape("circle", fill, stroke, sw, attributes, cx=x, cy=y, r=r)


def ellipse(x, y, rx, ry, fill, stroke=None, sw=2, rotate=0, **attributes):
    turn = f"rotate({rotate} {x} {y})" if rotate else None
    return _shape("ellipse", fill, stroke, sw, attributes, cx=x, cy=y, rx=rx, ry=ry, transform=turn)


def path(d, fill, stroke=None, sw=2, **attributes):
    return _shape("path", fill, stroke, sw, attributes, d=d)


def line(d, color, sw=2, **attributes):
    """An open path in a flat colour."""
    return element("path", d=d, fill="none", stroke=COLORS.get(color, color), stroke_width=sw, **attributes)


def polygon(points, fill, stroke=None, sw=2, **attributes):
    return path("M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z", fill, stroke, sw, **attributes)


def polar(x, y, r, degrees):
    """The point at a distance from (x, y), clockwise from straight up."""
    return x + r * math.sin(math.radians(degrees)), y - r * math.cos(math.radians(degrees))


def star(x, y, r, fill, stroke=None, sw=2, points=5, inner=0.5, **attributes):
    corners = [polar(x, y, r * (inner if i % 2 else 1), i * 180 / points) for i in range(2 * points)]
    return polygon(corners, fill, stroke, sw, **attributes)


def group(*parts, x=0, y=0, scale=1, rotate=0, **attributes):
    """Scales and turns the parts about the origin, then moves them."""
    across, down = scale if isinstance(scale, tuple) else (scale, scale)
    moved = (x, y, rotate, across, down) != (0, 0, 0, 1, 1)
    transform = f"translate({x:.2f} {y:.2f}) rotate({rotate:.2f}) scale({across:.4f} {down:.4f})" if moved else None
    return element("g", parts, transform=transform, **attributes)


def mirrored(x, *parts):
    """The parts and their reflection in the upright line at x."""
    return _join(parts) + group(parts, x=2 * x, scale=(-1, 1))


def clip(shape, *parts):
    return group(parts, clip_path=define("clipPath", shape))


def _filtered(parts, *steps):
    return group(parts, filter=define("filter", steps, x="-40%", y="-40%", width="180%", height="180%",
                                      color_interpolation_filters="sRGB"))


def blur(radius, *parts):
    return _filtered(parts, element("feGaussianBlur", stdDeviation=radius))


def shadow(*parts, dy=3, radius=2.5, color="#00000066"):
    # Built by hand, because librsvg 2.54 drops whatever uses feDropShadow.
    return _filtered(parts,
                     element("feGaussianBlur", stdDeviation=radius, **{"in": "SourceAlpha"}),
                     element("feOffset", dy=dy, result="shape"),
                     element("feFlood", flood_color=COLORS.get(color, color)),
                     element("feComposite", in2="shape", operator="in"),
                     element("feMerge", element("feMergeNode"), element("feMergeNode", **{"in": "SourceGraphic"})))


def glow(*parts, radius=6, color="#ffe08a"):
    return shadow(parts, dy=0, radius=radius, color=color)


def gloss(x, y, w, h, r=999, strength=0.55):
    """The highlight on the upper half of something polished."""
    return rect(x, y, w, h, linear("#ffffff", "#ffffff22"), r, opacity=strength)
