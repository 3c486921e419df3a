#!/usr/bin/env python3
"""Writes the game's SVG pictures under data/Sprites/Pictures and names each file in the sprite
catalogues (data/Sprites/*.json). Run by hand from the repository root after changing a drawing:

    python3 tools/art/make_sprites.py

The output is committed; the game never runs this. Only shapes SDL_image's SVG reader draws are
used: paths, circles, ellipses, rounded rectangles, polygons, linear and radial gradients,
transforms and opacity (no filters, masks, text or <use>).
"""
import json
import math
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SPRITES = os.path.join(ROOT, "data", "Sprites")
PICTURES = "Sprites/Pictures"  # below data/

COLOURS = {
    # name: (light, base, dark)
    "Red": ("#FF8A80", "#F0383A", "#9E1620"),
    "Blue": ("#8FD3FF", "#2F8CFF", "#1446A8"),
    "Green": ("#B6F27A", "#3CC24A", "#1C7A2A"),
    "Yellow": ("#FFF59A", "#FFC81F", "#C07A00"),
    "Purple": ("#E3B8FF", "#A45BE0", "#5E2494"),
    "White": ("#FFFFFF", "#E4E8F2", "#8A93A8"),
    "Gem": ("#C8FFFF", "#22D8E0", "#0A7C8C"),
    "None": ("#D0D0D0", "#9A9A9A", "#4A4A4A"),
}
COLOUR_NAMES = ["Blue", "Green", "Purple", "Red", "White", "Yellow", "Gem", "None"]


# ---------------------------------------------------------------- drawing helpers

class Svg:
    def __init__(self, w=100, h=100):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.ids = 0

    def _id(self):
        self.ids += 1
        return "g%d" % self.ids

    def radial(self, stops, cx=0.38, cy=0.32, r=0.75):
        i = self._id()
        s = "".join('<stop offset="%g%%" stop-color="%s"%s/>' % (o * 100, c, "" if a == 1 else ' stop-opacity="%g"' % a)
                    for o, c, a in [(x + (1,))[:3] for x in stops])
        # The SVG reader takes bounding-box fractions only as percentages.
        self.defs.append('<radialGradient id="%s" cx="%g%%" cy="%g%%" r="%g%%">%s</radialGradient>'
                         % (i, cx * 100, cy * 100, r * 100, s))
        return "url(#%s)" % i

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        i = self._id()
        s = "".join('<stop offset="%g%%" stop-color="%s"%s/>' % (o * 100, c, "" if a == 1 else ' stop-opacity="%g"' % a)
                    for o, c, a in [(x + (1,))[:3] for x in stops])
        self.defs.append('<linearGradient id="%s" x1="%g%%" y1="%g%%" x2="%g%%" y2="%g%%">%s</linearGradient>'
                         % (i, x1 * 100, y1 * 100, x2 * 100, y2 * 100, s))
        return "url(#%s)" % i

    def add(self, text):
        self.body.append(text)

    def text(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                '<defs>%s</defs>\n%s\n</svg>\n' % (self.w, self.h, self.w, self.h, "".join(self.defs),
                                                 "\n".join(self.body)))


def attrs(fill=None, stroke=None, sw=None, opacity=None, extra=""):
    a = ""
    a += ' fill="%s"' % (fill if fill else "none")
    if stroke:
        a += ' stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"' % (stroke, sw or 3)
    if opacity is not None:
        a += ' opacity="%g"' % opacity
    return a + extra


def path(s, d, **k):
    s.add('<path d="%s"%s/>' % (d, attrs(**k)))


def circle(s, cx, cy, r, **k):
    s.add('<circle cx="%g" cy="%g" r="%g"%s/>' % (cx, cy, r, attrs(**k)))


def ellipse(s, cx, cy, rx, ry, **k):
    s.add('<ellipse cx="%g" cy="%g" rx="%g" ry="%g"%s/>' % (cx, cy, rx, ry, attrs(**k)))


def rect(s, x, y, w, h, rx=0, **k):
    s.add('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" ry="%g"%s/>' % (x, y, w, h, rx, rx, attrs(**k)))


def poly(s, pts, **k):
    s.add('<polygon points="%s"%s/>' % (" ".join("%.2f,%.2f" % p for p in pts), attrs(**k)))


def group(s, transform, fn):
    s.add('<g transform="%s">' % transform)
    fn()
    s.add("</g>")


