"""Compiles layout sources into the plain node trees that the engine loads.

Styles, includes, parameters, repeats, overrides and percentages all end here; docs/assets.md describes them.
"""

import json
import re
from dataclasses import dataclass, field, replace

from kit import COLORS, SCREEN, Art
from kit.catalogue import AssetError

from .references import missing

TYPES = """node panel image sprite button text bmfont atlas textfield editbox checkbox slider bar scroll list page
    armature particles""".split()
PICTURE_KEYS = ["image", "pressed", "disabled", "mark", "bar", "thumb"]
COLOR_KEYS = ["color", "fill", "textColor", "placeholderColor"]
NUMBER_KEYS = ["tag", "z", "rotation", "opacity", "fontSize", "maxLength", "percent", "gap", "lineSpacing", "scale"]
KEYS = PICTURE_KEYS + COLOR_KEYS + NUMBER_KEYS + """type name at size anchor visible grey children touch swallow
    enabled clip flipX additive text font outline align valign maxWidth cell first placeholder password multiline
    selected direction inner bounce file play""".split()
REPEAT_KEYS = ["repeat", "from", "step", "columns"]
ANCHORS = {"center": [0.5, 0.5], "left": [0, 0.5], "right": [1, 0.5], "top": [0.5, 1], "bottom": [0.5, 0],
           "topLeft": [0, 1], "topRight": [1, 1], "bottomLeft": [0, 0], "bottomRight": [1, 0]}
PARAMETER = re.compile(r"\$([A-Za-z]+)|\$\{([^}]*)\}")
DEEPEST = 40


class NodeError(AssetError):
    """A fault whose message already names its node."""


@dataclass
class Override:
    path: tuple
    changes: dict  # None removes the node.
    used: bool = False


@dataclass(frozen=True)
class Context:
    """What a node takes from its ancestors."""
    file: str
    size: tuple = SCREEN
    path: tuple = ()
    depth: int = 0
    parameters: dict = field(default_factory=dict)
    swaps: dict = field(default_factory=dict)
    overrides: tuple = ()


def read_json(file):
    try:
        return json.loads(file.read_text(encoding="utf-8"))
    except ValueError as error:
        raise AssetError(f"{file.name}: {error}") from None


def merge(base, node):
    """The node's keys over the base's; children, overrides and swaps add up."""
    merged = base | node
    if "children" in base and node.get("children"):
        merged["children"] = base["children"] + node["children"]
    if "swap" in base and "swap" in node:
        merged["swap"] = base["swap"] | node["swap"]
    if "set" in base and "set" in node:
        merged["set"] = base["set"] | {name: changes and merge(base["set"].get(name) or {}, changes)
                                       for name, changes in node["set"].items()}
    return merged


def calculate(value, whole=0, parameters=None):
    """A number, or arithmetic in which a percentage is a share of the whole."""
    if not isinstance(value, str):
        return value
    try:
        result = eval(re.sub(r"([\d.]+)%(?!\s*\w)", rf"(\1*{whole}/100)", value), {"__builtins__": {}}, parameters)
    except Exception:
        raise AssetError(f"cannot calculate '{value}'") from None
    if isinstance(result, float):
        return int(result) if result.is_integer() else round(result, 3)
    return result


def calculate_pair(value, whole):
    pair = value if isinstance(value, (list, tuple)) else [value, value]
    if len(pair) != 2:
        raise AssetError(f"{value} is not a pair")
    return [calculate(each, extent) for each, extent in zip(pair, whole)]


def substitute(value, parameters):
    """Fills in $name and ${arithmetic}. A text that is nothing else takes the parameter's own type."""
    def look_up(match):
        if match[2]:
            return calculate(match[2], parameters=parameters)
        if match[1] not in parameters:
            raise missing("parameter", match[1], parameters)
        return parameters[match[1]]

    if isinstance(value, (list, tuple)):
        return [substitute(each, parameters) for each in value]
    if not isinstance(value, str) or isinstance(value, Art):
        return value
    whole = PARAMETER.fullmatch(value)
    return look_up(whole) if whole else PARAMETER.sub(lambda match: str(look_up(match)), value)


def bind(node, outer):
    """The parameters in force at a node. A value means what it does outside the node, so "$a": "$a" passes one on."""
    own = {}
    for key, value in node.items():
        if key.startswith("$"):
            own[key[1:]] = substitute(value, own | outer)
    return outer | own


def color(value):
    value = COLORS.get(value, value)
    if not re.fullmatch(r"#([0-9a-fA-F]{2}){3,4}", str(value)):
        raise missing("colour", value, COLORS)
    return value


