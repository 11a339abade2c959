"""Reports every include that leads into a room which the including room does not use."""

import os
import re
import sys

INCLUDE = re.compile(r'^#include "([^"]+)"', re.MULTILINE)
INCLUDE_ROOTS = ("src", ".", "tests")


def read_rooms(path):
    uses, room_of = {}, {}
    with open(path, encoding="utf-8") as table:
        for line in table:
            room, used, files = line.rstrip("\n").split("|")
            uses[room] = used.split(";")
            room_of.update((os.path.relpath(os.path.realpath(file)), room) for file in files.split(";") if file)
    return uses, room_of


def reachable(room, uses):
    return {room}.union(*(reachable(used, uses) for used in uses.get(room, ())))


def wrong_includes(uses, room_of):
    allowed = {room: reachable(room, uses) for room in uses}
    for file, room in room_of.items():
        with open(file, encoding="utf-8") as source:
            headers = INCLUDE.findall(source.read())
        for header in headers:
            for root in INCLUDE_ROOTS:
                target = room_of.get(os.path.normpath(os.path.join(root, header)))
                if target and target not in allowed[room]:
                    yield f'{file}: error: room {room} may not include "{header}" of room {target}'


if __name__ == "__main__":
    sys.exit("\n".join(wrong_includes(*read_rooms(sys.argv[1]))) or 0)
