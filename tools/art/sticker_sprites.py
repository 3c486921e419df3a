"""The sticker books' pictures: one sticker per item of the collectibles table (a die-cut sticker
with a white edge), the book's cover, page and places, the silhouette edge, the new banner, the
reward chest open and closed, the completed mark and the page arrows. make_sprites.py writes them
to data/Sprites/Pictures/Stickers and names them in data/Sprites/Stickers.json."""
import json
import os

import make_sprites as m
from make_sprites import Svg, circle, ellipse, path, poly, rect


def edge(s, draw):
    # The white die-cut edge: the drawing once thick in white, then itself.
    s.add('<g transform="translate(0 0)">')
    draw(s, "#FFFFFF", "#FFFFFF", 22)
    s.add("</g>")
    draw(s, None, "#3A2A1A", 5)


def shape(kind, colour):
    light, base, dark = colour

    def draw(s, fill, stroke, sw):
        f = fill or base
        k = dict(fill=f, stroke=stroke, sw=sw)
        if kind == "acorn":
            ellipse(s, 100, 120, 44, 52, **k)
            path(s, "M52 96 Q100 40 148 96 Z", **dict(k, fill=fill or dark))
            path(s, "M100 52 V30", **dict(k, fill="none"))
        elif kind == "sprig":
            path(s, "M100 180 V90", **dict(k, fill="none"))
            circle(s, 100, 78, 34, **k)
            for x in (70, 100, 130):
                path(s, "M%d 60 L%d 24" % (x, x + (x - 100) // 3), **dict(k, fill="none"))
        elif kind == "kettle":
            ellipse(s, 100, 118, 62, 50, **k)
            path(s, "M150 110 L182 80", **dict(k, fill="none"))
            path(s, "M66 72 Q100 20 134 72", **dict(k, fill="none"))
        elif kind == "boot":
            path(s, "M70 30 H120 V120 H170 Q180 170 150 176 H62 Z", **k)
        elif kind == "bug":
            ellipse(s, 100, 116, 46, 58, **k)
            circle(s, 100, 52, 22, **dict(k, fill=fill or dark))
            if not fill:
                circle(s, 100, 130, 22, fill=light, opacity=0.8)
        elif kind == "spool":
            rect(s, 62, 30, 76, 24, 8, **dict(k, fill=fill or dark))
            rect(s, 74, 52, 52, 96, 6, **k)
            rect(s, 62, 146, 76, 24, 8, **dict(k, fill=fill or dark))
        elif kind == "key":
            circle(s, 70, 70, 36, **k)
            rect(s, 92, 92, 86, 22, 8, **k)
            rect(s, 150, 112, 16, 30, 4, **k)
        elif kind == "pebbles":
            for cx, cy, r in [(70, 140, 36), (130, 140, 36), (100, 86, 34)]:
                circle(s, cx, cy, r, **k)
        elif kind == "quill":
            path(s, "M150 24 Q60 60 52 176 Q120 130 150 24 Z", **k)
        elif kind == "shell":
            path(s, "M100 30 L170 150 Q100 190 30 150 Z", **k)
            if not fill:
                for x in (70, 100, 130):
                    path(s, "M100 40 L%d 162" % x, stroke=dark, sw=4)
        elif kind == "boat":
            path(s, "M30 120 H170 L146 168 H54 Z", **k)
            path(s, "M100 120 V30 L150 100 H100", **dict(k, fill=fill or light))
        elif kind == "ribbon":
            path(s, "M40 60 Q100 20 160 60 Q100 100 40 140 Q100 180 160 140", **dict(k, fill="none", sw=max(sw, 26) if fill else 20))
        elif kind == "coin":
            circle(s, 100, 100, 72, **k)
            if not fill:
                poly(s, m.star_points(100, 100, 44, 18), fill=light)
        elif kind == "tower":
            poly(s, [(76, 176), (86, 60), (114, 60), (124, 176)], **k)
            rect(s, 78, 30, 44, 34, 6, **dict(k, fill=fill or "#FFE27A"))
        elif kind == "lantern":
            rect(s, 62, 56, 76, 110, 14, **k)
            path(s, "M78 56 Q100 20 122 56", **dict(k, fill="none"))
            if not fill:
                circle(s, 100, 112, 22, fill="#FFF1A0")
        elif kind == "drop":
            path(s, "M100 24 Q160 110 140 140 Q100 196 60 140 Q40 110 100 24 Z", **k)
        elif kind == "feather":
            path(s, "M60 176 Q40 60 150 24 Q160 130 60 176 Z", **k)
        elif kind == "knot":
            circle(s, 100, 100, 56, **dict(k, fill="none", sw=max(sw, 30) if fill else 20))
        elif kind in ("jar", "tin", "churn"):
            w = {"jar": 50, "tin": 60, "churn": 42}[kind]
            rect(s, 100 - w, 56, 2 * w, 118, 18, **k)
            rect(s, 100 - w - 8, 34, 2 * w + 16, 28, 8, **dict(k, fill=fill or dark))
        elif kind == "pot":
            ellipse(s, 100, 118, 66, 56, **k)
            rect(s, 62, 46, 76, 24, 8, **dict(k, fill=fill or dark))
        elif kind == "bread":
            path(s, "M30 150 V100 Q30 40 100 40 Q170 40 170 100 V150 Z", **k)
        elif kind == "basket":
            path(s, "M30 96 H170 L150 170 H50 Z", **k)
            path(s, "M50 96 Q100 20 150 96", **dict(k, fill="none"))
            if not fill:
                for x in (76, 100, 124):
                    circle(s, x, 88, 14, fill="#C02848")
        elif kind == "cup":
            path(s, "M44 70 H146 L134 160 H56 Z", **k)
            path(s, "M146 86 Q182 96 142 134", **dict(k, fill="none"))
        elif kind == "wedge":
            poly(s, [(30, 160), (170, 160), (170, 60)], **k)
            if not fill:
                circle(s, 130, 130, 10, fill=dark)
                circle(s, 150, 100, 7, fill=dark)
        elif kind == "pie":
            poly(s, [(100, 40), (176, 160), (24, 160)], **k)
            if not fill:
                path(s, "M36 150 H164", stroke=dark, sw=10)
        elif kind == "mushroom":
            path(s, "M30 110 Q30 40 100 40 Q170 40 170 110 Z", **k)
            rect(s, 80, 104, 40, 64, 12, **dict(k, fill=fill or "#FFF4E0"))
            if not fill:
                circle(s, 80, 76, 12, fill="#FFFFFF")
                circle(s, 124, 70, 10, fill="#FFFFFF")
        elif kind == "crate":
            rect(s, 36, 60, 128, 110, 10, **k)
            if not fill:
                path(s, "M36 60 L164 170 M164 60 L36 170", stroke=dark, sw=6)
                circle(s, 80, 46, 18, fill="#E03030")
                circle(s, 118, 46, 18, fill="#E03030")
        else:  # twist
            ellipse(s, 100, 100, 50, 34, **k)
            poly(s, [(52, 100), (20, 70), (20, 130)], **k)
            poly(s, [(148, 100), (180, 70), (180, 130)], **k)
        if not fill:
            m.gloss(s, 74, 60, 18, 9, 0.45)

    return draw


KINDS = {
    "acorn_cap": ("acorn", "Yellow"), "thistle_sprig": ("sprig", "Purple"), "brass_kettle": ("kettle", "Yellow"),
    "mossy_boot": ("boot", "Green"), "lantern_bug": ("bug", "Red"), "spool_of_thread": ("spool", "Blue"),
    "copper_key": ("key", "Red"), "pebble_pile": ("pebbles", "White"), "feather_quill": ("quill", "Blue"),
    "tide_shell": ("shell", "Red"), "driftwood_boat": ("boat", "Yellow"), "kelp_ribbon": ("ribbon", "Green"),
    "sand_dollar": ("coin", "Yellow"), "lighthouse": ("tower", "Red"), "crab_lantern": ("lantern", "Red"),
    "pearl_drop": ("drop", "White"), "gull_feather": ("feather", "White"), "rope_knot": ("knot", "Yellow"),
    "salt_jar": ("jar", "Blue"), "honey_pot": ("pot", "Yellow"), "bread_loaf": ("bread", "Yellow"),
    "berry_basket": ("basket", "Yellow"), "tea_cup": ("cup", "Blue"), "cheese_wedge": ("wedge", "Yellow"),
    "jam_jar": ("jar", "Red"), "pie_slice": ("pie", "Yellow"), "spice_tin": ("tin", "Red"),
    "mushroom_cap": ("mushroom", "Red"), "butter_churn": ("churn", "Yellow"), "apple_crate": ("crate", "Yellow"),
    "toffee_twist": ("twist", "Purple"),
}


def sticker(item):
    name = item.split("_", 2)[2]
    kind, colour = KINDS.get(name, ("twist", "Gem"))
    s = Svg(200, 200)
    edge(s, shape(kind, m.COLOURS[colour]))
    return s


def plate(w, h, r, top, bottom, stroke, sw=6):
    s = Svg(w, h)
    rect(s, sw / 2, sw / 2, w - sw, h - sw, r, fill=s.linear([(0, top), (1, bottom)]), stroke=stroke, sw=sw)
    return s


def cover():
    # Drawn light so that the collection's colour tints it.
    s = Svg(240, 300)
    rect(s, 6, 6, 228, 288, 22, fill=s.linear([(0, "#FFFFFF"), (1, "#D8D8D8")]), stroke="#6A6A6A", sw=8)
    rect(s, 6, 6, 36, 288, 14, fill="#000000", opacity=0.18)
    rect(s, 70, 70, 130, 130, 18, fill="#FFFFFF", opacity=0.55, stroke="#8A8A8A", sw=5)
    poly(s, m.star_points(135, 135, 44, 19), fill="#FFFFFF", stroke="#8A8A8A", sw=5)
    return s


def book_page():
    s = Svg(900, 1100)
    rect(s, 8, 8, 884, 1084, 40, fill=s.linear([(0, "#FFF8E6"), (1, "#F0E0BC")]), stroke="#8A6A3A", sw=10)
    path(s, "M450 30 V1070", stroke="#C8A878", sw=6)
    return s


def place():
    s = Svg(200, 200)
    rect(s, 8, 8, 184, 184, 30, fill="#E8D8B4", stroke="#C0A272", sw=6, opacity=0.9)
    return s


def new_banner():
    s = Svg(160, 56)
    path(s, "M4 6 H156 L140 28 L156 50 H4 L20 28 Z", fill=s.linear([(0, "#FF7A9A"), (1, "#D4305A")]), stroke="#7A1030", sw=4)
    return s


def chest(opened):
    s = Svg(160, 140)
    rect(s, 14, 60, 132, 72, 10, fill=s.linear([(0, "#C8894A"), (1, "#7A4A22")]), stroke="#3A200A", sw=6)
    if opened:
        path(s, "M14 60 L30 10 H130 L146 60 Z", fill="#9A6A3A", stroke="#3A200A", sw=6)
        ellipse(s, 80, 62, 52, 12, fill="#FFE27A")
        poly(s, m.star_points(80, 40, 20, 9), fill="#FFF6C0", stroke="#C08A00", sw=3)
    else:
        path(s, "M14 62 Q80 10 146 62 Z", fill="#9A6A3A", stroke="#3A200A", sw=6)
        rect(s, 70, 70, 20, 26, 4, fill="#FFD24A", stroke="#7A5200", sw=4)
    return s


def arrow(right):
    s = Svg(120, 120)
    circle(s, 60, 60, 54, fill=s.radial([(0, "#8FE36A"), (1, "#2E8A2A")]), stroke="#FFFFFF", sw=6)
    pts = [(44, 30), (84, 60), (44, 90)] if right else [(76, 30), (36, 60), (76, 90)]
    poly(s, pts, fill="#FFFFFF")
    return s


def progress_back():
    s = Svg(120, 40)
    rect(s, 2, 2, 116, 36, 17, fill="#4A3A2A", stroke="#2A1A0A", sw=4)
    return s


def avatar(fur, belly, ears):
    # A round portrait of a dwimble: its head, ears, eyes and a smile.
    s = Svg(200, 200)
    circle(s, 100, 100, 94, fill=s.radial([(0, "#FFF6E0"), (1, "#E8C890")]), stroke="#7A5A2A", sw=6)
    if ears == "long":
        ellipse(s, 62, 44, 16, 38, fill=fur, stroke="#3A2A1A", sw=5)
        ellipse(s, 138, 44, 16, 38, fill=fur, stroke="#3A2A1A", sw=5)
    elif ears == "claws":
        circle(s, 40, 70, 22, fill=fur, stroke="#3A2A1A", sw=5)
        circle(s, 160, 70, 22, fill=fur, stroke="#3A2A1A", sw=5)
    else:
        circle(s, 60, 56, 20, fill=fur, stroke="#3A2A1A", sw=5)
        circle(s, 140, 56, 20, fill=fur, stroke="#3A2A1A", sw=5)
    ellipse(s, 100, 112, 62, 56, fill=fur, stroke="#3A2A1A", sw=6)
    ellipse(s, 100, 132, 36, 28, fill=belly)
    for x in (78, 122):
        circle(s, x, 100, 12, fill="#FFFFFF", stroke="#3A2A1A", sw=3)
        circle(s, x + 2, 102, 6, fill="#2A1A0A")
    path(s, "M84 130 Q100 146 116 130", fill="none", stroke="#3A2A1A", sw=5)
    m.gloss(s, 70, 70, 16, 8, 0.4)
    return s


AVATARS = {
    "avatar_1": ("#8FC86A", "#E6F6C8", "round"), "avatar_2": ("#F08AB4", "#FFE2EE", "long"),
    "avatar_3": ("#9A8AE0", "#E6E0FF", "round"), "avatar_4": ("#C8894A", "#F6DCB8", "round"),
    "avatar_5": ("#F0683A", "#FFD6C0", "claws"), "avatar_6": ("#6AB4E8", "#D8F0FF", "long"),
}


def sticker_art(items):
    art = {"sticker_" + item: sticker(item) for item in items}
    for avatar_id, (fur, belly, ears) in AVATARS.items():
        art["Avatar_" + avatar_id] = avatar(fur, belly, ears)
    art.update({
        "sticker_book_cover": cover(),
        "sticker_book_page": book_page(),
        "sticker_book_place": place(),
        "sticker_new_banner": new_banner(),
        "sticker_chest_open": chest(True),
        "sticker_chest_closed": chest(False),
        "sticker_arrow_next": arrow(True),
        "sticker_arrow_back": arrow(False),
        "sticker_bar_back": progress_back(),
        "sticker_list_panel": plate(960, 1400, 48, "#FFF6E2", "#EAD2A8", "#8A6A3A"),
    })
    return art


def table_items():
    with open(os.path.join(m.ROOT, "data", "Tuning", "json", "Collectibles.json")) as f:
        table = json.load(f)
    return [item["id"] for book in table["Collections"] for item in book["items"]]


if __name__ == "__main__":
    m.write(sticker_art(table_items()), "Stickers.json", True, "Stickers")
