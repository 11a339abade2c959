"""Draws pictures side by side with their names, to be judged by eye."""

import re
from concurrent.futures import ThreadPoolExecutor

from PIL import Image, ImageDraw

from kit.catalogue import AssetError
from kit.lettering import FACES

from .media import Raster

PAGE_WIDTH = 1600
LARGEST = (520, 300)
NARROWEST_CELL = 100
GAP = 8
CAPTION = 16


def draw_contact_sheet(catalogue, pattern, file):
    chosen = {name: art for sheet in catalogue.sheets.values() for name, art in sheet.frames.items()
              if re.search(pattern, name) or re.search(pattern, sheet.path)}
    chosen |= {name: art for name, art in catalogue.pictures.items() if re.search(pattern, name)}
    if not chosen:
        raise AssetError(f"no picture or sheet matches '{pattern}'")
    with ThreadPoolExecutor() as pool:
        images = list(pool.map(lambda art: Raster(art).image(), chosen.values()))

    cells, x, y, row = [], GAP, GAP, 0
    for name, image in zip(chosen, images):
        image.thumbnail(LARGEST)
        width = max(image.width, NARROWEST_CELL)
        if x + width > PAGE_WIDTH:
            x, y, row = GAP, y + row, 0
        cells.append((name.rsplit("/", 1)[-1].rsplit(".", 1)[0], image, x, y))
        x, row = x + width + GAP, max(row, image.height + CAPTION + GAP)

    page = Image.new("RGB", (PAGE_WIDTH, y + row), "#2c6a5e")
    pen = ImageDraw.Draw(page)
    for name, image, x, y in cells:
        page.paste(image, (x, y + CAPTION), image)
        pen.text((x, y), name, "#bfe8d8", FACES["sans"].at(11))
    page.save(file)
