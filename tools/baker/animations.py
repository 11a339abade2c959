"""Checks frame animations, particles and armatures, and gives their drawings names."""

from kit.catalogue import AssetError

from .references import missing

PROPERTIES = ["at", "offset", "scale", "rotation", "opacity", "visible", "image"]
EASES = ["linear", "sineIn", "sineOut", "sineInOut", "backIn", "backOut", "bounceOut", "elasticOut", "expoIn",
         "expoOut", "expoInOut"]


def compile_animations(file, source, references):
    animations = {}
    for name, (delay, frames) in source.items():
        try:
            animations[name] = {"delay": float(delay), "frames": [references.picture(f, file)[0] for f in frames]}
        except AssetError as error:
            raise AssetError(f"{name}: {error}") from None
    return {"animations": animations}


def compile_particles(file, source, references):
    return source | {"image": references.picture(source["image"], file)[0]}


def node_names(node):
    return [node.get("name", "")] + [name for child in node.get("children", []) for name in node_names(child)]


def compile_track(file, track, nodes, references):
    track = dict(track)
    node = track.pop("node")
    if node not in nodes:
        raise missing("node", node, nodes)
    for name, keys in track.items():
        if name not in PROPERTIES:
            raise missing("property", name, PROPERTIES)
        for key in keys:
            if len(key) > 2 and key[2] not in EASES:
                raise missing("ease", key[2], EASES)
    if "image" in track:
        track["image"] = [[time, references.picture(image, file)[0]] for time, image in track["image"]]
    return {"node": node} | track


def compile_armature(file, source, layouts, references):
    root = layouts.compile(source["root"], file)
    movements = []
    for movement in source["movements"]:
        tracks = []
        for track in movement["tracks"]:
            try:
                tracks.append(compile_track(file, track, node_names(root), references))
            except AssetError as error:
                raise AssetError(f"{movement['name']}/{track['node']}: {error}") from None
        movements.append(movement | {"tracks": tracks})
    return {"root": root, "movements": movements}