def star_points(cx, cy, ro, ri, n=5, start=-90):
    pts = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        a = math.radians(start + 180.0 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def gloss(s, cx=40, cy=30, rx=18, ry=10, opacity=0.55):
    ellipse(s, cx, cy, rx, ry, fill="#FFFFFF", opacity=opacity)


def shadow(s, cx=50, cy=90, rx=30, ry=5):
    ellipse(s, cx, cy, rx, ry, fill="#000000", opacity=0.18)


# ---------------------------------------------------------------- regular tiles: one silhouette per colour

SILHOUETTES = {
    "Red": ("path", "M50 88 C22 70 8 54 10 36 C12 20 26 12 38 14 C44 15 48 19 50 24 C52 19 56 15 62 14 "
                    "C74 12 88 20 90 36 C92 54 78 70 50 88 Z"),  # heart
    "Blue": ("path", "M50 8 C60 26 82 42 82 62 C82 80 67 92 50 92 C33 92 18 80 18 62 C18 42 40 26 50 8 Z"),  # drop
    "Green": ("clover", None),
    "Yellow": ("poly", star_points(50, 53, 44, 20)),  # star
    "Purple": ("path", "M58 8 A42 42 0 1 0 92 62 A33 33 0 1 1 58 8 Z"),  # moon
    "White": ("path", "M28 20 L72 20 Q82 20 82 30 L82 70 Q82 80 72 80 L28 80 Q18 80 18 70 L18 30 Q18 20 28 20 Z"),
    "Gem": ("poly", [(50, 6), (90, 50), (50, 94), (10, 50)]),  # a gem on its point
    "None": ("circle", None),
}


def silhouette(s, colour, fill, stroke, sw):
    kind, data = SILHOUETTES[colour]
    if kind == "path":
        path(s, data, fill=fill, stroke=stroke, sw=sw)
    elif kind == "poly":
        poly(s, data, fill=fill, stroke=stroke, sw=sw)
    elif kind == "circle":
        circle(s, 50, 50, 38, fill=fill, stroke=stroke, sw=sw)
    elif kind == "clover":
        for cx, cy in [(50, 28), (72, 50), (50, 72), (28, 50)]:
            circle(s, cx, cy, 20, fill=fill, stroke=stroke, sw=sw)
        if stroke:
            circle(s, 50, 50, 20, fill=fill)


def regular_tile(colour):
    s = Svg()
    light, base, dark = COLOURS[colour]
    fill = s.radial([(0, light), (0.55, base), (1, dark)])
    shadow(s, 50, 92, 28, 4)
    silhouette(s, colour, dark, dark, 7)  # outline
    silhouette(s, colour, fill, None, 0)
    if colour == "Gem":
        for a, b in [((50, 6), (36, 50)), ((50, 6), (64, 50)), ((10, 50), (90, 50)), ((36, 50), (50, 94)),
                     ((64, 50), (50, 94))]:
            path(s, "M%g %g L%g %g" % (a + b), stroke="#FFFFFF", sw=1.6, opacity=0.55)
    if colour == "White":
        rect(s, 26, 26, 48, 48, 8, fill="#FFFFFF", opacity=0.6)
    if colour == "Green":
        path(s, "M50 50 L50 50", stroke=dark, sw=2)
        for cx, cy in [(50, 28), (72, 50), (50, 72), (28, 50)]:
            path(s, "M50 50 L%g %g" % (cx + (cx - 50) * 0.3, cy + (cy - 50) * 0.3), stroke=dark, sw=2.5, opacity=0.5)
    gloss(s, 38, 30, 13, 7)
    circle(s, 30, 26, 3.5, fill="#FFFFFF", opacity=0.9)
    return s


# ---------------------------------------------------------------- power tiles

def rocket(horizontal):
    s = Svg()
    def body():
        # drawn pointing right, centred
        path(s, "M8 50 L24 50", stroke="#FFE07A", sw=5, opacity=0.6)
        path(s, "M12 42 L2 50 L12 58", stroke="#FFFFFF", sw=4, opacity=0.8)
        path(s, "M88 42 L98 50 L88 58", stroke="#FFFFFF", sw=4, opacity=0.8)
        flame = s.radial([(0, "#FFFFFF"), (0.4, "#FFE066"), (1, "#FF6A00")], 0.8, 0.5, 0.6)
        path(s, "M30 38 Q10 50 30 62 Q22 50 30 38 Z", fill=flame)
        path(s, "M26 42 Q14 50 26 58", stroke="#FF9A00", sw=3)
        hull = s.linear([(0, "#FF8A80"), (0.5, "#E53935"), (1, "#8E1B1B")])
        path(s, "M30 36 L66 36 Q84 38 90 50 Q84 62 66 64 L30 64 Z", fill=hull, stroke="#5A0F0F", sw=3)
        rect(s, 42, 36, 8, 28, 0, fill="#FFFFFF", opacity=0.9)
        circle(s, 66, 50, 7, fill="#9FE8FF", stroke="#2A3550", sw=3)
        path(s, "M30 36 L22 26 L40 36 Z", fill="#FFC81F", stroke="#5A0F0F", sw=2.5)
        path(s, "M30 64 L22 74 L40 64 Z", fill="#FFC81F", stroke="#5A0F0F", sw=2.5)
        ellipse(s, 58, 41, 14, 3, fill="#FFFFFF", opacity=0.5)
    if horizontal:
        body()
    else:
        group(s, "rotate(-90 50 50)", body)
    return s


def gift_box(colour, delay):
    s = Svg()
    light, base, dark = COLOURS[colour]
    box = s.linear([(0, light), (0.45, base), (1, dark)])
    shadow(s, 50, 93, 34, 4)
    lid_y = 26 if delay else 32
    rect(s, 16, 40, 68, 50, 6, fill=box, stroke=dark, sw=3)
    rect(s, 11, lid_y, 78, 16, 5, fill=box, stroke=dark, sw=3)
    ribbon = s.linear([(0, "#FFF3A0"), (1, "#E0A000")], 0, 0, 1, 0)
    rect(s, 44, 40, 12, 50, 0, fill=ribbon, stroke="#A06A00", sw=1.5)
    rect(s, 43, lid_y, 14, 16, 0, fill=ribbon, stroke="#A06A00", sw=1.5)
    path(s, "M50 %g C34 %g 26 %g 34 %g C40 %g 48 %g 50 %g Z" % (lid_y, lid_y - 18, lid_y - 4, lid_y - 2,
                                                              lid_y, lid_y, lid_y), fill=ribbon, stroke="#A06A00", sw=2)
    path(s, "M50 %g C66 %g 74 %g 66 %g C60 %g 52 %g 50 %g Z" % (lid_y, lid_y - 18, lid_y - 4, lid_y - 2,
                                                              lid_y, lid_y, lid_y), fill=ribbon, stroke="#A06A00", sw=2)
    circle(s, 50, lid_y, 5, fill="#FFD84A", stroke="#A06A00", sw=2)
    ellipse(s, 30, lid_y + 5, 12, 3, fill="#FFFFFF", opacity=0.5)
    if delay:
        for x, y, r in [(20, 18, 5), (82, 16, 4), (86, 36, 3)]:
            poly(s, star_points(x, y, r, r * 0.4, 4), fill="#FFFFFF")
    return s


def bomb(scale, band, spark_rays):
    s = Svg()
    body = s.radial([(0, "#8A8FA8"), (0.5, "#3A3F55"), (1, "#101320")])
    shadow(s, 50, 93, 30 * scale + 4, 4)
    r = 36 * scale
    cy = 58
    rect(s, 44, cy - r - 8, 14, 12, 3, fill="#6A6F85", stroke="#101320", sw=2.5)
    path(s, "M51 %g Q58 %g 70 %g" % (cy - r - 8, cy - r - 22, cy - r - 18), stroke="#8A5A2A", sw=4)
    c = (72, cy - r - 18)
    for i in range(spark_rays):
        a = math.radians(360.0 * i / spark_rays)
        path(s, "M%g %g L%g %g" % (c[0], c[1], c[0] + 10 * math.cos(a), c[1] + 10 * math.sin(a)),
             stroke="#FFD23A", sw=3)
    circle(s, c[0], c[1], 5, fill="#FFFFFF")
    circle(s, 50, cy, r, fill=body, stroke="#0A0C14", sw=3)
    if band:
        path(s, "M%g %g Q50 %g %g %g" % (50 - r + 2, cy, cy + 14, 50 + r - 2, cy), stroke="#E53935", sw=7)
    gloss(s, 38, cy - r * 0.45, r * 0.35, r * 0.2, 0.45)
    return s


def homing_bomb():
    s = bomb(0.8, False, 6)
    # Target rings and little wings: it flies to a target.
    for r, w in [(44, 2.5), (34, 2)]:
        circle(s, 50, 58, r, stroke="#FF4A4A", sw=w, opacity=0.8)
    path(s, "M16 52 Q4 44 8 32 Q18 42 22 48 Z", fill="#FFFFFF", stroke="#8090A0", sw=2)
    path(s, "M84 52 Q96 44 92 32 Q82 42 78 48 Z", fill="#FFFFFF", stroke="#8090A0", sw=2)
    for a in (0, 90, 180, 270):
        x, y = 50 + 44 * math.cos(math.radians(a)), 58 + 44 * math.sin(math.radians(a))
        circle(s, x, y, 3, fill="#FF4A4A")
    return s


def rainbow_bomb():
    s = Svg()
    shadow(s, 50, 93, 30, 4)
    circle(s, 50, 52, 40, fill="#2A1A40", stroke="#140A24", sw=3)
    bands = ["#F0383A", "#FF9A1F", "#FFD21F", "#3CC24A", "#2F8CFF", "#A45BE0"]
    for i, c in enumerate(bands):
        r = 36 - i * 5.5
        circle(s, 50, 52, r, fill=c)
    circle(s, 50, 52, 6, fill="#FFFFFF")
    for x, y, r in [(26, 30, 5), (74, 74, 4), (72, 28, 3)]:
        poly(s, star_points(x, y, r, r * 0.35, 4), fill="#FFFFFF")
    gloss(s, 38, 30, 16, 8, 0.5)
    return s


def spellbook(delay):
    s = Svg()
    shadow(s, 50, 93, 34, 4)
    cover = s.linear([(0, "#B07AE8"), (1, "#4A1A80")])
    if delay:
        rect(s, 20, 16, 60, 72, 6, fill=cover, stroke="#2A0A50", sw=3)
        rect(s, 74, 20, 6, 64, 2, fill="#F4E8C8")
        poly(s, star_points(48, 52, 16, 7), fill="#FFD21F", stroke="#A06A00", sw=2)
        rect(s, 20, 16, 8, 72, 3, fill="#2A0A50", opacity=0.5)
    else:
        path(s, "M50 26 Q30 16 8 22 L8 80 Q30 74 50 84 Q70 74 92 80 L92 22 Q70 16 50 26 Z", fill=cover,
             stroke="#2A0A50", sw=3)
        path(s, "M50 28 Q32 20 14 25 L14 74 Q32 70 50 78 Z", fill="#FFF6DC", stroke="#C0A070", sw=1.5)
        path(s, "M50 28 Q68 20 86 25 L86 74 Q68 70 50 78 Z", fill="#FFF6DC", stroke="#C0A070", sw=1.5)
        bands = ["#F0383A", "#FFC81F", "#3CC24A", "#2F8CFF", "#A45BE0"]
        for i, c in enumerate(bands):
            path(s, "M%g 62 Q50 %g %g 62" % (22 + i * 4, 14 + i * 4, 78 - i * 4), stroke=c, sw=3.5)
        poly(s, star_points(50, 20, 9, 4), fill="#FFFFFF")
    return s


# ---------------------------------------------------------------- obstacles and pieces

def tinted_token(colour, draw):
    """A coloured thing: draw(s, light, base, dark)."""
    s = Svg()
    light, base, dark = COLOURS[colour]
    draw(s, light, base, dark)
    return s


def hourglass(s, l, b, d):
    shadow(s)
    rect(s, 22, 10, 56, 9, 3, fill="#8A5A2A", stroke="#4A2A10", sw=2)
    rect(s, 22, 81, 56, 9, 3, fill="#8A5A2A", stroke="#4A2A10", sw=2)
    path(s, "M28 19 L72 19 Q72 40 54 50 Q72 60 72 81 L28 81 Q28 60 46 50 Q28 40 28 19 Z", fill="#E8F6FF",
         stroke="#6A8AA0", sw=2.5, opacity=0.95)
    path(s, "M34 28 L66 28 Q62 40 50 46 Q38 40 34 28 Z", fill=b)
    path(s, "M32 80 Q50 60 68 80 Z", fill=b, stroke=d, sw=1.5)


def flowers(s, l, b, d):
    shadow(s)
    path(s, "M50 90 Q48 70 50 56", stroke="#2E8B3A", sw=4)
    ellipse(s, 40, 76, 9, 4, fill="#3CC24A")
    for i in range(6):
        a = math.radians(60 * i)
        ellipse(s, 50 + 17 * math.cos(a), 40 + 17 * math.sin(a), 12, 12, fill=b, stroke=d, sw=2.5)
    circle(s, 50, 40, 10, fill="#FFE066", stroke="#C08A00", sw=2)


def basket(s, l, b, d):
    shadow(s)
    path(s, "M24 44 Q50 0 76 44", stroke="#8A5A2A", sw=6)
    for cx, cy in [(38, 40), (52, 36), (64, 42)]:
        circle(s, cx, cy, 10, fill=b, stroke=d, sw=2)
    weave = s.linear([(0, "#E0A860"), (1, "#8A5A2A")])
    path(s, "M14 44 L86 44 L76 88 L24 88 Z", fill=weave, stroke="#5A3510", sw=3)
    for y in (56, 68, 80):
        path(s, "M20 %g L80 %g" % (y, y), stroke="#5A3510", sw=2, opacity=0.6)


def firework(s, l, b, d):
    shadow(s)
    for i in range(8):
        a = math.radians(45 * i)
        path(s, "M50 34 L%g %g" % (50 + 26 * math.cos(a), 34 + 26 * math.sin(a)), stroke=b, sw=3)
        circle(s, 50 + 28 * math.cos(a), 34 + 28 * math.sin(a), 3, fill=l)
    rect(s, 40, 52, 20, 36, 4, fill=b, stroke=d, sw=3)
    rect(s, 40, 62, 20, 6, 0, fill="#FFFFFF", opacity=0.7)
    poly(s, [(38, 52), (62, 52), (50, 42)], fill=d)


def tnt(s, l, b, d):
    shadow(s)
    for x in (22, 40, 58):
        body = s.linear([(0, l), (0.5, b), (1, d)], 0, 0, 1, 0)
        rect(s, x, 30, 18, 56, 4, fill=body, stroke=d, sw=2.5)
    rect(s, 18, 50, 62, 14, 2, fill="#F4E8C8", stroke="#5A3510", sw=2.5)
    path(s, "M31 50 L31 64 M49 50 L49 64 M67 50 L67 64", stroke="#5A3510", sw=1.5)
    path(s, "M49 30 Q50 16 62 12", stroke="#8A5A2A", sw=3)
    circle(s, 63, 11, 4, fill="#FFD23A")


def lazybed_slot(s, l, b, d):
    rect(s, 10, 10, 80, 80, 14, fill="#6A4A2A", opacity=0.5)
    ellipse(s, 50, 50, 32, 22, fill=b, stroke=d, sw=3, opacity=0.9)
    ellipse(s, 42, 44, 14, 6, fill="#FFFFFF", opacity=0.5)


def honeycomb(s, l, b, d):
    pts = [(50 + 40 * math.cos(math.radians(60 * i + 30)), 50 + 40 * math.sin(math.radians(60 * i + 30)))
           for i in range(6)]
    poly(s, pts, fill="#FFB81F", stroke="#A06A00", sw=4)
    inner = [(50 + 24 * math.cos(math.radians(60 * i + 30)), 50 + 24 * math.sin(math.radians(60 * i + 30)))
             for i in range(6)]
    poly(s, inner, fill=b, stroke=d, sw=3)
    gloss(s, 40, 32, 12, 5, 0.5)


def gift_item(s, l, b, d):
    shadow(s)
    poly(s, star_points(50, 50, 40, 18), fill=b, stroke=d, sw=3)
    circle(s, 50, 50, 9, fill="#FFFFFF", opacity=0.7)


def musical_note(s, l, b, d):
    shadow(s)
    path(s, "M40 72 L40 20 L78 12 L78 64", stroke=d, sw=7)
    path(s, "M40 20 L78 12 L78 24 L40 32 Z", fill=d)
    ellipse(s, 31, 74, 12, 9, fill=b, stroke=d, sw=3)
    ellipse(s, 69, 66, 12, 9, fill=b, stroke=d, sw=3)


def palette_slot(s, l, b, d):
    circle(s, 50, 50, 32, fill="#7A5030", opacity=0.4)
    path(s, "M50 24 C68 24 80 38 78 52 C76 62 64 60 62 70 C60 80 40 80 30 70 C20 60 24 24 50 24 Z", fill=b,
         stroke=d, sw=3)
    gloss(s, 44, 36, 10, 5, 0.6)


def logcar(s, l, b, d):
    shadow(s, 50, 92, 36, 4)
    wood = s.linear([(0, "#D8A060"), (1, "#7A4A1A")])
    rect(s, 12, 36, 76, 36, 8, fill=wood, stroke="#4A2A10", sw=3)
    rect(s, 18, 26, 64, 14, 5, fill=b, stroke=d, sw=3)
    for x in (28, 72):
        circle(s, x, 78, 10, fill="#3A3F55", stroke="#101320", sw=3)
        circle(s, x, 78, 4, fill="#C0C0C0")
    path(s, "M20 52 L80 52", stroke="#4A2A10", sw=2, opacity=0.5)


def colour_crate(colour):
    s = Svg()
    light, base, dark = COLOURS[colour] if colour else ("#E8C890", "#B8864A", "#6A4A1A")
    wood = s.linear([(0, "#E8C890"), (1, "#8A5A2A")])
    rect(s, 8, 8, 84, 84, 6, fill=wood, stroke="#4A2A10", sw=4)
    rect(s, 16, 16, 68, 68, 3, fill="none", stroke="#6A4A1A", sw=3)
    path(s, "M18 18 L82 82 M82 18 L18 82", stroke="#6A4A1A", sw=6)
    circle(s, 50, 50, 16, fill=base, stroke=dark, sw=3)
    for x, y in [(14, 14), (86, 14), (14, 86), (86, 86)]:
        circle(s, x, y, 2.5, fill="#3A2A10")
    return s


def cover(stage, kind):
    """Covers and back pieces; `stage` is the layers left (1 = last, most worn)."""
    s = Svg()
    if kind == "Ice":
        alpha = 0.45 + 0.15 * stage
        ice = s.linear([(0, "#E8FAFF"), (1, "#7AC8F0")])
        rect(s, 4, 4, 92, 92, 12, fill=ice, stroke="#FFFFFF", sw=3, opacity=alpha)
        for i in range(stage - 1):
            rect(s, 10 + 6 * i, 10 + 6 * i, 80 - 12 * i, 80 - 12 * i, 9, stroke="#FFFFFF", sw=2.5, opacity=0.8)
        path(s, "M14 24 L30 14 M14 40 L44 14", stroke="#FFFFFF", sw=4, opacity=0.8)
        if stage == 1:
            path(s, "M50 50 L30 72 M50 50 L80 62 M50 50 L58 20 M50 50 L22 40", stroke="#4A90C0", sw=2.5)
    elif kind in ("Rubble", "RedRubble"):
        rock = ("#C8B8A8", "#8A7A6A", "#4A3A2A") if kind == "Rubble" else ("#F0A080", "#C05A3A", "#6A2010")
        g = s.radial([(0, rock[0]), (0.6, rock[1]), (1, rock[2])])
        stones = [(30, 64, 24), (68, 66, 22), (50, 38, 24)][:max(stage, 1) + 0] if stage < 3 else \
            [(28, 66, 22), (70, 68, 20), (50, 40, 22), (30, 34, 14), (72, 34, 14)]
        if stage == 1:
            stones = [(34, 64, 20), (66, 62, 18), (52, 44, 12)]
        shadow(s, 50, 90, 38, 5)
        for cx, cy, r in stones:
            path(s, "M%g %g L%g %g L%g %g L%g %g L%g %g Z" % (
                cx - r, cy + r * 0.5, cx - r * 0.6, cy - r * 0.7, cx + r * 0.3, cy - r, cx + r, cy - r * 0.1,
                cx + r * 0.7, cy + r * 0.8), fill=g, stroke=rock[2], sw=3)
            path(s, "M%g %g L%g %g" % (cx - r * 0.3, cy - r * 0.4, cx + r * 0.2, cy + r * 0.2), stroke=rock[2],
                 sw=1.5, opacity=0.6)
    elif kind == "Clouds":
        for i in range(stage):
            o = 1.0 - 0.2 * i
            y = 56 - 8 * i
            for cx, cy, r in [(30, y, 20), (52, y - 12, 24), (72, y, 20), (50, y + 10, 22)]:
                circle(s, cx, cy, r, fill="#FFFFFF", stroke="#B8C8E0", sw=2, opacity=o)
        gloss(s, 44, 40, 14, 5, 0.7)
    elif kind == "Lock":
        for i in range(stage):
            off = 8 * i
            path(s, "M%g 8 L%g 92" % (20 + off, 80 - off), stroke="#8A8FA0", sw=7, opacity=0.9)
            path(s, "M%g 8 L%g 92" % (80 - off, 20 + off), stroke="#6A6F80", sw=7, opacity=0.9)
        rect(s, 32, 46, 36, 30, 5, fill="#FFC81F", stroke="#8A5A00", sw=3)
        path(s, "M38 46 L38 36 Q50 20 62 36 L62 46", stroke="#8A8FA0", sw=6)
        circle(s, 50, 58, 4, fill="#5A3A00")
        rect(s, 48, 58, 4, 10, 1, fill="#5A3A00")
    elif kind == "StoneTile":
        stone = s.linear([(0, "#B8B4AC"), (1, "#7A766E")])
        rect(s, 2, 2, 96, 96, 6, fill=stone, stroke="#5A564E", sw=2)
        for i in range(stage - 1):
            rect(s, 10 + 9 * i, 10 + 9 * i, 80 - 18 * i, 80 - 18 * i, 4, stroke="#E0DCD4", sw=3, opacity=0.7)
        if stage == 1:
            path(s, "M10 30 L40 46 L56 80 M40 46 L88 38", stroke="#5A564E", sw=2.5)
    elif kind == "HoneyTile":
        honey = s.radial([(0, "#FFE07A"), (1, "#E09A10")], 0.4, 0.4, 0.8)
        rect(s, 2, 2, 96, 96, 10, fill=honey, opacity=0.55 + 0.15 * stage)
        path(s, "M10 14 Q20 30 14 40 M80 10 Q86 24 80 34", stroke="#FFF4C0", sw=4, opacity=0.7)
    elif kind == "SandTile":
        sand = s.linear([(0, "#F4DCA0"), (1, "#D0A860")])
        rect(s, 2, 2, 96, 96, 8, fill=sand, opacity=0.9)
        for i in range(3 + 2 * stage):
            x, y = (17 * i * 7) % 84 + 8, (29 * i * 3) % 84 + 8
            circle(s, x, y, 2, fill="#A07A30", opacity=0.7)
        path(s, "M8 60 Q30 50 50 60 Q70 70 92 60", stroke="#FFF0C8", sw=3, opacity=0.7)
    elif kind == "Flood":
        water = s.linear([(0, "#7AD0FF"), (1, "#1A70C0")])
        rect(s, 2, 2, 96, 96, 8, fill=water, opacity=0.55 + 0.1 * stage)
        # One more wave for each layer left.
        for i in range(stage + 1):
            y = 20 + i * 60 / max(stage, 1)
            path(s, "M10 %g Q22 %g 34 %g T58 %g T82 %g" % (y, y - 8, y, y, y), stroke="#FFFFFF", sw=3, opacity=0.6)
    elif kind == "Invisible":
        rect(s, 8, 8, 84, 84, 12, stroke="#FFFFFF", sw=2, opacity=0.25)
    return s


def simple(fn):
    s = Svg()
    fn(s)
    return s


def o_puzzle(s):
    shadow(s)
    path(s, "M20 30 L40 30 Q36 14 50 14 Q64 14 60 30 L80 30 L80 50 Q94 46 94 60 Q94 74 80 70 L80 88 L20 88 "
            "L20 70 Q6 74 6 60 Q6 46 20 50 Z", fill=s.linear([(0, "#FFB060"), (1, "#E0601A")]), stroke="#7A3000",
         sw=3)
    gloss(s, 40, 42, 14, 5)


def o_flytrap(s):
    shadow(s)
    path(s, "M50 92 L50 70", stroke="#2E8B3A", sw=5)
    path(s, "M12 50 Q50 -6 88 50 Q50 36 12 50 Z", fill="#6ACB3A", stroke="#1C6A20", sw=3)
    path(s, "M12 52 Q50 108 88 52 Q50 66 12 52 Z", fill="#6ACB3A", stroke="#1C6A20", sw=3)
    path(s, "M16 50 Q50 40 84 50 Q50 62 16 50 Z", fill="#C0304A")
    for x in range(20, 84, 10):
        poly(s, [(x, 46), (x + 5, 46), (x + 2.5, 53)], fill="#FFFFFF")


def o_berries(colour, hi):
    def f(s):
        shadow(s)
        path(s, "M50 20 L40 8 M50 20 L62 10", stroke="#2E8B3A", sw=3)
        for cx, cy in [(36, 44), (62, 42), (50, 66), (30, 68), (70, 68)]:
            circle(s, cx, cy, 15, fill=s.radial([(0, hi), (1, colour)]), stroke="#1A1A50", sw=2)
            circle(s, cx - 4, cy - 5, 3, fill="#FFFFFF", opacity=0.7)
    return f


def o_strawberry(s):
    shadow(s)
    path(s, "M50 92 C20 80 12 48 22 34 C34 22 66 22 78 34 C88 48 80 80 50 92 Z",
         fill=s.radial([(0, "#FF8A8A"), (1, "#C0101A")]), stroke="#7A0A10", sw=3)
    for x, y in [(36, 46), (50, 42), (64, 46), (42, 60), (58, 60), (50, 74)]:
        ellipse(s, x, y, 1.8, 3, fill="#FFE07A")
    poly(s, star_points(50, 26, 18, 7, 6), fill="#3CC24A", stroke="#1C6A20", sw=2)


def o_carrot(s):
    shadow(s)
    path(s, "M30 30 Q50 22 70 30 L52 92 Q50 96 48 92 Z", fill=s.linear([(0, "#FFB050"), (1, "#E0600A")], 0, 0, 1, 0),
         stroke="#8A3A00", sw=3)
    for y in (44, 58, 72):
        path(s, "M%g %g L%g %g" % (40, y, 48, y + 2), stroke="#8A3A00", sw=2)
    for dx in (-12, 0, 12):
        path(s, "M50 28 Q%g 10 %g 4" % (50 + dx, 50 + dx * 1.6), stroke="#2E9B3A", sw=5)


def o_potato(s):
    shadow(s)
    path(s, "M18 50 C16 28 40 18 58 22 C80 26 90 44 84 62 C78 80 52 86 36 80 C22 74 18 64 18 50 Z",
         fill=s.radial([(0, "#F0D090"), (1, "#A87A3A")]), stroke="#6A4A1A", sw=3)
    for x, y in [(36, 40), (60, 36), (54, 62), (70, 54)]:
        circle(s, x, y, 2.5, fill="#6A4A1A")


def o_whirlpool(s):
    rect(s, 4, 4, 92, 92, 46, fill=s.radial([(0, "#0A3A70"), (1, "#3AA0E0")], 0.5, 0.5, 0.6))
    path(s, "M50 50 Q58 42 50 36 Q36 32 34 50 Q34 68 54 70 Q76 68 76 46 Q74 20 46 18 Q16 20 14 50",
         stroke="#FFFFFF", sw=5, opacity=0.85)


def o_ants(s):
    for dx, dy, sc in [(0, 0, 1.0)]:
        for cx, r in [(28, 10), (48, 12), (72, 15)]:
            ellipse(s, cx, 55, r, r * 0.8, fill="#3A1A10", stroke="#1A0A05", sw=2)
        for x in (44, 50, 56):
            path(s, "M%g 60 L%g 80 M%g 50 L%g 32" % (x, x - 8, x, x - 6), stroke="#1A0A05", sw=3)
        path(s, "M22 46 Q14 30 8 28 M26 46 Q24 28 20 22", stroke="#1A0A05", sw=2.5)
        circle(s, 24, 52, 2.5, fill="#FFFFFF")


def o_hammer(s):
    shadow(s)
    rect(s, 44, 38, 12, 54, 4, fill=s.linear([(0, "#D8A060"), (1, "#7A4A1A")], 0, 0, 1, 0), stroke="#4A2A10", sw=3)
    rect(s, 14, 14, 72, 28, 6, fill=s.linear([(0, "#C8CCD8"), (1, "#5A5F70")]), stroke="#2A2F40", sw=3)
    ellipse(s, 36, 21, 14, 3, fill="#FFFFFF", opacity=0.6)


def o_boss(s):
    shadow(s)
    poly(s, [(58, 6), (24, 54), (46, 54), (38, 94), (76, 40), (54, 40), (64, 6)], fill="#FFD21F", stroke="#8A5A00", sw=3)
    circle(s, 50, 50, 46, stroke="#A45BE0", sw=3, opacity=0.6)


def o_nut(s):
    shadow(s)
    path(s, "M24 46 Q26 86 50 92 Q74 86 76 46 Z", fill=s.radial([(0, "#E8B070"), (1, "#9A5A20")]), stroke="#5A3010",
         sw=3)
    path(s, "M16 46 Q50 6 84 46 Z", fill=s.linear([(0, "#A07040"), (1, "#5A3A1A")]), stroke="#3A2008", sw=3)
    path(s, "M50 22 L52 10", stroke="#3A2008", sw=4)
    for x in (30, 42, 54, 66):
        path(s, "M%g 42 L%g 30" % (x, x + 4), stroke="#3A2008", sw=1.5, opacity=0.6)


def pie(chocolate):
    def f(s):
        shadow(s)
        crust = "#E0A860" if not chocolate else "#8A4A20"
        filling = "#D0304A" if not chocolate else "#4A2010"
        ellipse(s, 50, 62, 42, 24, fill=crust, stroke="#6A3A10", sw=3)
        ellipse(s, 50, 54, 40, 22, fill=filling, stroke="#6A3A10", sw=2)
        for i in range(5):
            path(s, "M%g 36 L%g 74" % (22 + 14 * i, 18 + 14 * i), stroke=crust, sw=5)
        path(s, "M12 54 L88 54", stroke=crust, sw=5)
        if chocolate:
            circle(s, 50, 46, 7, fill="#FFFFFF")
            circle(s, 50, 42, 4, fill="#D0203A")
    return f


def o_typewriter(s):
    shadow(s)
    rect(s, 26, 14, 48, 30, 3, fill="#FFFFFF", stroke="#8090A0", sw=2)
    for y in (22, 28, 34):
        path(s, "M32 %g L68 %g" % (y, y), stroke="#8090A0", sw=1.5)
    rect(s, 10, 40, 80, 46, 10, fill=s.linear([(0, "#5A8A6A"), (1, "#2A4A3A")]), stroke="#1A2A20", sw=3)
    for row in range(3):
        for col in range(6):
            circle(s, 22 + col * 11 + (row % 2) * 5, 56 + row * 10, 3.5, fill="#F4E8C8", stroke="#1A2A20", sw=1)


def o_cupcake(s):
    shadow(s)
    path(s, "M24 56 L76 56 L68 90 L32 90 Z", fill=s.linear([(0, "#8ACBFF"), (1, "#3A80D0")], 0, 0, 1, 0),
         stroke="#1A4A8A", sw=3)
    for x in (36, 44, 52, 60, 68):
        path(s, "M%g 58 L%g 88" % (x, x - 2), stroke="#1A4A8A", sw=1.5, opacity=0.6)
    path(s, "M18 58 Q14 40 30 38 Q32 20 50 22 Q68 20 70 38 Q86 40 82 58 Z", fill="#FFC0D8", stroke="#C0507A", sw=3)
    circle(s, 50, 16, 8, fill="#E0203A", stroke="#8A0A1A", sw=2)
    for x, y, c in [(34, 46, "#FFD21F"), (56, 40, "#3CC24A"), (66, 50, "#2F8CFF"), (44, 32, "#A45BE0")]:
        rect(s, x, y, 6, 2.5, 1, fill=c)


def o_statue(s):
    shadow(s)
    rect(s, 22, 76, 56, 14, 3, fill="#9A968E", stroke="#4A463E", sw=3)
    path(s, "M34 76 Q30 50 40 42 Q34 30 40 20 Q50 10 60 20 Q66 30 60 42 Q70 50 66 76 Z",
         fill=s.linear([(0, "#E0DCD4"), (1, "#8A867E")], 0, 0, 1, 0), stroke="#4A463E", sw=3)
    path(s, "M44 30 L46 30 M54 30 L56 30", stroke="#4A463E", sw=2.5)


def o_ladybug(s):
    shadow(s)
    circle(s, 50, 24, 12, fill="#1A1A1A")
    path(s, "M44 14 Q38 4 32 6 M56 14 Q62 4 68 6", stroke="#1A1A1A", sw=2.5)
    circle(s, 50, 56, 32, fill=s.radial([(0, "#FF7070"), (1, "#B0101A")]), stroke="#1A1A1A", sw=3)
    path(s, "M50 24 L50 88", stroke="#1A1A1A", sw=3)
    for x, y, r in [(36, 46, 6), (64, 46, 6), (34, 66, 5), (66, 66, 5), (50, 78, 0)]:
        if r:
            circle(s, x, y, r, fill="#1A1A1A")
    gloss(s, 38, 36, 9, 4, 0.5)


def o_diamond(s):
    rect(s, 4, 4, 92, 92, 8, fill=s.linear([(0, "#B8B4AC"), (1, "#6A665E")]), stroke="#4A463E", sw=3)
    poly(s, [(34, 30), (66, 30), (80, 46), (50, 80), (20, 46)], fill=s.radial([(0, "#FFFFFF"), (1, "#60D0F0")]),
         stroke="#1A7090", sw=2.5)
    path(s, "M20 46 L80 46 M34 30 L42 46 L50 80 L58 46 L66 30", stroke="#FFFFFF", sw=1.5, opacity=0.7)


def o_mirror(s):
    shadow(s)
    ellipse(s, 50, 48, 32, 40, fill="#C09030", stroke="#6A4A00", sw=3)
    ellipse(s, 50, 48, 24, 32, fill=s.linear([(0, "#E8FAFF"), (1, "#80B8E0")], 0, 0, 1, 1), stroke="#6A4A00", sw=2)
    path(s, "M36 40 L50 24 M38 56 L60 30", stroke="#FFFFFF", sw=3, opacity=0.8)


def o_coin(s):
    shadow(s)
    circle(s, 50, 50, 38, fill=s.radial([(0, "#FFF3A0"), (0.6, "#FFC81F"), (1, "#B07A00")]), stroke="#7A5000", sw=3)
    circle(s, 50, 50, 28, stroke="#B07A00", sw=2.5)
    poly(s, star_points(50, 51, 16, 7), fill="#FFE066", stroke="#B07A00", sw=2)
    gloss(s, 38, 30, 12, 5, 0.6)


def o_lazysusan(s):
    shadow(s)
    ellipse(s, 50, 56, 42, 30, fill=s.linear([(0, "#E0B070"), (1, "#8A5A2A")]), stroke="#4A2A10", sw=3)
    ellipse(s, 50, 52, 34, 22, fill="#F4E8C8", stroke="#8A5A2A", sw=2)
    path(s, "M30 40 Q50 30 70 40", stroke="#C08A40", sw=3)
    poly(s, [(70, 34), (76, 42), (66, 44)], fill="#C08A40")


def o_target(s):
    shadow(s)
    for r, c in [(40, "#F0383A"), (31, "#FFFFFF"), (22, "#F0383A"), (13, "#FFFFFF"), (6, "#F0383A")]:
        circle(s, 50, 50, r, fill=c, stroke="#8A1010" if r == 40 else None, sw=3)


def o_bedframe(s):
    rect(s, 4, 14, 92, 72, 8, fill=s.linear([(0, "#C08A50"), (1, "#6A4A1A")]), stroke="#3A2008", sw=3)
    rect(s, 12, 24, 76, 52, 5, fill="#F4E8E0", stroke="#8A5A2A", sw=2)
    rect(s, 16, 28, 24, 14, 5, fill="#FFFFFF", stroke="#C0A080", sw=1.5)


def o_planer(s):
    shadow(s)
    rect(s, 12, 46, 76, 30, 5, fill=s.linear([(0, "#D8A060"), (1, "#7A4A1A")]), stroke="#4A2A10", sw=3)
    path(s, "M30 46 Q36 18 60 20 Q72 22 70 46", fill="#E05A3A", stroke="#7A2010", sw=3)
    rect(s, 40, 76, 20, 6, 1, fill="#C8CCD8", stroke="#2A2F40", sw=2)


def o_woodpieces(s):
    shadow(s)
    for x, y, r in [(30, 56, -20), (60, 48, 15), (46, 70, 5)]:
        group(s, "rotate(%g %g %g)" % (r, x, y), lambda x=x, y=y: (
            rect(s, x - 22, y - 7, 44, 14, 4, fill=s.linear([(0, "#E8B870"), (1, "#9A6A2A")]), stroke="#4A2A10",
                 sw=2.5),
            ellipse(s, x + 18, y, 3, 5, fill="#C08A40")))


def o_fence(s):
    # A fence stands on a cell edge: the pickets run along the cell's lower edge.
    for x in range(8, 96, 16):
        path(s, "M%g 98 L%g 70 L%g 62 L%g 70 L%g 98 Z" % (x, x, x + 6, x + 12, x + 12), fill="#F4E0C0",
             stroke="#6A4A1A", sw=2)
    rect(s, 2, 76, 96, 7, 2, fill="#C8A070", stroke="#6A4A1A", sw=2)
    rect(s, 2, 88, 96, 7, 2, fill="#C8A070", stroke="#6A4A1A", sw=2)


def o_fizzbox(s):
    shadow(s)
    rect(s, 12, 26, 76, 64, 8, fill=s.linear([(0, "#FFB0E0"), (1, "#C0408A")]), stroke="#6A1A4A", sw=3)
    for x in (28, 50, 72):
        circle(s, x, 58, 8, fill="#FFFFFF", opacity=0.6)
    rect(s, 8, 18, 84, 14, 5, fill="#FF80C0", stroke="#6A1A4A", sw=3)
    for x, y in [(30, 10), (50, 6), (70, 10)]:
        circle(s, x, y, 4, fill="#FFFFFF", stroke="#C0408A", sw=1.5)


def o_chest(s):
    shadow(s)
    rect(s, 12, 44, 76, 44, 5, fill=s.linear([(0, "#C07A3A"), (1, "#6A3A10")]), stroke="#3A2008", sw=3)
    path(s, "M12 44 Q12 16 50 16 Q88 16 88 44 Z", fill=s.linear([(0, "#D88A4A"), (1, "#8A4A1A")]), stroke="#3A2008",
         sw=3)
    for x in (24, 76):
        rect(s, x - 4, 18, 8, 70, 1, fill="#FFC81F", stroke="#8A5A00", sw=1.5)
    rect(s, 42, 40, 16, 18, 3, fill="#FFC81F", stroke="#8A5A00", sw=2)
    circle(s, 50, 48, 3, fill="#3A2008")


def o_trumpet(s):
    shadow(s)
    brass = s.linear([(0, "#FFF0A0"), (1, "#C08A00")])
    path(s, "M10 46 L56 42 L86 20 L86 80 L56 58 L10 54 Z", fill=brass, stroke="#7A5000", sw=3)
    ellipse(s, 86, 50, 6, 30, fill="#FFD84A", stroke="#7A5000", sw=3)
    for x in (30, 38, 46):
        rect(s, x, 30, 5, 14, 2, fill="#FFE07A", stroke="#7A5000", sw=1.5)


def o_shelf(s):
    rect(s, 6, 10, 88, 80, 4, fill=s.linear([(0, "#C89060"), (1, "#7A4A20")]), stroke="#3A2008", sw=3)
    for y in (36, 62):
        rect(s, 6, y, 88, 6, 1, fill="#5A3010")
    for x, y, c in [(16, 18, "#2F8CFF"), (28, 22, "#F0383A"), (40, 16, "#3CC24A"), (60, 44, "#FFC81F"),
                    (72, 46, "#A45BE0"), (20, 70, "#FF9A1F")]:
        rect(s, x, y, 9, 36 - (y % 8), 1, fill=c, stroke="#1A1A1A", sw=1)


def o_letter(s):
    shadow(s)
    rect(s, 10, 24, 80, 56, 4, fill="#FFF4E8", stroke="#A07A60", sw=3)
    path(s, "M10 24 L50 56 L90 24", stroke="#A07A60", sw=3)
    path(s, "M50 66 C38 56 38 46 46 46 C49 46 50 49 50 50 C50 49 51 46 54 46 C62 46 62 56 50 66 Z", fill="#F0383A",
         stroke="#8A1010", sw=2)


def o_grasshopper(s):
    shadow(s)
    ellipse(s, 50, 56, 30, 12, fill="#7AD03A", stroke="#2A6A10", sw=3)
    circle(s, 80, 48, 10, fill="#7AD03A", stroke="#2A6A10", sw=3)
    circle(s, 83, 45, 2.5, fill="#1A1A1A")
    path(s, "M40 54 L24 30 L14 66 M56 62 L48 82 M66 62 L72 82", stroke="#2A6A10", sw=3.5)
    path(s, "M86 40 Q92 20 98 16 M82 38 Q84 18 88 10", stroke="#2A6A10", sw=2)


def o_wheat(s):
    shadow(s)
    for dx, r in [(-14, -14), (0, 0), (14, 14)]:
        group(s, "rotate(%g 50 90)" % r, lambda: (
            path(s, "M50 90 L50 30", stroke="#B08A30", sw=3),
            [ellipse(s, 50 + side * 6, y, 5, 8, fill="#F0C850", stroke="#A07A20", sw=1.5)
             for y in (22, 34, 46) for side in (-1, 1)],
            ellipse(s, 50, 14, 4, 8, fill="#F0C850", stroke="#A07A20", sw=1.5)))


def o_forge(s):
    shadow(s)
    path(s, "M16 40 L84 40 L74 56 L60 56 L60 80 L76 90 L24 90 L40 80 L40 56 L26 56 Z",
         fill=s.linear([(0, "#8A8FA0"), (1, "#3A3F50")]), stroke="#1A1F2A", sw=3)
    for x, y, r in [(40, 26, 8), (56, 20, 10), (66, 30, 6)]:
        circle(s, x, y, r, fill="#FF8A1F", opacity=0.9)
        circle(s, x, y, r * 0.5, fill="#FFE07A")


def o_metalsheet(s):
    rect(s, 4, 4, 92, 92, 6, fill=s.linear([(0, "#E0E4EC"), (0.5, "#A0A6B4"), (1, "#6A707E")], 0, 0, 1, 1),
         stroke="#3A3F4A", sw=3)
    for x, y in [(14, 14), (86, 14), (14, 86), (86, 86)]:
        circle(s, x, y, 4, fill="#6A707E", stroke="#3A3F4A", sw=1.5)
    path(s, "M20 34 L44 20 M24 48 L62 24", stroke="#FFFFFF", sw=3, opacity=0.6)


def o_mysteryflower(s):
    shadow(s)
    path(s, "M50 92 Q48 74 50 60", stroke="#2E8B3A", sw=4)
    for i in range(5):
        a = math.radians(72 * i - 90)
        ellipse(s, 50 + 18 * math.cos(a), 42 + 18 * math.sin(a), 13, 13, fill="#C890FF", stroke="#6A2AA0", sw=2.5)
    circle(s, 50, 42, 13, fill="#FFE066", stroke="#C08A00", sw=2)
    path(s, "M45 38 Q45 32 50 32 Q56 32 55 37 Q54 40 50 42 L50 45", stroke="#6A2AA0", sw=2.5)
    circle(s, 50, 50, 1.8, fill="#6A2AA0")


def o_clamshell(s):
    shadow(s)
    path(s, "M10 60 Q50 -4 90 60 Z", fill=s.linear([(0, "#FFD8E8"), (1, "#E080A8")]), stroke="#8A3A5A", sw=3)
    for x in (26, 38, 50, 62, 74):
        path(s, "M50 60 L%g 26" % x, stroke="#8A3A5A", sw=1.5, opacity=0.6)
    path(s, "M10 60 Q50 96 90 60 Z", fill="#F0A0C0", stroke="#8A3A5A", sw=3)
    circle(s, 50, 64, 8, fill=s.radial([(0, "#FFFFFF"), (1, "#D0D8E8")]))


def o_beehive(s):
    shadow(s)
    for i, (w, y) in enumerate([(36, 18), (56, 32), (66, 48), (60, 64), (44, 78)]):
        rect(s, 50 - w / 2, y, w, 16, 8, fill=s.linear([(0, "#FFD84A"), (1, "#D08A00")]), stroke="#7A4A00", sw=2.5)
    ellipse(s, 50, 62, 8, 6, fill="#3A2008")


def o_bees(s):
    for cx, cy, sc in [(34, 40, 1.0), (66, 62, 0.85)]:
        ellipse(s, cx - 4 * sc, cy - 12 * sc, 9 * sc, 6 * sc, fill="#FFFFFF", stroke="#8090A0", sw=1.5, opacity=0.9)
        ellipse(s, cx + 6 * sc, cy - 12 * sc, 9 * sc, 6 * sc, fill="#FFFFFF", stroke="#8090A0", sw=1.5, opacity=0.9)
        ellipse(s, cx, cy, 16 * sc, 11 * sc, fill="#FFD21F", stroke="#3A2A00", sw=2.5)
        for dx in (-5, 3):
            path(s, "M%g %g L%g %g" % (cx + dx * sc, cy - 10 * sc, cx + dx * sc, cy + 10 * sc), stroke="#3A2A00", sw=4 * sc)
        circle(s, cx + 12 * sc, cy - 2 * sc, 2, fill="#1A1A1A")


def o_tesla(s):
    shadow(s)
    rect(s, 36, 40, 28, 50, 4, fill=s.linear([(0, "#C08A50"), (1, "#6A3A10")], 0, 0, 1, 0), stroke="#3A2008", sw=3)
    for y in (48, 58, 68, 78):
        rect(s, 32, y, 36, 5, 2, fill="#D88A3A", stroke="#6A3A10", sw=1.5)
    circle(s, 50, 28, 14, fill=s.radial([(0, "#FFFFFF"), (1, "#8AA0C0")]), stroke="#3A4A6A", sw=3)
    path(s, "M50 14 L44 4 L56 8 L50 0 M64 26 L80 18 L74 30 L92 26 M36 26 L22 16 L26 30 L8 24", stroke="#8AE0FF", sw=2.5)


def o_pipes(s):
    pipe = s.linear([(0, "#A0D0A0"), (1, "#3A7A4A")])
    rect(s, 0, 38, 100, 24, 4, fill=pipe, stroke="#1A4A2A", sw=3)
    rect(s, 38, 0, 24, 100, 4, fill=pipe, stroke="#1A4A2A", sw=3)
    circle(s, 50, 50, 16, fill="#5AA06A", stroke="#1A4A2A", sw=3)
    circle(s, 50, 50, 6, fill="#1A4A2A")


# A path's pieces, drawn unturned: the water runs leftward, and a corner is entered from below.
def pipe_shape(shape):
    def draw(s):
        pipe = s.linear([(0, "#A0D0A0"), (1, "#3A7A4A")])
        arms = {0: [(0, 38, 56, 24)], 1: [(0, 38, 100, 24)], 2: [(0, 38, 62, 24), (38, 38, 24, 62)],
                3: [(38, 38, 62, 24), (38, 38, 24, 62)], 4: [(44, 38, 56, 24)]}[shape]
        for x, y, w, h in arms:
            rect(s, x, y, w, h, 4, fill=pipe, stroke="#1A4A2A", sw=3)
        if shape in (0, 4):
            circle(s, 50, 50, 18, fill="#5AA06A", stroke="#1A4A2A", sw=3)
            circle(s, 50, 50, 7, fill="#1A4A2A")
        elif shape in (2, 3):
            circle(s, 50, 50, 12, fill="#5AA06A", stroke="#1A4A2A", sw=3)
    return draw


def o_hydrant(s):
    shadow(s)
    rect(s, 30, 30, 40, 58, 8, fill=s.linear([(0, "#FF7A7A"), (1, "#B0101A")], 0, 0, 1, 0), stroke="#6A0A10", sw=3)
    path(s, "M30 32 Q50 6 70 32 Z", fill="#E03A3A", stroke="#6A0A10", sw=3)
    rect(s, 18, 46, 14, 14, 3, fill="#E03A3A", stroke="#6A0A10", sw=2.5)
    rect(s, 68, 46, 14, 14, 3, fill="#E03A3A", stroke="#6A0A10", sw=2.5)
    rect(s, 26, 82, 48, 8, 2, fill="#8A1010")
    circle(s, 50, 60, 6, fill="#FFD21F", stroke="#7A5000", sw=2)


def o_firespot(s):
    ellipse(s, 50, 84, 34, 8, fill="#3A2010", opacity=0.6)
    path(s, "M50 90 C22 88 18 64 30 46 C32 58 40 60 40 56 C36 40 44 22 58 10 C56 28 74 36 76 58 C78 76 68 88 50 90 Z",
         fill=s.linear([(0, "#FFE066"), (0.5, "#FF8A1F"), (1, "#E0301A")]), stroke="#8A1A0A", sw=3)
    path(s, "M50 86 C38 84 38 70 46 60 C48 68 54 66 56 60 C62 70 62 84 50 86 Z", fill="#FFF4A0")


def o_cloudface(s):
    for cx, cy, r in [(28, 56, 20), (50, 42, 26), (74, 56, 20), (50, 66, 22)]:
        circle(s, cx, cy, r, fill="#F0F4FF", stroke="#8A9AC0", sw=2.5)
    for cx, cy, r in [(28, 56, 18), (50, 42, 24), (74, 56, 18), (50, 66, 20)]:
        circle(s, cx, cy, r, fill="#F0F4FF")
    circle(s, 40, 52, 4, fill="#3A4A6A")
    circle(s, 60, 52, 4, fill="#3A4A6A")
    path(s, "M42 64 Q50 70 58 64", stroke="#3A4A6A", sw=2.5)
    circle(s, 32, 62, 4, fill="#FFA0B0", opacity=0.7)
    circle(s, 68, 62, 4, fill="#FFA0B0", opacity=0.7)


def o_glowbug(s):
    circle(s, 50, 56, 34, fill=s.radial([(0, "#FFFFA0", 0.9), (1, "#FFFFA0", 0)], 0.5, 0.5, 0.5))
    ellipse(s, 40, 40, 12, 8, fill="#FFFFFF", opacity=0.8, stroke="#8090A0", sw=1.5)
    ellipse(s, 60, 40, 12, 8, fill="#FFFFFF", opacity=0.8, stroke="#8090A0", sw=1.5)
    ellipse(s, 50, 60, 12, 16, fill="#E0FF6A", stroke="#6A8A10", sw=2.5)
    circle(s, 50, 40, 9, fill="#3A4A2A")
    path(s, "M46 32 L40 22 M54 32 L60 22", stroke="#3A4A2A", sw=2)


def o_dummy(s):
    rect(s, 12, 12, 76, 76, 14, fill="#9AA0B0", opacity=0.5, stroke="#5A6070", sw=2)


def o_palette(s):
    shadow(s)
    path(s, "M50 12 C80 12 94 34 90 54 C86 70 70 64 66 74 C62 88 44 92 30 84 C12 74 8 50 16 34 C24 18 36 12 50 12 Z",
         fill=s.linear([(0, "#F4D8A8"), (1, "#C09060")]), stroke="#6A4A1A", sw=3)
    circle(s, 54, 70, 7, fill="#FFFFFF", stroke="#6A4A1A", sw=2)
    for (x, y), c in zip([(30, 38), (46, 26), (64, 28), (76, 44), (28, 58)],
                         ["#F0383A", "#FFC81F", "#3CC24A", "#2F8CFF", "#A45BE0"]):
        circle(s, x, y, 7, fill=c, stroke="#1A1A1A", sw=1)


def o_lifestone(s):
    shadow(s)
    path(s, "M30 16 L70 16 L86 50 L70 86 L30 86 L14 50 Z", fill=s.linear([(0, "#A0E8B0"), (1, "#2A8A4A")]),
         stroke="#10502A", sw=3)
    path(s, "M50 68 C36 58 34 46 42 44 C46 43 49 46 50 48 C51 46 54 43 58 44 C66 46 64 58 50 68 Z", fill="#FFFFFF",
         opacity=0.85)


def o_puzzleitem(s):
    o_puzzle(s)


def grid_piece(kind):
    s = Svg()
    if kind == "Wall":
        rect(s, 0, 0, 100, 100, 0, fill=s.linear([(0, "#5A4A3A"), (1, "#2A2018")]))
        for y in (0, 33, 66):
            for x in ((0, 50) if y % 66 == 0 else (-25, 25, 75)):
                rect(s, x + 2, y + 2, 46, 29, 3, fill="#7A6A5A", stroke="#3A2A1A", sw=2)
    elif kind == "Spawner":
        poly(s, [(30, 10), (70, 10), (50, 34)], fill="#FFFFFF", opacity=0.75)
    elif kind == "Gap":
        rect(s, 10, 10, 80, 80, 10, stroke="#FFFFFF", sw=2, opacity=0.15)
    elif kind == "Exit":
        path(s, "M30 64 L50 86 L70 64", stroke="#FFD21F", sw=7)
        path(s, "M30 48 L50 70 L70 48", stroke="#FFD21F", sw=7, opacity=0.6)
    return s


def tag_piece(kind):
    s = Svg(40, 40)
    if kind == "None":
        return s
    arrows = {"Vertical": [90, 270], "Horizontal": [0, 180], "AllDirection": [0, 90, 180, 270],
              "Leftward": [180], "Upward": [270], "Rightward": [0], "Downward": [90]}
    circle(s, 20, 20, 17, fill="#1A2A4A", opacity=0.75, stroke="#FFFFFF", sw=2)
    if kind == "Reverse":
        path(s, "M10 20 A10 10 0 1 1 20 30", stroke="#FFFFFF", sw=3)
        poly(s, [(14, 30), (22, 25), (22, 35)], fill="#FFFFFF")
        return s
    for a in arrows[kind]:
        group(s, "rotate(%g 20 20)" % a, lambda: (
            path(s, "M20 20 L32 20", stroke="#FFFFFF", sw=3),
            poly(s, [(36, 20), (29, 15), (29, 25)], fill="#FFFFFF")))
    return s


def well_piece(kind):
    if kind == "Fill":
        s = Svg()
        rect(s, 0, 0, 100, 100, 0, fill="#2A3A66", opacity=0.72)
        rect(s, 3, 3, 94, 94, 10, fill=s.radial([(0, "#4A5E94"), (1, "#34467A")], 0.5, 0.4, 0.7), opacity=0.9)
        return s
    if kind == "EdgeH":
        s = Svg(100, 20)
        rect(s, 0, 4, 100, 12, 4, fill=s.linear([(0, "#F8E0A8"), (1, "#A8783A")]), stroke="#5A3A10", sw=2)
        return s
    if kind == "EdgeV":
        s = Svg(20, 100)
        rect(s, 4, 0, 12, 100, 4, fill=s.linear([(0, "#F8E0A8"), (1, "#A8783A")], 0, 0, 1, 0), stroke="#5A3A10", sw=2)
        return s
    s = Svg(20, 20)
    circle(s, 10, 10, 8, fill=s.radial([(0, "#FFF0C0"), (1, "#B8883A")]), stroke="#5A3A10", sw=2)
    return s


# ---------------------------------------------------------------- popups and icons

def frame(w, h, radius, fill_stops, stroke, sw, inner=None, shine=True):
    s = Svg(w, h)
    m = sw / 2 + 2
    fill = s.linear(fill_stops)
    rect(s, m, m + 4, w - 2 * m, h - 2 * m - 2, radius, fill="#000000", opacity=0.2)
    rect(s, m, m, w - 2 * m, h - 2 * m - 4, radius, fill=fill, stroke=stroke, sw=sw)
    if inner:
        rect(s, m + sw * 2, m + sw * 2, w - 2 * m - sw * 4, h - 2 * m - sw * 4 - 4, max(radius - sw * 2, 4),
             stroke=inner, sw=sw * 0.6, opacity=0.7)
    if shine:
        rect(s, m + radius * 0.5, m + sw, w - 2 * m - radius, min(radius * 0.6, h * 0.18), radius * 0.3,
             fill="#FFFFFF", opacity=0.35)
    return s


def button(w, h, light, base, dark, pressed):
    s = Svg(w, h)
    r = 30
    if pressed:
        # Sunk: no drop edge, darker face, the shine low.
        rect(s, 4, 12, w - 8, h - 14, r, fill=dark)
        rect(s, 4, 12, w - 8, h - 16, r, fill=s.linear([(0, dark), (1, base)]), stroke=dark, sw=4)
        rect(s, 24, h - 34, w - 48, 12, 6, fill="#FFFFFF", opacity=0.15)
    else:
        rect(s, 4, 10, w - 8, h - 12, r, fill=dark)
        rect(s, 4, 2, w - 8, h - 14, r, fill=s.linear([(0, light), (0.5, base), (1, base)]), stroke=dark, sw=4)
        rect(s, 24, 10, w - 48, 18, 9, fill="#FFFFFF", opacity=0.4)
    return s


def popup_art():
    out = {}
    out["popup_panel"] = frame(860, 760, 36, [(0, "#FFF8E8"), (1, "#F0DDB8")], "#8A5A2A", 10, inner="#D8B888")
    out["popup_banner"] = frame(640, 120, 28, [(0, "#B07AE0"), (1, "#5E2E90")], "#3A1460", 8)
    out["popup_item_frame"] = frame(220, 220, 28, [(0, "#8A9AAE"), (1, "#4A5A6E")], "#2A3444", 8, inner="#C0D0E0")
    # A text entry: light paper with an inked edge, so that the typed text and its hint read.
    out["popup_input_field"] = frame(320, 110, 24, [(0, "#FFFFFF"), (1, "#F6F0E2")], "#8A5A2A", 6, shine=False)
    out["popup_button_yes"] = button(300, 120, "#8AE07A", "#3FA34D", "#1E6A2A", False)
    out["popup_button_yes_pressed"] = button(300, 120, "#8AE07A", "#3FA34D", "#1E6A2A", True)
    out["popup_button_no"] = button(300, 120, "#FFB070", "#E0701A", "#8A3A00", False)
    out["popup_button_no_pressed"] = button(300, 120, "#FFB070", "#E0701A", "#8A3A00", True)
    s = Svg(110, 110)
    circle(s, 55, 58, 50, fill="#000000", opacity=0.2)
    circle(s, 55, 54, 48, fill=s.linear([(0, "#FF8A80"), (1, "#A01A1A")]), stroke="#5A0A0A", sw=5)
    path(s, "M36 35 L74 73 M74 35 L36 73", stroke="#FFFFFF", sw=11)
    out["popup_close"] = s
    s = Svg(160, 160)
    circle(s, 80, 80, 74, fill=s.radial([(0, "#FFF3A0"), (1, "#E0A000")]), stroke="#8A5A00", sw=5)
    rect(s, 72, 36, 16, 60, 8, fill="#FFFFFF")
    circle(s, 80, 116, 10, fill="#FFFFFF")
    out["popup_icon"] = s
    s = Svg(180, 180)
    for i in range(12):
        a = math.radians(30 * i)
        circle(s, 90 + 70 * math.cos(a), 90 + 70 * math.sin(a), 8 + i * 0.8, fill="#FFFFFF",
               opacity=0.25 + 0.06 * i)
    out["popup_spinner"] = s
    # No advert to show: a dark screen whose play sign waits beside a small clock.
    s = Svg(240, 200)
    rect(s, 14, 22, 212, 150, 22, fill="#000000", opacity=0.2)
    rect(s, 10, 14, 212, 150, 22, fill=s.linear([(0, "#C08AF0"), (1, "#6A2EA0")]), stroke="#3A1460", sw=6)
    rect(s, 28, 32, 176, 114, 12, fill=s.linear([(0, "#3A4A7A"), (1, "#1A2244")]))
    path(s, "M92 62 L92 118 L140 90 Z", fill="#FFFFFF", opacity=0.55)
    rect(s, 86, 164, 60, 14, 6, fill="#5E2E90")
    circle(s, 190, 150, 38, fill=s.radial([(0, "#FFFFFF"), (1, "#E4E8F2")]), stroke="#4A5A6E", sw=6)
    path(s, "M190 128 L190 150 L206 160", stroke="#4A5A6E", sw=7)
    out["popup_no_video"] = s
    return out


# ---------------------------------------------------------------- the older popup screen's layouts

def legacy_popup_art():
    out = {}
    out["legacy_popup_pink"] = frame(760, 600, 44, [(0, "#FFC4E0"), (0.5, "#F483B8"), (1, "#D2508E")], "#7A1848", 10,
                                     inner="#FFE2F0")
    out["legacy_popup_blue"] = frame(760, 600, 44, [(0, "#A8DEFF"), (0.5, "#5AA8EE"), (1, "#2C6FC0")], "#123C78", 10,
                                     inner="#DDF2FF")
    out["legacy_popup_row"] = frame(300, 90, 26, [(0, "#FFFFFF"), (1, "#FFE6F2")], "#B04A80", 5, shine=False)
    for name, light, base, dark, knob_x in [("legacy_toggle_off", "#D8D8D8", "#A8A8A8", "#5A5A5A", 34),
                                            ("legacy_toggle_on", "#9CEB86", "#3FB04D", "#1E6A2A", 176)]:
        s = Svg(210, 64)
        rect(s, 3, 5, 204, 56, 28, fill="#000000", opacity=0.2)
        rect(s, 3, 3, 204, 54, 27, fill=s.linear([(0, light), (1, base)]), stroke=dark, sw=4)
        circle(s, knob_x, 30, 22, fill=s.radial([(0, "#FFFFFF"), (1, "#E6E6E6")]), stroke=dark, sw=3)
        out[name] = s
    # The purchase window's pictures, looked up by name.
    s = Svg(200, 200)
    circle(s, 100, 104, 90, fill="#000000", opacity=0.2)
    circle(s, 100, 100, 88, fill=s.radial([(0, "#B6F0FF"), (1, "#2A8AD0")]), stroke="#0E4A80", sw=6)
    for dx, turn in [(-30, -30), (30, 30)]:
        def hammer(dx=dx):
            rect(s, 94 + dx, 70, 12, 90, 5, fill="#9A6A3A", stroke="#4A2A10", sw=3)
            rect(s, 68 + dx, 46, 64, 34, 8, fill="#B8C4D0", stroke="#3A4450", sw=4)
        group(s, "rotate(%d 100 100)" % turn, hammer)
    out["X7Moves2Hammers"] = s
    s = Svg(200, 200)
    path(s, "M100 176 C40 132 14 100 18 66 C22 36 48 22 70 24 C84 26 94 34 100 46 C106 34 116 26 130 24 "
            "C152 22 178 36 182 66 C186 100 160 132 100 176 Z", fill=s.radial([(0, "#FF9A9A"), (1, "#D0203A")]),
         stroke="#6A0A1A", sw=7)
    path(s, "M60 54 C52 60 48 70 50 82", stroke="#FFFFFF", sw=9, opacity=0.6)
    out["ExtraLives"] = s
    s = Svg(200, 200)
    path(s, "M64 92 L64 62 C64 34 86 18 108 20 C128 22 142 38 142 56", stroke="#6A7480", sw=18)
    rect(s, 40, 88, 120, 96, 16, fill=s.linear([(0, "#FFE07A"), (1, "#D09A10")]), stroke="#6A4A00", sw=6)
    circle(s, 100, 128, 14, fill="#4A3000")
    rect(s, 94, 132, 12, 30, 5, fill="#4A3000")
    out["UnlockBlocker"] = s
    return out


def icon_art():
    out = {}
    s = Svg()
    o_coin(s)
    out["Icon_Coin"] = s
    s = Svg()
    path(s, SILHOUETTES["Red"][1], fill=s.radial([(0, "#FF9A9A"), (1, "#C0101A")]), stroke="#6A0A10", sw=4)
    gloss(s, 34, 30, 10, 5)
    out["Icon_Heart"] = s
    s = Svg()
    poly(s, star_points(50, 54, 44, 20), fill=s.radial([(0, "#FFF8B0"), (1, "#F0A000")]), stroke="#8A5A00", sw=4)
    gloss(s, 40, 36, 10, 4)
    out["Icon_Star"] = s
    s = Svg()
    key = s.linear([(0, "#FFF3A0"), (1, "#D89A00")])
    circle(s, 32, 36, 22, fill=key, stroke="#7A5000", sw=4)
    circle(s, 32, 36, 9, fill="#FFFFFF", stroke="#7A5000", sw=3)
    path(s, "M48 48 L86 86 M70 70 L80 60 M78 78 L88 68", stroke="#7A5000", sw=12)
    path(s, "M48 48 L86 86 M70 70 L80 60 M78 78 L88 68", stroke="#FFD84A", sw=6)
    out["Icon_Key"] = s
    s = Svg()
    heart = SILHOUETTES["Red"][1]
    path(s, heart, fill=s.radial([(0, "#C8C8D0"), (1, "#6A6A78")]), stroke="#3A3A48", sw=4)
    path(s, "M50 24 L42 42 L56 54 L44 70 L50 88", stroke="#3A3A48", sw=7)
    path(s, "M50 24 L42 42 L56 54 L44 70 L50 88", stroke="#F4F4F8", sw=3)
    out["Icon_HeartBroken"] = s
    return out


# ---------------------------------------------------------------- level effects: chain banner, thrower, fireworks

def chain_ribbon():
    """The chain banner's ribbon: a rose band with folded tails and a gold edge, room for a phrase."""
    w, h = 820, 230
    s = Svg(w, h)
    tail = s.linear([(0, "#B0245A"), (1, "#6E0E34")])
    for side in (1, -1):
        x0 = 40 if side == 1 else w - 40
        pts = [(x0, 70), (x0 + side * 120, 70), (x0 + side * 120, 190), (x0, 190), (x0 + side * 45, 130)]
        poly(s, pts, fill=tail, stroke="#4A0620", sw=5)
        poly(s, [(x0 + side * 120, 190), (x0 + side * 150, 170), (x0 + side * 120, 150)], fill="#4A0620")
    band = s.linear([(0, "#FF8FB5"), (0.45, "#E8457E"), (1, "#A81C50")])
    path(s, "M150 40 Q410 10 670 40 L690 170 Q410 140 130 170 Z", fill=band, stroke="#5A0A2A", sw=7)
    path(s, "M160 54 Q410 26 660 54", stroke="#FFD45A", sw=6, opacity=0.9)
    path(s, "M146 156 Q410 126 674 156", stroke="#FFD45A", sw=6, opacity=0.9)
    path(s, "M190 62 Q410 40 630 62 L634 80 Q410 58 186 80 Z", fill="#FFFFFF", opacity=0.35)
    for x, y, r in [(120, 30, 12), (700, 26, 14), (760, 120, 9), (60, 120, 8)]:
        poly(s, star_points(x, y, r, r * 0.42, 4, -90), fill="#FFF2A0", stroke="#C08A00", sw=1.5)
    return s


def eldermoss_thrower():
    """The elder Dwimble who throws the charged spell book: a mossy round body, leaf hat, raised arm."""
    s = Svg(240, 240)
    shadow(s, 120, 226, 70, 9)
    moss = s.radial([(0, "#B8F07A"), (0.6, "#5DAA3A"), (1, "#2E6A1E")])
    path(s, "M58 150 Q40 112 80 96", stroke="#2E6A1E", sw=22)
    path(s, "M182 150 Q214 104 196 62", stroke="#2E6A1E", sw=22)
    circle(s, 196, 58, 16, fill="#8FD05A", stroke="#2E6A1E", sw=4)
    ellipse(s, 120, 150, 78, 72, fill=moss, stroke="#1E4A12", sw=6)
    ellipse(s, 120, 176, 46, 30, fill="#E8F7C8", opacity=0.8)
    for x, y in [(78, 120), (160, 112), (100, 196), (150, 190)]:
        circle(s, x, y, 7, fill="#3E8A26", opacity=0.7)
    for cx in (96, 144):
        ellipse(s, cx, 132, 17, 21, fill="#FFFFFF", stroke="#1E4A12", sw=3)
        circle(s, cx + 3, 136, 9, fill="#1A1A2A")
        circle(s, cx + 6, 131, 3, fill="#FFFFFF")
    path(s, "M104 164 Q120 178 136 164", stroke="#1E4A12", sw=5)
    path(s, "M70 90 Q120 20 170 90 Q120 70 70 90 Z", fill=s.linear([(0, "#7ED048"), (1, "#2E7A1E")]),
         stroke="#1E4A12", sw=5)
    path(s, "M120 34 Q132 10 150 8", stroke="#1E4A12", sw=5)
    path(s, "M96 66 Q120 52 146 66", stroke="#CFF59A", sw=4, opacity=0.8)
    gloss(s, 92, 112, 20, 10, 0.35)
    return s


def firework_burst(light, base, dark):
    """One burst of the win popup's fireworks: rays and sparks around a bright heart."""
    s = Svg(260, 260)
    c = 130
    for i in range(16):
        a = math.radians(22.5 * i)
        r0, r1 = (30, 118) if i % 2 == 0 else (40, 92)
        path(s, "M%.1f %.1f L%.1f %.1f" % (c + r0 * math.cos(a), c + r0 * math.sin(a), c + r1 * math.cos(a),
                                           c + r1 * math.sin(a)), stroke=base if i % 2 == 0 else light, sw=7)
        circle(s, c + (r1 + 8) * math.cos(a), c + (r1 + 8) * math.sin(a), 7 if i % 2 == 0 else 5, fill=light,
               stroke=dark, sw=1.5)
    circle(s, c, c, 34, fill=s.radial([(0, "#FFFFFF"), (0.5, light), (1, base)], 0.5, 0.5, 0.6))
    poly(s, star_points(c, c, 26, 10, 4, -45), fill="#FFFFFF", opacity=0.85)
    return s


def level_art():
    return {
        "hud_chain_ribbon": chain_ribbon(),
        "hud_eldermoss_thrower": eldermoss_thrower(),
        "win_firework_gold": firework_burst("#FFF3A0", "#FFC81F", "#A06A00"),
        "win_firework_pink": firework_burst("#FFC0DA", "#F04C8C", "#8A1040"),
        "win_firework_blue": firework_burst("#B8E6FF", "#2F8CFF", "#1446A8"),
    }



# ---------------------------------------------------------------- the screens' pictures

def scaled(drawing, w, h):
    """A 100x100 drawing fitted into a w x h picture, centred."""
    s = Svg(w, h)
    k = min(w, h) / 100.0
    s.defs, s.ids = drawing.defs, drawing.ids
    s.add('<g transform="translate(%g %g) scale(%g)">' % ((w - 100 * k) / 2, (h - 100 * k) / 2, k))
    s.body += drawing.body
    s.add("</g>")
    return s


def drawn(fn):
    s = Svg()
    fn(s)
    return s


def shade(colour, f):
    """The colour lightened (f > 0) or darkened (f < 0)."""
    c = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    c = [min(255, int(v + (255 - v) * f)) if f > 0 else max(0, int(v * (1 + f))) for v in c]
    return "#%02X%02X%02X" % tuple(c)


def panel_of(entry, inner=True):
    """A raised panel in the entry's colour, sliced at its border."""
    w, h = entry["size"]
    base = entry.get("color", "#9A9A9A")
    border = entry.get("border", [min(w, h) * 0.2])[0]
    sw = max(3, min(8, border / 5))
    return frame(w, h, max(6, border * 0.8), [(0, shade(base, 0.3)), (0.4, base), (1, shade(base, -0.12))],
                 shade(base, -0.45), sw,
                 inner=shade(base, 0.55) if inner and min(w, h) > 80 else None)


def pill_of(entry):
    w, h = entry["size"]
    base = entry.get("color", "#9A9A9A")
    s = Svg(w, h)
    r = min(h / 2 - 2, entry.get("border", [h / 2])[0])
    rect(s, 2, 4, w - 4, h - 6, r, fill="#000000", opacity=0.2)
    rect(s, 2, 2, w - 4, h - 6, r, fill=s.linear([(0, shade(base, 0.3)), (1, base)]), stroke=shade(base, -0.5), sw=3)
    rect(s, r * 0.8, 5, w - r * 1.6, max(4, h * 0.16), h * 0.08, fill="#FFFFFF", opacity=0.3)
    return s


def disc(s, cx, cy, r, base, sw=4):
    circle(s, cx, cy + r * 0.06, r, fill="#000000", opacity=0.2)
    circle(s, cx, cy, r - sw / 2, fill=s.radial([(0, shade(base, 0.45)), (0.7, base), (1, shade(base, -0.3))]),
           stroke=shade(base, -0.5), sw=sw)


def badge(s, base):
    disc(s, 50, 50, 44, base, 6)
    circle(s, 50, 50, 38, stroke="#FFFFFF", sw=4, opacity=0.9)
    gloss(s, 40, 30, 14, 6, 0.45)


def gear(s):
    disc(s, 50, 50, 46, "#7A5AC8", 5)
    teeth = []
    for i in range(16):
        a = math.radians(i * 22.5 - 90)
        r = 34 if i % 2 == 0 else 26
        for da in (-7, 7):
            teeth.append((50 + r * math.cos(a + math.radians(da)), 50 + r * math.sin(a + math.radians(da))))
    poly(s, teeth, fill=s.linear([(0, "#FFFFFF"), (1, "#D8DCEA")]), stroke="#3A2A70", sw=3)
    circle(s, 50, 50, 11, fill="#7A5AC8", stroke="#3A2A70", sw=3)
    gloss(s, 38, 24, 14, 5, 0.35)


def padlock(s):
    path(s, "M30 46 L30 32 Q30 12 50 12 Q70 12 70 32 L70 46", stroke="#3A3F55", sw=11)
    path(s, "M30 46 L30 32 Q30 12 50 12 Q70 12 70 32 L70 46", stroke="#A8B0C8", sw=6)
    rect(s, 18, 42, 64, 50, 10, fill=s.linear([(0, "#FFE680"), (1, "#D89A00")]), stroke="#7A5000", sw=4)
    circle(s, 50, 62, 7, fill="#5A3A00")
    path(s, "M50 64 L50 78", stroke="#5A3A00", sw=6)
    rect(s, 24, 46, 30, 6, 3, fill="#FFFFFF", opacity=0.5)


def check_mark(s, base="#27AE60"):
    disc(s, 50, 50, 44, base, 5)
    path(s, "M28 52 L44 68 L74 34", stroke="#FFFFFF", sw=12)


def cross_mark(s):
    disc(s, 50, 50, 44, "#E53935", 5)
    path(s, "M32 32 L68 68 M68 32 L32 68", stroke="#FFFFFF", sw=12)


def clock(s):
    disc(s, 50, 50, 44, "#F0A030", 5)
    circle(s, 50, 50, 32, fill="#FFFFFF", stroke="#7A4A00", sw=3)
    path(s, "M50 50 L50 28 M50 50 L64 58", stroke="#3A2A10", sw=6)


def moves_icon(s):
    disc(s, 50, 50, 44, "#2E86C1", 5)
    path(s, "M30 62 Q30 34 56 34 L56 24 L76 42 L56 60 L56 50 Q42 48 30 62 Z", fill="#FFFFFF", stroke="#134A70", sw=3)


def star_coin(s):
    disc(s, 50, 50, 44, "#F1C40F", 5)
    poly(s, star_points(50, 52, 30, 13), fill="#FFF6B0", stroke="#A06A00", sw=3)


def face(s, skin, dark, ears=None, horns=False, whiskers=False, beard=False):
    if horns:
        poly(s, [(22, 34), (12, 6), (38, 24)], fill="#F4E8C8", stroke="#5A4A30", sw=3)
        poly(s, [(78, 34), (88, 6), (62, 24)], fill="#F4E8C8", stroke="#5A4A30", sw=3)
    if ears:
        poly(s, [(18, 40), (20, 6), (46, 24)], fill=skin, stroke=dark, sw=3)
        poly(s, [(82, 40), (80, 6), (54, 24)], fill=skin, stroke=dark, sw=3)
        poly(s, [(24, 34), (25, 16), (38, 26)], fill=ears)
        poly(s, [(76, 34), (75, 16), (62, 26)], fill=ears)
    circle(s, 50, 56, 38, fill=s.radial([(0, shade(skin, 0.35)), (1, skin)]), stroke=dark, sw=4)
    for x in (36, 64):
        ellipse(s, x, 50, 8, 10, fill="#FFFFFF", stroke=dark, sw=2)
        circle(s, x + 1, 52, 4.5, fill="#1A1020")
        circle(s, x + 3, 49, 1.6, fill="#FFFFFF")
    if whiskers:
        for y in (64, 70):
            path(s, "M14 %g L34 66 M86 %g L66 66" % (y, y), stroke="#E8E8F0", sw=2)
        poly(s, [(46, 62), (54, 62), (50, 67)], fill="#FF8AB0")
    if beard:
        path(s, "M24 66 Q50 104 76 66 Q64 80 50 78 Q36 80 24 66 Z", fill="#E8E8E0", stroke="#8A8A80", sw=2)
    path(s, "M40 74 Q50 80 60 74", stroke=dark, sw=3)


def booster_icon(kind):
    s = Svg()
    if kind == "Hammer":
        o_hammer(s)
    elif kind == "Swap":
        shadow(s)
        path(s, "M18 38 L70 38 L70 26 L90 44 L70 62 L70 50 L18 50 Z", fill="#3CC2A0", stroke="#0E5A48", sw=3)
        path(s, "M82 66 L30 66 L30 54 L10 72 L30 90 L30 78 L82 78 Z", fill="#FFC81F", stroke="#8A5A00", sw=3)
    elif kind == "Row":
        shadow(s)
        path(s, "M6 50 L26 32 L26 42 L74 42 L74 32 L94 50 L74 68 L74 58 L26 58 L26 68 Z",
             fill=s.linear([(0, "#E3B8FF"), (1, "#7A3AB0")]), stroke="#3A1460", sw=3)
        poly(s, star_points(50, 50, 10, 4), fill="#FFFFFF")
    elif kind == "Column":
        shadow(s)
        path(s, "M50 6 L68 26 L58 26 L58 74 L68 74 L50 94 L32 74 L42 74 L42 26 L32 26 Z",
             fill=s.linear([(0, "#FFB070"), (1, "#C04A00")], 0, 0, 1, 0), stroke="#6A2A00", sw=3)
        poly(s, star_points(50, 50, 10, 4), fill="#FFFFFF")
    return s


def glow(w, h, colour, core=0.85):
    s = Svg(w, h)
    circle(s, w / 2, h / 2, min(w, h) / 2, fill=s.radial([(0, "#FFFFFF", core), (0.35, colour, 0.75), (1, colour, 0)],
                                                          0.5, 0.5, 0.5))
    return s


def ribbon_of(entry):
    """A banner: a ribbon whose ends fold behind it, in the entry's colour."""
    w, h = entry["size"]
    base = entry.get("color", "#7A4FA0")
    s = Svg(w, h)
    r = min(h * 0.3, entry.get("border", [24])[0])
    rect(s, 4, 8, w - 8, h - 12, r, fill="#000000", opacity=0.22)
    rect(s, 4, 4, w - 8, h - 12, r, fill=s.linear([(0, shade(base, 0.4)), (0.5, base), (1, shade(base, -0.25))]),
         stroke=shade(base, -0.55), sw=5)
    rect(s, 4 + r, 10, w - 8 - 2 * r, max(6, h * 0.14), h * 0.07, fill="#FFFFFF", opacity=0.3)
    path(s, "M%g %g L%g %g" % (4 + r, h - 16, w - 4 - r, h - 16), stroke=shade(base, 0.5), sw=2, opacity=0.6)
    return s


def halo(w, h, colour):
    """A glow strongest at its rim, round something drawn over its middle."""
    s = Svg(w, h)
    circle(s, w / 2, h / 2, min(w, h) / 2, fill=s.radial([(0, colour, 0.6), (0.8, colour, 0.95), (1, colour, 0)],
                                                          0.5, 0.5, 0.5))
    return s


def charger_back():
    s = Svg(150, 150)
    circle(s, 75, 78, 72, fill="#000000", opacity=0.25)
    circle(s, 75, 75, 70, fill=s.radial([(0, "#4A3A78"), (1, "#1A1230")], 0.5, 0.4, 0.6), stroke="#FFD27A", sw=5)
    circle(s, 75, 75, 64, fill="#0E0A1C", opacity=0.8)
    return s


def charger_fill():
    s = Svg(150, 150)
    circle(s, 75, 75, 64, fill=s.linear([(0, "#FFE27A"), (0.35, "#F08AFF"), (1, "#7A2AD0")]))
    for x, y, r in [(52, 96, 6), (96, 108, 4), (84, 70, 5), (60, 120, 3), (104, 84, 3)]:
        circle(s, x, y, r, fill="#FFFFFF", opacity=0.55)
    ellipse(s, 58, 40, 20, 8, fill="#FFFFFF", opacity=0.35)
    return s


def charger_ring():
    s = Svg(190, 190)
    circle(s, 95, 95, 86, stroke="#FFFFFF", sw=10, opacity=0.9)
    circle(s, 95, 95, 76, stroke="#E8B0FF", sw=6, opacity=0.7)
    for i in range(8):
        a = math.radians(45 * i)
        poly(s, star_points(95 + 86 * math.cos(a), 95 + 86 * math.sin(a), 9, 3.5, 4), fill="#FFFFFF")
    return s


SCREEN_DRAWINGS = {
    "hud_settings": lambda e: scaled(drawn(gear), *e["size"]),
    "hud_lock": lambda e: scaled(drawn(padlock), *e["size"]),
    "hud_badge": lambda e: scaled(drawn(lambda s: badge(s, "#E53935")), *e["size"]),
    "hud_check": lambda e: scaled(drawn(check_mark), *e["size"]),
    "hud_cross": lambda e: scaled(drawn(cross_mark), *e["size"]),
    "moves": lambda e: scaled(drawn(moves_icon), *e["size"]),
    "hud_fly_moves": lambda e: scaled(drawn(moves_icon), *e["size"]),
    "time": lambda e: scaled(drawn(clock), *e["size"]),
    "Score": lambda e: scaled(drawn(star_coin), *e["size"]),
    "hud_boss_head": lambda e: scaled(drawn(lambda s: face(s, "#8A4AB0", "#3A1460", horns=True)), *e["size"]),
    "hud_grimpaw_head": lambda e: scaled(drawn(lambda s: face(s, "#2A2A3A", "#0A0A14", ears="#FF8AB0", whiskers=True)),
                                         *e["size"]),
    "hud_charger_back": lambda e: charger_back(),
    "hud_charger_fill": lambda e: charger_fill(),
    "hud_charger_almost": lambda e: halo(190, 190, "#FFC81F"),
    "hud_charger_charging": lambda e: charger_ring(),
    "hud_spellbook": lambda e: scaled(spellbook(False), *e["size"]),
    "hud_burst": lambda e: glow(*e["size"], "#FFF6C0"),
    "hud_icon_HammerBooster": lambda e: scaled(booster_icon("Hammer"), *e["size"]),
    "hud_icon_SwapBooster": lambda e: scaled(booster_icon("Swap"), *e["size"]),
    "hud_icon_RowBooster": lambda e: scaled(booster_icon("Row"), *e["size"]),
    "hud_icon_ColumnBooster": lambda e: scaled(booster_icon("Column"), *e["size"]),
    "hud_banner_regular": ribbon_of, "hud_banner_hard": ribbon_of, "hud_banner_superhard": ribbon_of,
    "levelstart_banner_medium": ribbon_of, "levelstart_banner_hard": ribbon_of, "levelstart_banner_veryhard": ribbon_of,
    "hud_tooltip": pill_of, "levelstart_timer": pill_of, "levelstart_free_badge": pill_of, "levelstart_hint": pill_of,
    "levelstart_coins_bar": pill_of,
    "levelstart_count_badge": lambda e: scaled(drawn(lambda s: badge(s, "#E53935")), *e["size"]),
    "levelstart_glow": lambda e: glow(*e["size"], "#FFE680"),
    "levelstart_boss_face": lambda e: scaled(drawn(lambda s: face(s, "#8A4AB0", "#3A1460", horns=True)), *e["size"]),
    "levelstart_cat_face": lambda e: scaled(drawn(lambda s: face(s, "#2A2A3A", "#0A0A14", ears="#FF8AB0", whiskers=True)),
                                            *e["size"]),
    "levelstart_elder_face": lambda e: scaled(drawn(lambda s: face(s, "#7AC08A", "#1E5A2A", beard=True)), *e["size"]),
    "Mordquill": lambda e: scaled(drawn(lambda s: face(s, "#8A4AB0", "#3A1460", horns=True)), *e["size"]),
    "Grimpaw": lambda e: scaled(drawn(lambda s: face(s, "#2A2A3A", "#0A0A14", ears="#FF8AB0", whiskers=True)), *e["size"]),
    "levelstart_reward_rowcolumn": lambda e: scaled(rocket(True), *e["size"]),
    "levelstart_reward_bomb": lambda e: scaled(bomb(1.0, True, 10), *e["size"]),
    "AreaBombsBooster": lambda e: scaled(bomb(1.0, True, 10), *e["size"]),
    "Eldermoss": lambda e: scaled(bomb(1.0, True, 10), *e["size"]),
    "ColorBombBooster": lambda e: scaled(rainbow_bomb(), *e["size"]),
    "Delvick": lambda e: scaled(rainbow_bomb(), *e["size"]),
    "RowColumnHomingBombsBooster": lambda e: scaled(homing_bomb(), *e["size"]),
    "Fizzlit": lambda e: scaled(homing_bomb(), *e["size"]),
    "Medium_Button": lambda e: button(e["size"][0], e["size"][1], "#8AE07A", "#3FA34D", "#1E6A2A", False),
    "Hard_Button": lambda e: button(e["size"][0], e["size"][1], "#FFC080", "#E67E22", "#8A4A00", False),
    "VeryHard_Button": lambda e: button(e["size"][0], e["size"][1], "#E07A70", "#922B21", "#4A0A08", False),
    "levelstart_watch_button": lambda e: button(e["size"][0], e["size"][1], "#D0A0F0", "#8E44AD", "#4A1A6A", False),
    "Fx_Burst": lambda e: glow(*e["size"], "#FFF1A8"),
    "Fx_Blast": lambda e: glow(*e["size"], "#FF8A3D"),
    "Fx_Flash": lambda e: glow(*e["size"], "#FFFFFF", 1.0),
    "Fx_Orb": lambda e: glow(*e["size"], "#B8F0FF", 1.0),
}


GIFT_WRAPS = ["#6FBF5A", "#4FA6E0", "#B078E0", "#F0A030", "#E8505A"]


def eldermoss_gift(count, opened):
    """The streak gift: a mossy box whose wrap warms and whose stars grow with the streak (1 to 5);
    opened, its lid tilts up and light spills out."""
    def draw(s):
        wrap = GIFT_WRAPS[count - 1]
        shadow(s, 50, 93, 34, 5)
        if opened:
            circle(s, 50, 46, 34, fill=s.radial([(0, "#FFFFFF", 0.95), (0.4, "#FFF1A8", 0.7), (1, "#FFF1A8", 0)],
                                                 0.5, 0.5, 0.5))
        rect(s, 20, 48, 60, 42, 6, fill=s.linear([(0, shade(wrap, 0.25)), (1, shade(wrap, -0.35))]),
             stroke=shade(wrap, -0.55), sw=2.5)
        rect(s, 45, 48, 10, 42, 0, fill="#FFE07A", stroke="#B8860B", sw=1.5)
        lid = (lambda: rect(s, 15, 36, 70, 14, 5, fill=s.linear([(0, shade(wrap, 0.35)), (1, shade(wrap, -0.2))]),
                                stroke=shade(wrap, -0.55), sw=2.5))
        if opened:
            group(s, "rotate(-24 18 36) translate(-6 -14)", lid)
        else:
            lid()
            rect(s, 45, 36, 10, 14, 0, fill="#FFE07A", stroke="#B8860B", sw=1.5)
            ellipse(s, 40, 32, 9, 6, fill="#FFE07A", stroke="#B8860B", sw=1.5)
            ellipse(s, 60, 32, 9, 6, fill="#FFE07A", stroke="#B8860B", sw=1.5)
        # One star per streak step along the box.
        for i in range(count):
            cx = 50 + (i - (count - 1) / 2.0) * 11
            poly(s, star_points(cx, 72, 5, 2.2), fill="#FFFFFF", stroke="#B8860B", sw=0.8)
        gloss(s, 34, 56, 10, 4, 0.4)
    return drawn(draw)


for _n in range(1, 6):
    SCREEN_DRAWINGS["EldermossGift_Closed_%d" % _n] = (lambda n: lambda e: scaled(eldermoss_gift(n, False), *e["size"]))(_n)
    SCREEN_DRAWINGS["EldermossGift_Open_%d" % _n] = (lambda n: lambda e: scaled(eldermoss_gift(n, True), *e["size"]))(_n)


def screen_piece(name, entry):
    """The entry's own drawing; else a raised panel (frames, slots, cards, bars) in its colour."""
    if name in SCREEN_DRAWINGS:
        return SCREEN_DRAWINGS[name](entry)
    if entry.get("shape") == "circle":
        w, h = entry.get("size", [100, 100])
        return scaled(drawn(lambda s: disc(s, 50, 50, 46, entry.get("color", "#9A9A9A"))), w, h)
    entry = dict(entry)
    entry.setdefault("size", [100, 100])
    return panel_of(entry)


def world_map():
    """The world map under the main menu: meadows, a river, woods and the path of level markers."""
    w, h = 1080, 1920
    s = Svg(w, h)
    rect(s, 0, 0, w, h, 0, fill=s.linear([(0, "#7CCB5A"), (0.5, "#5DAE48"), (1, "#4A9A3C")]))
    for cx, cy, rx, ry, c in [(180, 300, 320, 200, "#8AD46A"), (900, 700, 300, 220, "#6ABE50"),
                              (200, 1200, 360, 240, "#72C458"), (880, 1600, 340, 260, "#86D066"),
                              (540, 960, 260, 160, "#66B84E")]:
        ellipse(s, cx, cy, rx, ry, fill=c, opacity=0.8)
    # The river, from the top right down to the bottom left.
    river = "M1080 180 C860 260 760 420 840 600 C920 780 700 900 560 1010 C420 1120 120 1160 0 1300"
    path(s, river, stroke="#3A8FD0", sw=96)
    path(s, river, stroke="#6FC0F0", sw=64)
    path(s, river, stroke="#B8E6FF", sw=10, opacity=0.6)
    # Woods.
    for x, y, r in [(90, 560, 46), (150, 620, 38), (60, 680, 42), (960, 1080, 48), (1010, 1160, 40),
                    (900, 1180, 36), (120, 1700, 44), (200, 1780, 40), (980, 320, 42), (300, 140, 40),
                    (380, 200, 34), (760, 1420, 38), (640, 280, 30)]:
        ellipse(s, x, y + r * 0.9, r * 0.9, r * 0.25, fill="#000000", opacity=0.15)
        rect(s, x - 6, y + r * 0.3, 12, r * 0.7, 4, fill="#7A4A1A")
        circle(s, x, y, r, fill=s.radial([(0, "#7ED860"), (1, "#2E7A2A")]), stroke="#1E5A1E", sw=3)
    # Hills at the top.
    path(s, "M0 120 Q180 20 360 110 Q540 10 720 100 Q900 0 1080 90 L1080 0 L0 0 Z", fill="#4E8A3A")
    # The path of the levels, winding up from the bottom, with its bridge over the river.
    road = ("M540 1900 C300 1800 260 1640 460 1540 C700 1420 820 1300 620 1180 C420 1060 300 960 480 860 "
            "C660 760 760 640 560 540 C360 440 320 320 520 220 C640 160 700 100 720 0")
    path(s, road, stroke="#B88A4A", sw=70)
    path(s, road, stroke="#F0D8A0", sw=54)
    path(s, road, stroke="#FFFFFF", sw=6, opacity=0.35)
    # Level markers along the path: done ones gold with a star, the next one glowing, later ones grey.
    markers = [(330, 1650), (560, 1500), (740, 1330), (560, 1160), (360, 1000), (520, 840),
               (700, 700), (520, 540), (360, 390), (560, 210)]
    for i, (x, y) in enumerate(markers):
        ellipse(s, x, y + 34, 44, 12, fill="#000000", opacity=0.2)
        if i == 0:
            circle(s, x, y, 62, fill=s.radial([(0, "#FFFFFF", 0.9), (1, "#FFE680", 0)], 0.5, 0.5, 0.5))
        base = "#FFC81F" if i == 0 else "#C8D0DC"
        circle(s, x, y, 40, fill=s.radial([(0, shade(base, 0.5)), (1, base)]), stroke=shade(base, -0.5), sw=6)
        circle(s, x, y, 28, stroke="#FFFFFF", sw=4, opacity=0.7)
        if i == 0:
            poly(s, star_points(x, y + 2, 20, 9), fill="#FFFFFF", stroke="#A06A00", sw=2)
    return s


def icon_disc(base, draw):
    """A round icon: a coloured disc with a white drawing on it."""
    s = Svg()
    disc(s, 50, 50, 46, base, 5)
    draw(s)
    gloss(s, 38, 26, 16, 7, 0.35)
    return s


def i_privacy(s):
    path(s, "M50 16 L78 26 L78 50 C78 68 64 80 50 86 C36 80 22 68 22 50 L22 26 Z", fill="#FFFFFF", stroke="#1E5A8A", sw=4)
    path(s, "M36 50 L46 60 L66 38", stroke="#27AE60", sw=7)


def i_age(s):
    rect(s, 24, 50, 52, 30, 6, fill="#FFE0F0", stroke="#8A2A5A", sw=3)
    rect(s, 24, 50, 52, 9, 4, fill="#FF8AC0")
    for x in (36, 50, 64):
        rect(s, x - 3, 32, 6, 18, 2, fill="#FFFFFF", stroke="#8A2A5A", sw=2)
        ellipse(s, x, 27, 4, 6, fill="#FFC81F")


def i_support(s):
    path(s, "M22 26 Q22 18 30 18 L70 18 Q78 18 78 26 L78 56 Q78 64 70 64 L46 64 L32 78 L34 64 L30 64 Q22 64 22 56 Z",
         fill="#FFFFFF", stroke="#1E5A8A", sw=3)
    path(s, "M42 34 Q42 26 50 26 Q58 26 58 34 Q58 40 50 42 L50 48", stroke="#2F8CFF", sw=6)
    circle(s, 50, 56, 3.5, fill="#2F8CFF")


def i_language(s):
    circle(s, 50, 50, 30, fill="#BFE8FF", stroke="#FFFFFF", sw=5)
    ellipse(s, 50, 50, 13, 30, stroke="#FFFFFF", sw=4)
    path(s, "M20 50 L80 50 M26 34 L74 34 M26 66 L74 66", stroke="#FFFFFF", sw=4)
    path(s, "M38 30 Q44 40 38 48 Q48 52 44 62", stroke="#3CC24A", sw=6)


def i_facebook(s):
    path(s, "M56 84 L56 56 L66 56 L68 45 L56 45 L56 37 Q56 32 62 32 L69 32 L69 22 Q64 21 58 21 "
            "Q44 21 44 36 L44 45 L34 45 L34 56 L44 56 L44 84 Z", fill="#FFFFFF")


def i_google(s):
    poly(s, [(36, 24), (76, 50), (36, 76)], fill="#FFFFFF", stroke="#1C7A2A", sw=3)
    poly(s, [(36, 24), (56, 50), (36, 76)], fill="#B6F27A")


def i_consent(s):
    rect(s, 28, 22, 44, 56, 6, fill="#FFFFFF", stroke="#5E2494", sw=3)
    for y in (36, 48, 60):
        path(s, "M38 %g L62 %g" % (y, y), stroke="#A45BE0", sw=4)
    circle(s, 68, 70, 12, fill="#27AE60", stroke="#FFFFFF", sw=3)
    path(s, "M62 70 L67 75 L75 65", stroke="#FFFFFF", sw=3)


def i_survey(s):
    rect(s, 28, 20, 44, 62, 6, fill="#FFFFFF", stroke="#8A4A00", sw=3)
    rect(s, 40, 15, 20, 10, 4, fill="#C07A00")
    for y in (38, 52, 66):
        rect(s, 35, y - 4, 8, 8, 2, fill="#FFC81F", stroke="#8A4A00", sw=2)
        path(s, "M48 %g L64 %g" % (y, y), stroke="#C07A00", sw=4)


def i_exit(s):
    rect(s, 26, 18, 34, 64, 4, fill="#C8945A", stroke="#5A3A1A", sw=3)
    circle(s, 52, 52, 3.5, fill="#FFE680")
    path(s, "M58 50 L80 50 M70 40 L80 50 L70 60", stroke="#FFFFFF", sw=6)


def i_thanks(s):
    path(s, "M50 80 C26 64 16 50 18 36 C20 24 30 18 40 20 C45 21 48 25 50 30 C52 25 55 21 60 20 "
            "C70 18 80 24 82 36 C84 50 74 64 50 80 Z", fill="#FF6B8A", stroke="#FFFFFF", sw=4)
    poly(s, star_points(70, 26, 10, 4), fill="#FFE680")


def i_download(s):
    path(s, "M28 62 Q16 62 16 50 Q16 38 30 38 Q32 24 48 24 Q62 24 66 36 Q84 34 84 50 Q84 62 72 62 Z",
         fill="#FFFFFF", stroke="#1E5A8A", sw=3)
    path(s, "M50 40 L50 74 M38 62 L50 76 L62 62", stroke="#2F8CFF", sw=6)


def i_message(s):
    rect(s, 20, 30, 60, 42, 6, fill="#FFFFFF", stroke="#8A4A0A", sw=3)
    path(s, "M22 33 L50 56 L78 33", stroke="#E67E22", sw=5)


def i_newstuff(s):
    rect(s, 24, 44, 52, 34, 4, fill="#FFFFFF", stroke="#6A2A8A", sw=3)
    rect(s, 20, 34, 60, 14, 4, fill="#FFE680", stroke="#6A2A8A", sw=3)
    path(s, "M50 34 L50 78", stroke="#A45BE0", sw=7)
    path(s, "M50 34 Q36 16 30 28 Q28 36 50 34 Q72 36 70 28 Q64 16 50 34 Z", fill="#A45BE0", stroke="#6A2A8A", sw=2)


def avatar_default():
    s = Svg()
    disc(s, 50, 50, 46, "#8FD3FF", 5)
    ellipse(s, 50, 58, 26, 24, fill=s.radial([(0, "#FFE6C8"), (1, "#E8B88A")]), stroke="#7A4A2A", sw=3)
    path(s, "M22 50 Q24 22 50 20 Q76 22 78 50 Q66 36 50 38 Q34 36 22 50 Z", fill="#6A3A1A")
    for x in (41, 59):
        circle(s, x, 58, 4, fill="#1A1020")
        circle(s, x + 1.5, 56.5, 1.3, fill="#FFFFFF")
    path(s, "M42 70 Q50 76 58 70", stroke="#7A3A2A", sw=3)
    ellipse(s, 34, 66, 5, 3, fill="#FF8A8A", opacity=0.6)
    ellipse(s, 66, 66, 5, 3, fill="#FF8A8A", opacity=0.6)
    return s


def new_banner(w=150, h=60):
    s = Svg(w, h)
    poly(s, [(0, 10), (18, 10), (18, h - 4), (9, h - 12), (0, h - 4)], fill="#A01830")
    poly(s, [(w, 10), (w - 18, 10), (w - 18, h - 4), (w - 9, h - 12), (w, h - 4)], fill="#A01830")
    rect(s, 10, 4, w - 20, h - 14, 10, fill=s.linear([(0, "#FF7A6A"), (1, "#E0283A")]), stroke="#8A1020", sw=3)
    rect(s, 20, 8, w - 40, 8, 4, fill="#FFFFFF", opacity=0.35)
    return s


def language_selected(w=404, h=194):
    s = Svg(w, h)
    rect(s, 3, 3, w - 6, h - 6, 30, fill="#FFE680", opacity=0.35, stroke="#FFC81F", sw=6)
    rect(s, 10, 10, w - 20, h - 20, 24, stroke="#FFFFFF", sw=3, opacity=0.8)
    return s


def progress_fill(w=588, h=44):
    s = Svg(w, h)
    rect(s, 0, 0, w, h, h / 2, fill=s.linear([(0, "#B6F27A"), (0.5, "#3CC24A"), (1, "#1C7A2A")]))
    rect(s, h / 2, 5, w - h, h * 0.25, h * 0.12, fill="#FFFFFF", opacity=0.4)
    return s


def menu_art():
    art = {"menu_map": world_map(), "menu_avatar_default": avatar_default(), "menu_new_banner": new_banner(),
           "menu_language_selected": language_selected(), "menu_progress_fill": progress_fill(),
           "menu_highlight": glow(130, 130, "#FFE680")}
    icons = {"privacy": ("#2F8CFF", i_privacy), "age": ("#FF8AC0", i_age), "support": ("#3CC2A0", i_support),
             "language": ("#2F8CFF", i_language), "facebook": ("#3B5BA8", i_facebook), "google": ("#3CC24A", i_google),
             "consent": ("#A45BE0", i_consent), "survey": ("#FFC81F", i_survey), "exit": ("#E67E22", i_exit),
             "thanks": ("#FF8AB0", i_thanks), "download": ("#8FD3FF", i_download),
             "message": ("#FFA84A", i_message), "newstuff": ("#C88AF0", i_newstuff)}
    for name, (base, draw) in icons.items():
        art["menu_icon_" + name] = icon_disc(base, draw)
    return art


# ---------------------------------------------------------------- reward panels and the gift box

def sunburst(w, h, colour):
    """Rays round a soft glow: what a reward shows in front of."""
    s = Svg(w, h)
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    rays = s.radial([(0, colour, 0.55), (0.7, colour, 0.18), (1, colour, 0)], 0.5, 0.5, 0.5)
    for i in range(16):
        a0 = math.radians(i * 22.5 - 4)
        a1 = math.radians(i * 22.5 + 4)
        poly(s, [(cx, cy), (cx + r * math.cos(a0), cy + r * math.sin(a0)), (cx + r * math.cos(a1), cy + r * math.sin(a1))],
             fill=rays)
    circle(s, cx, cy, r * 0.55, fill=s.radial([(0, "#FFFFFF", 0.8), (0.5, colour, 0.5), (1, colour, 0)], 0.5, 0.5, 0.5))
    return s


def coin_pile(count):
    """Coins heaped up: one for the smallest amount, more as the amount grows."""
    s = Svg()
    spots = [(50, 58), (34, 66), (66, 66), (42, 46), (58, 46), (50, 34), (26, 48)][:count]
    k = 1.0 if count == 1 else max(0.5, 0.8 - count * 0.03)
    for cx, cy in sorted(spots, key=lambda p: p[1]):
        def one(cx=cx, cy=cy):
            o_coin(s)
        group(s, "translate(%g %g) scale(%g) translate(-50 -50)" % (cx if count > 1 else 50, cy if count > 1 else 50, k), one)
    return s


def unlimited_lives(s):
    path(s, SILHOUETTES["Red"][1], fill=s.radial([(0, "#FF9A9A"), (1, "#C0101A")]), stroke="#6A0A10", sw=4)
    gloss(s, 34, 30, 10, 5)
    path(s, "M30 50 C30 38 44 38 50 50 C56 62 70 62 70 50 C70 38 56 38 50 50 C44 62 30 62 30 50 Z",
         stroke="#FFFFFF", sw=6)


def giftbox_base(w, h):
    s = Svg(w, h)
    rect(s, 10, 12, w - 20, h - 16, 18, fill="#000000", opacity=0.22)
    rect(s, 10, 6, w - 20, h - 18, 18, fill=s.linear([(0, "#FF7AA8"), (0.5, "#E8336E"), (1, "#A0184A")]),
         stroke="#6A0A30", sw=6)
    rect(s, w / 2 - 28, 6, 56, h - 18, 6, fill=s.linear([(0, "#FFF3A0"), (1, "#E0A000")]), stroke="#8A5A00", sw=4)
    rect(s, 26, 16, w - 52, 14, 7, fill="#FFFFFF", opacity=0.3)
    return s


def giftbox_lid(w, h):
    s = Svg(w, h)
    bow = s.linear([(0, "#FFF3A0"), (1, "#E0A000")])
    ellipse(s, w / 2 - 56, 40, 58, 34, fill=bow, stroke="#8A5A00", sw=5)
    ellipse(s, w / 2 + 56, 40, 58, 34, fill=bow, stroke="#8A5A00", sw=5)
    circle(s, w / 2, 46, 24, fill=bow, stroke="#8A5A00", sw=5)
    rect(s, 6, 66, w - 12, h - 72, 16, fill=s.linear([(0, "#FF8AB4"), (1, "#C0205A")]), stroke="#6A0A30", sw=6)
    rect(s, w / 2 - 30, 66, 60, h - 72, 6, fill=bow, stroke="#8A5A00", sw=4)
    rect(s, 24, 74, w - 48, 12, 6, fill="#FFFFFF", opacity=0.35)
    return s


def reward_art():
    out = {
        "reward_glow": sunburst(1000, 1000, "#FFE680"),
        "reward_burst": glow(150, 150, "#FFF6C0"),
        "reward_slot": panel_of({"size": [190, 190], "color": "#5A3FA0", "border": [40, 40, 40, 40]}),
        "reward_avatar_frame": scaled(drawn(lambda s: badge(s, "#3FA0C8")), 128, 128),
        "reward_giftbox_base": giftbox_base(360, 300),
        "reward_giftbox_lid": giftbox_lid(400, 150),
        "reward_unlimited_lives": scaled(drawn(unlimited_lives), 100, 100),
    }
    for n in range(1, 8):
        out["reward_coins_%d" % n] = coin_pile(n)
    return out

# ---------------------------------------------------------------- the tutorial overlay

def tutorial_hand():
    """A pointing hand, the fingertip at the top left, the cuff at the bottom right."""
    s = Svg(160, 200)
    skin = s.linear([(0, "#FFE6C8"), (1, "#F2B98A")], 0, 0, 1, 1)
    outline = "#7A3E1C"
    def hand():
        rect(s, 52, 8, 34, 104, 17, fill=skin, stroke=outline, sw=6)
        rect(s, 40, 76, 96, 84, 30, fill=skin, stroke=outline, sw=6)
        for x in (84, 104, 122):
            path(s, "M%g 84 L%g 108" % (x, x), stroke=outline, sw=4)
        ellipse(s, 40, 112, 20, 28, fill=skin, stroke=outline, sw=6)
        rect(s, 58, 14, 14, 34, 7, fill="#FFFFFF", opacity=0.45)
    group(s, "translate(8 4) rotate(-18 80 100)", hand)
    rect(s, 64, 156, 88, 36, 10, fill=s.linear([(0, "#6FA8FF"), (1, "#2E5FC0")]), stroke="#1C3470", sw=5)
    return s


def tutorial_arrow():
    """A bold arrow pointing up."""
    s = Svg(120, 160)
    fill = s.linear([(0, "#FFF07A"), (1, "#FFA31A")])
    poly(s, [(60, 8), (112, 72), (80, 72), (80, 152), (40, 152), (40, 72), (8, 72)], fill=fill, stroke="#8A4A00", sw=7)
    poly(s, [(60, 24), (92, 62), (60, 62)], fill="#FFFFFF", opacity=0.45)
    return s


def tutorial_ring(w, colour, sw, glow_sw):
    """A rounded frame with a clear middle, sliced at its corners."""
    s = Svg(w, w)
    m = glow_sw / 2 + 2
    rect(s, m, m, w - 2 * m, w - 2 * m, 26, stroke=colour, sw=glow_sw, opacity=0.35)
    rect(s, m, m, w - 2 * m, w - 2 * m, 26, stroke=colour, sw=sw)
    return s


def tutorial_next():
    """The dialog's next button: a round green button with a chevron."""
    s = Svg(120, 120)
    circle(s, 60, 64, 52, fill="#1C7A2A")
    circle(s, 60, 58, 52, fill=s.radial([(0, "#B6F27A"), (1, "#2FA23C")]), stroke="#145A20", sw=5)
    path(s, "M48 34 L76 58 L48 82", stroke="#FFFFFF", sw=14)
    gloss(s, 44, 30, 18, 8)
    return s


def tutorial_art():
    return {
        "tutorial_hand": tutorial_hand(),
        "tutorial_arrow": tutorial_arrow(),
        "tutorial_dialog": panel_of({"size": [600, 240], "color": "#FFF4DC", "border": [48, 48, 48, 48]}),
        "tutorial_hole_frame": tutorial_ring(120, "#FFD84A", 8, 20),
        "tutorial_hole_mask": tutorial_ring(120, "#FFFFFF", 3, 8),
        "tutorial_next": tutorial_next(),
    }

# ---------------------------------------------------------------- the sprite list

def block_art():
    out = {}
    for c in COLOUR_NAMES:
        out["Block_RegularTile_" + c] = regular_tile(c)
        out["Block_PowerTileGiftbox_" + c] = gift_box(c, False)
        out["Block_PowerTileGiftboxDelay_" + c] = gift_box(c, True)
        for name, fn in [("HourGlass", hourglass), ("Flowers", flowers), ("Basket", basket),
                         ("Firework", firework), ("TNT", tnt), ("LazyBedSlot", lazybed_slot),
                         ("HoneyComb", honeycomb), ("FizzlitGiftItem", gift_item), ("MusicalNote", musical_note),
                         ("MagicalPaletteSlot", palette_slot), ("Logcar", logcar)]:
            out["Block_%s_%s" % (name, c)] = tinted_token(c, fn)
    for c in ["Red", "Blue", "Green", "White", "Yellow", "Purple"]:
        out["Block_Logcar" + c] = tinted_token(c, logcar)
        out["Block_ColorCrate" + c] = colour_crate(c)
    out["Block_ColorCrate"] = colour_crate(None)
    out["Block_PowerTileHorizontal"] = rocket(True)
    out["Block_PowerTileVertical"] = rocket(False)
    out["Block_PowerTileSpellbook"] = spellbook(False)
    out["Block_PowerTileSpellbookDelay"] = spellbook(True)
    out["Block_PowerTileHomingBomb"] = homing_bomb()
    out["Block_PowerTileSmallBomb"] = bomb(0.75, False, 6)
    out["Block_PowerTileBigBomb"] = bomb(1.0, True, 10)
    out["Block_PowerTileRainbowBomb"] = rainbow_bomb()
    for kind in ["Ice", "Rubble", "RedRubble", "Clouds", "Lock", "StoneTile", "HoneyTile", "SandTile", "Flood"]:
        out["Block_" + kind] = cover(1, kind)
        for stage in (2, 3):
            out["Block_%s_%d" % (kind, stage)] = cover(stage, kind)
    out["Block_Invisible"] = cover(1, "Invisible")
    simple_kinds = {
        "PuzzleItem": o_puzzleitem, "Flytrap": o_flytrap, "CropBlueberry": o_berries("#3A50C0", "#9AB0FF"),
        "CropStrawberry": o_strawberry, "CropCarrot": o_carrot, "CropPotato": o_potato, "Whirlpool": o_whirlpool,
        "Ants": o_ants, "Hammer": o_hammer, "BossAttack": o_boss, "Nut": o_nut, "Pie": pie(False),
        "ChocolatePie": pie(True), "Typewriter": o_typewriter, "Cupcake": o_cupcake, "Statue": o_statue,
        "Ladybug": o_ladybug, "StoneDiamond": o_diamond, "OrrelleMirror": o_mirror, "Coin": o_coin,
        "LazySusan": o_lazysusan, "BullseyeTarget": o_target, "LazyBedFrame": o_bedframe, "WoodPlaner": o_planer,
        "WoodPieces": o_woodpieces, "Fence": o_fence, "FizzlitGiftBox": o_fizzbox, "ChestBox": o_chest,
        "Trumpet": o_trumpet, "Shelf": o_shelf, "LoveLetter": o_letter, "Grasshopper": o_grasshopper,
        "Wheat": o_wheat, "MetalForge": o_forge, "MetalSheet": o_metalsheet, "MysteryFlower": o_mysteryflower,
        "Clamshell": o_clamshell, "Beehive": o_beehive, "Bees": o_bees, "TeslaCoil": o_tesla,
        "WaterPipes": o_pipes, "FireHydrant": o_hydrant, "FireSpot": o_firespot, "CloudFace": o_cloudface,
        "Glowbug": o_glowbug, "DummyTile": o_dummy, "MagicalPalette": o_palette, "LifeStone": o_lifestone,
    }
    for kind, fn in simple_kinds.items():
        out["Block_" + kind] = simple(fn)
    for shape, name in enumerate(["First", "Straight", "TurnLeft", "TurnRight", "Last"]):
        out["Block_WaterPipes_" + name] = simple(pipe_shape(shape))
    for kind in ["Wall", "Spawner", "Gap", "Exit"]:
        out["Grid_" + kind] = grid_piece(kind)
    for kind in ["None", "Vertical", "Horizontal", "AllDirection", "Reverse", "Leftward", "Upward", "Rightward",
                 "Downward"]:
        out["Tag_" + kind] = tag_piece(kind)
    for kind in ["Fill", "EdgeH", "EdgeV", "Corner"]:
        out["Well_" + kind] = well_piece(kind)
    return out


def screen_art(catalogue_file):
    with open(os.path.join(SPRITES, catalogue_file)) as f:
        catalogue = json.load(f)
    return {name: screen_piece(name, entry) for name, entry in catalogue.items()
            if "file" not in entry or entry["file"].startswith(PICTURES + "/" + catalogue_file[:-5] + "/")}


def folder_of(name):
    for prefix, folder in [("Block_", "Blocks"), ("Grid_", "Board"), ("Tag_", "Board"), ("Well_", "Board"),
                           ("popup_", "Popups"), ("Icon_", "Icons")]:
        if name.startswith(prefix):
            return folder
    return "Misc"


def write(art, catalogue_file, compact, folder=None):
    path_json = os.path.join(SPRITES, catalogue_file)
    catalogue = {}
    if os.path.exists(path_json):
        with open(path_json) as f:
            catalogue = json.load(f)
    for name, svg in sorted(art.items()):
        rel = "%s/%s/%s.svg" % (PICTURES, folder or folder_of(name), name)
        full = os.path.join(ROOT, "data", rel)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as f:
            f.write(svg.text())
        entry = catalogue.setdefault(name, {})
        entry["file"] = rel
        entry.setdefault("size", [svg.w, svg.h])
    missing = [n for n in catalogue if n not in art]
    if missing:
        print("%s: entries without a drawing: %s" % (catalogue_file, ", ".join(missing)), file=sys.stderr)
    with open(path_json, "w") as f:
        if compact:
            f.write("{\n" + ",\n".join('  "%s": %s' % (k, json.dumps(v)) for k, v in catalogue.items()) + "\n}\n")
        else:
            json.dump(catalogue, f, indent=1)
            f.write("\n")
    return missing


def main():
    missing = write(block_art(), "Blocks.json", False)
    popups = popup_art()
    # The pressed faces share their button's slicing; each button names its pressed face.
    with open(os.path.join(SPRITES, "Popups.json")) as f:
        current = json.load(f)
    for name in ("popup_button_yes", "popup_button_no"):
        pressed = dict(current.get(name, {}))
        pressed.pop("file", None)
        current.setdefault(name + "_pressed", pressed)
        current[name]["pressed"] = name + "_pressed"
    with open(os.path.join(SPRITES, "Popups.json"), "w") as f:
        json.dump(current, f)
    popups.update(legacy_popup_art())
    missing += write(popups, "Popups.json", True)
    missing += write(icon_art(), "Icons.json", True)
    missing += write(level_art(), "LevelArt.json", True, "LevelArt")
    missing += write(menu_art(), "Menu.json", True, "Menu")
    missing += write(reward_art(), "Rewards.json", True, "Rewards")
    missing += write(tutorial_art(), "Tutorial.json", True, "Tutorial")
    from daily_bonus_sprites import daily_bonus_art
    missing += write(daily_bonus_art(), "DailyBonus.json", True, "DailyBonus")
    from habitat_sprites import habitat_art
    missing += write(habitat_art(), "Habitats.json", True, "Habitats")
    from story_sprites import story_art
    missing += write(story_art(), "Story.json", True, "Story")
    from habitat_view_sprites import habitat_view_art
    missing += write(habitat_view_art(), "HabitatViews.json", True, "HabitatViews")
    from sticker_sprites import sticker_art, table_items
    missing += write(sticker_art(table_items()), "Stickers.json", True, "Stickers")
    from profile_sprites import profile_art
    missing += write(profile_art(), "Profile.json", True, "Profile")
    from streak_sprites import streak_art
    missing += write(streak_art(), "Streak.json", True, "Streak")
    from level_window_sprites import level_window_art
    missing += write(level_window_art(), "LevelWindow.json", True, "LevelWindow")
    for catalogue_file, compact in [("Hud.json", False), ("LevelStart.json", True), ("Effects.json", True)]:
        missing += write(screen_art(catalogue_file), catalogue_file, compact, catalogue_file[:-5])
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