def copies(node, parameters):
    """Each copy that a repeat asks for, with its parameters and its offset from the first."""
    rule = {key: substitute(node[key], parameters) for key in REPEAT_KEYS if key in node}
    template = {key: value for key, value in node.items() if key not in rule}
    items = rule["repeat"] if isinstance(rule["repeat"], list) else [{}] * rule["repeat"]
    step, columns = rule.get("step", [0, 0]), rule.get("columns")
    for index, item in enumerate(items):
        column, row = (index % columns, index // columns) if columns else (index, index)
        counters = {"i": index + rule.get("from", 1), "item": item}
        yield merge(template, item) if isinstance(item, dict) else template, counters, (step, column, row)


class LayoutCompiler:
    def __init__(self, assets, references):
        self.folder = assets / "layouts"
        self.references = references
        self.styles = {}
        for file in sorted((assets / "styles").glob("*.json")):
            for name, style in read_json(file).items():
                if name in self.styles:
                    raise AssetError(f"styles/{file.name}: another file has a style '{name}' too")
                self.styles[name] = style

    def compile_file(self, name):
        return self.compile(read_json(self.folder / name), name)

    def compile(self, root, file):
        nodes = self.expand(root, Context(file))
        if len(nodes) != 1:
            raise AssetError("the root must be exactly one node")
        return nodes[0]

    def expand(self, source, context, place=None):
        """The nodes that one source node stands for: none, one, or many."""
        if not isinstance(source, dict):
            raise AssetError(f"{source!r} is not a node")
        try:
            if "repeat" not in source:
                return self.expand_one(source, context, place)
            return [node for copy, counters, place in copies(source, context.parameters)
                    for node in self.expand(copy, replace(context, parameters=context.parameters | counters), place)]
        except NodeError:
            raise
        except (AssetError, TypeError, ValueError, AttributeError) as error:
            label = source.get("name") or f"({source.get('style') or source.get('type', 'node')})"
            raise NodeError(f"{'/'.join(context.path + (str(label),))}: {error}") from None

    def inherit(self, node, context, depth=0):
        """The node merged over its included layout and its styles, in that order."""
        if max(depth, context.depth) > DEEPEST:
            raise AssetError("a style or include contains itself")
        context = replace(context, swaps=node.get("swap", {}) | context.swaps)
        own = {key: value for key, value in node.items() if key not in ("style", "include")}
        parameters = context.parameters | {key[1:]: value for key, value in own.items() if key.startswith("$")
                                           and "$" not in str(value)}
        base = {}
        if "include" in node:
            file = self.folder / substitute(node["include"], parameters)
            if not file.is_file():
                raise AssetError(f"no layout '{node['include']}' to include")
            base = self.inherit(read_json(file), context, depth + 1)
        for name in substitute(node.get("style", ""), parameters).split():
            swapped = context.swaps.get(name, name)
            if swapped not in self.styles:
                raise missing("style", swapped, self.styles)
            # The replacement may well be built on the style that it replaces.
            inner = replace(context, swaps=context.swaps | {name: name})
            base = merge(base, self.inherit(self.styles[swapped], inner, depth + 1))
        return merge(base, own)

    def override(self, source, context):
        """The inherited node after the "set" entries of its ancestors; None when one removes it."""
        node = self.inherit(source, context)
        path = context.path + (str(substitute(node.get("name", ""), bind(node, context.parameters))),)
        for override in context.overrides:
            if path[-len(override.path):] == override.path:
                override.used = True
                if override.changes is None:
                    return None
                source = merge(source, override.changes)
                node = self.inherit(source, context)
        return node

    def expand_one(self, source, context, place):
        node = self.override(source, context)
        if node is None:
            return []
        parameters = bind(node, context.parameters)
        children, swaps = node.pop("children", None) or [], node.pop("swap", {}) | context.swaps
        overrides = tuple(Override(tuple(name.split("/")), changes) for name, changes in node.pop("set", {}).items())
        if not substitute(node.pop("if", True), parameters) or substitute(node.pop("unless", False), parameters):
            return []
        node = {key: substitute(value, parameters) for key, value in node.items() if not key.startswith("$")}
        node = {key: value for key, value in node.items() if value is not None}

        natural_size = self.resolve_names(node, context.file, swaps)
        self.resolve_numbers(node, context.size, place)
        inner = replace(context, size=node.get("inner") or node.get("size") or natural_size or context.size,
                        path=context.path + ((node["name"],) if node.get("name") else ()), depth=context.depth + 1,
                        parameters=parameters, swaps=swaps, overrides=overrides + context.overrides)
        if children := [each for child in children for each in self.expand(child, inner)]:
            node["children"] = children
        for override in overrides:
            if not override.used:
                raise AssetError(f"no node '{'/'.join(override.path)}' to set")
        return [node]

    def resolve_names(self, node, file, swaps):
        """Checks every name in the node, and returns the size of its picture."""
        for key in node:
            if key not in KEYS:
                raise missing("key", key, KEYS)
        if "type" not in node and ("image" in node or "text" in node):
            node["type"] = "image" if "image" in node else "text"
        if node.get("type", "node") not in TYPES:
            raise missing("type", node["type"], TYPES)
        sizes = {}
        for key in PICTURE_KEYS:
            if key in node:
                node[key], sizes[key] = self.references.picture(swaps.get(node[key], node[key]), file)
        node.update({key: color(swaps.get(node[key], node[key])) for key in COLOR_KEYS if key in node})
        node.update({key: str(node[key]) for key in ("name", "text") if key in node})
        if "outline" in node:
            node["outline"] = [color(node["outline"][0]), node["outline"][1]]
        if "font" in node:
            node["font"] = self.references.font(node["font"])
        if node.get("type") == "armature":
            self.references.armature(node.get("file"), node.get("play"))
        if node.get("type") == "particles":
            self.references.particles(node.get("file"))
        return sizes.get("image")

    @staticmethod
    def resolve_numbers(node, parent_size, place):
        node.update({key: calculate(node[key]) for key in NUMBER_KEYS if key in node})
        node.update({key: calculate_pair(node[key], parent_size) for key in ("at", "size") if key in node})
        if "inner" in node:
            node["inner"] = calculate_pair(node["inner"], node.get("size", parent_size))
        if "maxWidth" in node:
            node["maxWidth"] = calculate(node["maxWidth"], parent_size[0])
        if isinstance(node.get("anchor"), str):
            if node["anchor"] not in ANCHORS:
                raise missing("anchor", node["anchor"], ANCHORS)
            node["anchor"] = ANCHORS[node["anchor"]]
        if place:
            step, column, row = place
            (x, y), (dx, dy) = node.get("at", [0, 0]), calculate_pair(step, parent_size)
            node["at"] = [x + dx * column, y + dy * row]
