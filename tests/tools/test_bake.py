"""Runs the real bake over a small tree of sources."""

import json
import os
import plistlib
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

BAKE = Path(__file__).resolve().parents[2] / "tools" / "bake"
ART = """from kit import *
frames = sheet("ui/Sheet")
frames["red"] = canvas(40, 20, rect(0, 0, 40, 20, "#ff0000"), slice=4)
frames["blue"] = canvas(10, 30, rect(0, 0, 10, 30, "#0000ff"))
"""


class BakeTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = Path(folder.name)
        self.out = self.root / "out"
        self.write("art/ui.py", ART)

    def write(self, name, content):
        file = self.root / "assets" / name
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(content if isinstance(content, str) else json.dumps(content))
        return file

    def bake(self, status=0):
        result = subprocess.run([sys.executable, BAKE, self.out, "--assets", self.root / "assets"], text=True,
                                capture_output=True, env=os.environ | {"XDG_CACHE_HOME": str(self.root / "cache")})
        self.assertEqual(result.returncode, status, result.stderr)
        return result.stderr

    def stamps(self):
        return {file.relative_to(self.out).as_posix(): file.stat().st_mtime_ns
                for file in self.out.rglob("[!.]*") if file.is_file()}

    def test_a_sheet_holds_the_frames_of_every_module_where_its_list_says(self):
        self.write("art/more.py", "from kit import *\nsheet('ui/Sheet')['green'] = box(8, 8, '#00ff00', 0)")
        self.bake()
        frames = plistlib.loads((self.out / "ui/Sheet.plist").read_bytes())["frames"]
        with Image.open(self.out / "ui/Sheet.png") as page:
            for name, color in dict(red=(255, 0, 0), green=(0, 255, 0), blue=(0, 0, 255)).items():
                x, y, w, h = frames[f"ui/{name}.png"]["rect"]
                with_extruded_edge = page.crop((x - 1, y - 1, x + w + 1, y + h + 1))
                self.assertEqual(set(with_extruded_edge.getdata()), {(*color, 255)})
        self.assertEqual(frames["ui/red.png"]["slice"], [4, 4, 4, 4])
        self.assertEqual(json.loads((self.out / "frames.json").read_text()), dict.fromkeys(frames, "ui/Sheet"))

    def test_only_what_changed_is_written_and_what_is_no_longer_declared_goes(self):
        beep = self.write("sound/beep.py", "from kit import *\nsound('beep.mp3', bell('A5', 0.1))")
        self.write("data/a.txt", "a")
        self.bake()
        before = self.stamps()
        self.bake()
        self.assertEqual(self.stamps(), before)

        (self.out / "a.txt").unlink()
        self.bake()
        self.write("art/ui.py", ART.replace("#0000ff", "#0000fe"))
        beep.unlink()
        self.bake()
        after = self.stamps()
        self.assertEqual({name for name in before if after.get(name) != before[name]},
                         {"a.txt", "ui/Sheet.png", "beep.mp3"})
        self.assertEqual(set(before) - set(after), {"beep.mp3"})

    def test_a_twin_resolves_to_plain_nodes(self):
        self.write("styles/a.json", {"cell": {"$label": "none", "image": "ui/red.png",
                                              "children": [{"text": "$label", "at": ["50%", "100%-5"]}]}})
        self.write("layouts/_Base.layout", {"$count": 1, "size": [200, 100], "children": [
            {"style": "cell", "name": "cell$i", "$label": "${i*10}", "repeat": "$count", "columns": 2,
             "at": ["10%", 80], "step": [50, -30]}]})
        self.write("layouts/Twin.layout",
                   {"include": "_Base.layout", "$count": 3, "swap": {"ui/red.png": "ui/blue.png"},
                                           "set": {"cell2": None, "cell3": {"$label": "last"}}})
        self.bake()

        def cell(name, at, text):
            return {"type": "image", "name": name, "image": "ui/blue.png", "at": at,
                    "children": [{"type": "text", "text": text, "at": [5, 25]}]}

        self.assertEqual(json.loads((self.out / "Twin.layout").read_text()),
                         {"size": [200, 100],
                          "children": [cell("cell1", [20, 80], "10"), cell("cell3", [20, 50], "last")]})
        self.assertFalse((self.out / "_Base.layout").exists())

    def test_every_faulty_layout_is_reported_with_its_node_until_it_is_mended(self):
        cases = [({"image": "ui/gone.png"}, "no picture 'ui/gone.png'"),
                 ({"text": "a", "font": "gone.fnt"}, "no font 'gone.fnt'"),
                 ({"style": "gone"}, "no style 'gone'"),
                 ({"type": "armature", "file": "gone.json"}, "no armature 'gone.json'"),
                 ({"text": "$gone"}, "no parameter 'gone'"),
                 ({"set": {"gone": {}}}, "no node 'gone' to set"),
                 ({"fontsize": 3}, "no key 'fontsize'"),
                 ({"style": "loop"}, "a style or include contains itself")]
        self.write("styles/a.json", {"loop": {"style": "loop"}})
        for number, (node, _) in enumerate(cases):
            self.write(f"layouts/{number}.layout", {"name": "main", "children": [{"name": "bad"} | node]})
        self.bake(status=1)
        errors = self.bake(status=1)
        for number, (_, message) in enumerate(cases):
            self.assertIn(f"{number}.layout: main/bad: {message}", errors)

    def test_faulty_declarations_are_named(self):
        for code, message in [
            ("sheet('ui/Other')['red'] = box(9, 9, 'red')",
             "'ui/red.png' is declared twice: in art.bad:2 and in art.ui:3"),
            ("animations('a.plist', {'swim': (0.1, ['gone.png'])})", "a.plist: swim: no picture 'gone.png'"),
            ("armature('a.json', [bone('arm')], movement('go', 1, leg={}))", "a.json: go/leg: no node 'leg'"),
            ("picture('a.png', canvas(9, 9, '<broken'))", "a.png: rsvg-convert"),
        ]:
            with self.subTest(code):
                self.write("art/bad.py", "from kit import *\n" + code)
                self.assertIn(message, self.bake(status=1))


if __name__ == "__main__":
    unittest.main()
