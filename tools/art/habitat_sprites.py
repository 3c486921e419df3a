"""The habitat scenes' pictures: each habitat's backdrop, the props its build actions switch on
(and the wreckage they clear), and the dwimbles that live there. make_sprites.py writes them to
data/Sprites/Pictures/Habitats and names them in data/Sprites/Habitats.json."""
import math

import make_sprites as m
from make_sprites import Svg, circle, ellipse, path, poly, rect, shade

W, H = 1440, 1920  # a backdrop covers the widest screen the menu's canvas expands to


def sky(s, top, bottom, horizon):
    rect(s, 0, 0, W, horizon + 40, 0, fill=s.linear([(0, top), (1, bottom)]))


def ground(s, y, light, dark):
    path(s, "M0 %g Q360 %g 720 %g Q1080 %g 1440 %g L1440 1920 L0 1920 Z" % (y, y - 60, y, y + 50, y - 20),
         fill=s.linear([(0, light), (1, dark)]))


def cloud(s, x, y, k=1.0):
    for dx, dy, r in [(0, 0, 60), (60, -20, 70), (130, 0, 55), (60, 20, 60)]:
        circle(s, x + dx * k, y + dy * k, r * k, fill="#FFFFFF", opacity=0.85)


def tree(s, x, y, r, leaf="#3E9A3A"):
    rect(s, x - r * 0.15, y, r * 0.3, r * 1.2, 6, fill="#7A4A22", stroke="#4A2A10", sw=4)
    circle(s, x, y, r, fill=s.radial([(0, shade(leaf, 0.35)), (1, shade(leaf, -0.2))]), stroke=shade(leaf, -0.5), sw=5)
    circle(s, x - r * 0.5, y + r * 0.2, r * 0.6, fill=shade(leaf, 0.1), stroke=shade(leaf, -0.5), sw=4)
    circle(s, x + r * 0.5, y + r * 0.25, r * 0.55, fill=shade(leaf, -0.05), stroke=shade(leaf, -0.5), sw=4)


def greenhouse_bg():
    s = Svg(W, H)
    sky(s, "#8ED0F8", "#D8F2FF", 1100)
    cloud(s, 160, 260)
    cloud(s, 1040, 380, 0.8)
    ground(s, 1180, "#8CCB62", "#4E8E36")
    # The greenhouse's iron frame: walls, a gabled roof and its glazing bars.
    frame = "#3E5A4A"
    poly(s, [(270, 720), (720, 330), (1170, 720)], fill="#E6F6EE", opacity=0.35)
    rect(s, 270, 720, 900, 700, 0, fill="#E6F6EE", opacity=0.3)
    path(s, "M250 1420 L250 720 L720 310 L1190 720 L1190 1420", stroke=frame, sw=26)
    path(s, "M250 1420 L250 720 L720 310 L1190 720 L1190 1420", stroke="#6E9A80", sw=8)
    for x in (400, 560, 720, 880, 1040):
        top = 720 - (720 - 310) * (1 - abs(x - 720) / 470.0)
        path(s, "M%g %g L%g 1420" % (x, top, x), stroke=frame, sw=10)
    for y in (900, 1100):
        path(s, "M250 %g L1190 %g" % (y, y), stroke=frame, sw=10)
    path(s, "M250 720 L1190 720", stroke=frame, sw=14)
    # The door and the stone path to it.
    rect(s, 640, 1180, 160, 240, 70, fill="#5A8A6A", stroke=frame, sw=10)
    for i, (x, y) in enumerate([(720, 1480), (690, 1570), (740, 1660), (700, 1760)]):
        ellipse(s, x, y, 70 - i * 4, 26, fill="#C8C0B0", stroke="#8A8070", sw=4)
    for x, y, r in [(110, 1040, 120), (1330, 1000, 130), (60, 1300, 90), (1400, 1330, 80)]:
        tree(s, x, y, r)
    return s


def pond_bg():
    s = Svg(W, H)
    sky(s, "#FFC8A0", "#FFF0D0", 1000)
    circle(s, 1100, 380, 110, fill="#FFF3A0", opacity=0.9)
    cloud(s, 180, 330, 0.9)
    path(s, "M0 1000 Q300 760 620 980 Q900 820 1440 960 L1440 1100 L0 1100 Z", fill="#9AC878")
    ground(s, 1060, "#A8D878", "#5A9A40")
    # The hollow the pond fills.
    ellipse(s, 720, 1420, 560, 250, fill="#7A6A4A", opacity=0.35)
    for x, y, r in [(120, 980, 110), (1320, 960, 120), (280, 1050, 80)]:
        tree(s, x, y, r, "#4A9A48")
    for x in range(40, 1440, 160):
        path(s, "M%g 1860 L%g 1800 M%g 1860 L%g 1790 M%g 1860 L%g 1805" % (x, x - 14, x + 10, x + 12, x + 20, x + 36),
             stroke="#3E7A2E", sw=6)
    return s


def treehouse_bg():
    s = Svg(W, H)
    sky(s, "#A8E0C8", "#E8FFF0", 1000)
    for x, r in [(80, 150), (380, 120), (1080, 140), (1360, 160)]:
        tree(s, x, 760, r, "#2E7A3A")
    ground(s, 1300, "#6AAE4A", "#3A7A2A")
    # The great oak the house is built in.
    path(s, "M580 1500 Q600 1000 560 640 L880 640 Q840 1000 880 1500 Z", fill=s.linear([(0, "#8A5A2A"), (1, "#5A3414")], 0, 0, 1, 0),
         stroke="#3A2008", sw=8)
    path(s, "M560 1500 Q460 1540 380 1580 M880 1500 Q980 1540 1080 1590", stroke="#5A3414", sw=30)
    path(s, "M640 700 Q500 560 360 520 M800 700 Q960 560 1100 560", stroke="#5A3414", sw=36)
    for cx, cy, r in [(720, 470, 330), (420, 560, 230), (1040, 560, 240)]:
        circle(s, cx, cy, r, fill=s.radial([(0, "#6ACB5A"), (1, "#2E7A2A")]), stroke="#1E5A1E", sw=6)
    return s


def garden_bg():
    s = Svg(W, H)
    sky(s, "#B8A8F0", "#F0E0FF", 1000)
    for i in range(14):
        a = i / 14.0 * 2 * math.pi
        circle(s, 720 + 600 * math.cos(a), 300 + 120 * math.sin(a), 6, fill="#FFFFFF", opacity=0.8)
    cloud(s, 200, 560, 0.9)
    cloud(s, 1020, 680, 0.7)
    ground(s, 1150, "#9AD880", "#4A8A3A")
    # A lawn with its gravel ring and the old wall at the back.
    rect(s, 120, 900, 1200, 260, 30, fill="#B8A890", stroke="#7A6A50", sw=8)
    for x in range(140, 1320, 120):
        rect(s, x, 920, 100, 56, 8, fill="#C8B8A0", stroke="#8A7A60", sw=3)
        rect(s, x + 60, 990, 100, 56, 8, fill="#C8B8A0", stroke="#8A7A60", sw=3)
    ellipse(s, 720, 1450, 560, 240, fill="#D8C8A0", stroke="#A89870", sw=8)
    ellipse(s, 720, 1450, 440, 170, fill="#8ACB6A")
    return s


# ---------------------------------------------------------------- props

def rubble(w, h):
    s = Svg(w, h)
    ellipse(s, w / 2, h * 0.8, w * 0.48, h * 0.2, fill="#6A5A40", opacity=0.5)
    for i, (x, y, r, c) in enumerate([(0.2, 0.6, 0.18, "#A0522D"), (0.45, 0.5, 0.22, "#8A7A6A"), (0.7, 0.62, 0.16, "#B86A3A"),
                                      (0.85, 0.7, 0.12, "#9A8A7A"), (0.32, 0.75, 0.12, "#7A6A5A")]):
        poly(s, [(w * (x - r), h * (y + r * 0.8)), (w * x, h * (y - r * 1.4)), (w * (x + r), h * (y + r * 0.6))],
             fill=c, stroke=shade(c, -0.5), sw=5)
    for x in (0.15, 0.55, 0.9):
        path(s, "M%g %g l30 -40 l20 30" % (w * x, h * 0.85), stroke="#5A4A3A", sw=6)
    return s


def cracked_panes(w, h):
    s = Svg(w, h)
    for x in range(0, w, 160):
        rect(s, x + 8, 8, 144, h - 16, 4, fill="#B8C8C0", opacity=0.55)
        path(s, "M%g %g l40 60 l-30 50 l50 70 M%g %g l-40 80 l30 40" % (x + 60, 40, x + 120, h * 0.5), stroke="#5A6A60", sw=5)
    for x, y in [(0.2, 0.7), (0.55, 0.3), (0.8, 0.65)]:
        poly(s, [(w * x, h * y), (w * x + 60, h * y + 30), (w * x + 10, h * y + 80)], fill="#FFFFFF", opacity=0.5)
    return s


def panes(w, h):
    s = Svg(w, h)
    for x in range(0, w, 160):
        rect(s, x + 8, 8, 144, h - 16, 4, fill=s.linear([(0, "#E8FFFF", 0.8), (1, "#A8E8F0", 0.5)]))
        path(s, "M%g 30 l50 120" % (x + 30), stroke="#FFFFFF", sw=10, opacity=0.7)
    return s


def tiled_floor(w, h):
    s = Svg(w, h)
    rect(s, 0, 0, w, h, 30, fill="#C87A4A", stroke="#7A4020", sw=6)
    for row in range(4):
        for col in range(10):
            x, y = col * w / 10.0 + (row % 2) * w / 20.0 - w / 20.0, row * h / 4.0
            rect(s, x + 4, y + 4, w / 10.0 - 8, h / 4.0 - 8, 6, fill="#E09A68" if (row + col) % 2 else "#D48858")
    return s


def bench(w, h):
    s = Svg(w, h)
    for x in (0.1, 0.85):
        rect(s, w * x, h * 0.35, w * 0.06, h * 0.62, 4, fill="#7A4A22", stroke="#3A2008", sw=4)
    rect(s, 0, h * 0.3, w, h * 0.14, 8, fill="#A86A3A", stroke="#4A2A10", sw=5)
    rect(s, w * 0.05, h * 0.72, w * 0.9, h * 0.08, 6, fill="#8A5A2A", stroke="#4A2A10", sw=4)
    for x in (0.25, 0.5, 0.72):
        path(s, "M%g %g l0 %g" % (w * x, h * 0.44, h * 0.28), stroke="#6A3A1A", sw=4)
    return s


def lamp(w, h):
    s = Svg(w, h)
    path(s, "M%g 0 L%g %g" % (w / 2, w / 2, h * 0.5), stroke="#3A3A3A", sw=6)
    circle(s, w / 2, h * 0.72, w * 0.45, fill=s.radial([(0, "#FFF8C0", 0.9), (1, "#FFE060", 0)], 0.5, 0.5, 0.5))
    poly(s, [(w * 0.2, h * 0.7), (w * 0.5, h * 0.5), (w * 0.8, h * 0.7)], fill="#2E6A4A", stroke="#1A3A2A", sw=4)
    circle(s, w / 2, h * 0.74, w * 0.14, fill="#FFF6A0", stroke="#C8A020", sw=3)
    return s


def pot(s, x, y, r, colour, leaf):
    poly(s, [(x - r, y), (x + r, y), (x + r * 0.75, y + r * 1.3), (x - r * 0.75, y + r * 1.3)], fill=colour, stroke=shade(colour, -0.5), sw=4)
    for dx, dy in [(-0.6, -1.1), (0, -1.5), (0.6, -1.1)]:
        ellipse(s, x + r * dx, y + r * dy * 0.7, r * 0.45, r * 0.8, fill=leaf, stroke=shade(leaf, -0.5), sw=3)


def plants(w, h):
    s = Svg(w, h)
    for i, x in enumerate((0.18, 0.5, 0.82)):
        pot(s, w * x, h * 0.6, w * 0.12, ["#C8643A", "#D88A4A", "#B8543A"][i], ["#4CAF50", "#6ACB5A", "#3E9A3A"][i])
    return s


def flower(s, x, y, r, petal, middle="#FFD740"):
    for i in range(5):
        a = i / 5.0 * 2 * math.pi
        circle(s, x + r * math.cos(a), y + r * math.sin(a), r * 0.75, fill=petal, stroke=shade(petal, -0.4), sw=2)
    circle(s, x, y, r * 0.6, fill=middle, stroke=shade(middle, -0.4), sw=2)


def flower_bed(w, h):
    s = Svg(w, h)
    rect(s, 0, h * 0.35, w, h * 0.6, 40, fill="#6A4A2A", stroke="#3A2A10", sw=6)
    for i in range(12):
        x = (i + 0.5) * w / 12.0
        path(s, "M%g %g l0 %g" % (x, h * 0.5, -h * 0.2), stroke="#2E7A2A", sw=6)
        flower(s, x, h * 0.3 + (i % 2) * 14, 18, ["#FF6A8A", "#FFFFFF", "#B87AF0", "#FF9A40"][i % 4])
    return s


def fountain(w, h):
    s = Svg(w, h)
    ellipse(s, w / 2, h * 0.82, w * 0.46, h * 0.13, fill="#A8A8B8", stroke="#5A5A6A", sw=6)
    ellipse(s, w / 2, h * 0.8, w * 0.38, h * 0.08, fill="#6AC8F0")
    rect(s, w * 0.44, h * 0.35, w * 0.12, h * 0.45, 6, fill="#B8B8C8", stroke="#5A5A6A", sw=5)
    ellipse(s, w / 2, h * 0.36, w * 0.22, h * 0.06, fill="#A8A8B8", stroke="#5A5A6A", sw=5)
    for dx in (-1, 1):
        path(s, "M%g %g Q%g %g %g %g" % (w / 2, h * 0.3, w / 2 + dx * w * 0.25, h * 0.05, w / 2 + dx * w * 0.32, h * 0.72),
             stroke="#8ADCFF", sw=8, opacity=0.9)
    return s


def swing(w, h):
    s = Svg(w, h)
    for x in (0.2, 0.8):
        path(s, "M%g 0 L%g %g" % (w * x, w * x, h * 0.82), stroke="#8A6A3A", sw=6)
    rect(s, w * 0.08, h * 0.8, w * 0.84, h * 0.08, 8, fill="#C8843A", stroke="#6A3A10", sw=5)
    for x in (0.2, 0.8):
        flower(s, w * x, 16, 10, "#FF8AB0")
    return s


def mud(w, h):
    s = Svg(w, h)
    ellipse(s, w / 2, h / 2, w * 0.48, h * 0.42, fill="#8A6A44", stroke="#5A4020", sw=8)
    for x, y in [(0.3, 0.4), (0.6, 0.55), (0.45, 0.65), (0.72, 0.38)]:
        path(s, "M%g %g l40 10 l20 30 l40 -10" % (w * x, h * y), stroke="#5A4020", sw=6)
    return s


def water(w, h):
    s = Svg(w, h)
    ellipse(s, w / 2, h / 2, w * 0.48, h * 0.42, fill=s.radial([(0, "#8ADCFF"), (1, "#2F8CD0")], 0.5, 0.4, 0.6),
            stroke="#1A5A8A", sw=8)
    for x, y in [(0.3, 0.4), (0.62, 0.56), (0.48, 0.3)]:
        path(s, "M%g %g q40 -14 80 0" % (w * x, h * y), stroke="#FFFFFF", sw=6, opacity=0.6)
    return s


def reeds(w, h):
    s = Svg(w, h)
    for i in range(9):
        x = w * (0.1 + 0.1 * i)
        path(s, "M%g %g Q%g %g %g %g" % (x, h, x - 10, h * 0.5, x + (i % 3 - 1) * 20, h * 0.15), stroke="#3E8A2E", sw=8)
        if i % 2 == 0:
            ellipse(s, x + (i % 3 - 1) * 18, h * 0.22, 10, 30, fill="#7A4A22", stroke="#3A2008", sw=3)
    return s


def dock(w, h):
    s = Svg(w, h)
    for x in (0.15, 0.5, 0.85):
        rect(s, w * x - 10, h * 0.4, 20, h * 0.58, 4, fill="#6A3A1A", stroke="#3A2008", sw=3)
    for i in range(7):
        rect(s, i * w / 7.0 + 2, h * 0.25, w / 7.0 - 4, h * 0.2, 4, fill="#C8945A", stroke="#6A3A10", sw=4)
    return s


def lilies(w, h):
    s = Svg(w, h)
    for x, y, r in [(0.15, 0.5, 50), (0.42, 0.35, 60), (0.7, 0.6, 55), (0.9, 0.35, 40)]:
        path(s, "M%g %g A%g %g 0 1 1 %g %g L%g %g Z" % (w * x + r, h * y, r, r * 0.6, w * x + r * 0.2, h * y - r * 0.6 * 0.98,
                                                     w * x, h * y), fill="#3EAA4A", stroke="#1E6A2A", sw=4)
        flower(s, w * x, h * y - 10, 14, "#FFB8D8")
    return s


def bridge(w, h):
    s = Svg(w, h)
    path(s, "M0 %g Q%g %g %g %g" % (h * 0.8, w / 2, -h * 0.1, w, h * 0.8), stroke="#6A3A10", sw=40)
    path(s, "M0 %g Q%g %g %g %g" % (h * 0.8, w / 2, -h * 0.1, w, h * 0.8), stroke="#C8844A", sw=28)
    for i in range(1, 8):
        x = i * w / 8.0
        y = h * 0.8 - (1 - ((x - w / 2) / (w / 2)) ** 2) * h * 0.45
        path(s, "M%g %g l0 -60" % (x, y), stroke="#6A3A10", sw=8)
    path(s, "M0 %g Q%g %g %g %g" % (h * 0.8 - 60, w / 2, -h * 0.1 - 60, w, h * 0.8 - 60), stroke="#8A5A2A", sw=10)
    return s


def boat(w, h):
    s = Svg(w, h)
    path(s, "M%g %g L%g %g Q%g %g %g %g Q%g %g %g %g Z" % (0, h * 0.55, w, h * 0.55, w * 0.85, h * 0.95, w * 0.5, h * 0.95,
                                                      w * 0.15, h * 0.95, 0, h * 0.55), fill="#D8503A", stroke="#7A2010", sw=6)
    path(s, "M%g %g L%g %g" % (w * 0.5, h * 0.55, w * 0.5, h * 0.05), stroke="#6A3A10", sw=8)
    poly(s, [(w * 0.52, h * 0.08), (w * 0.9, h * 0.45), (w * 0.52, h * 0.45)], fill="#FFF8E0", stroke="#8A7A50", sw=4)
    return s


def lanterns(w, h):
    s = Svg(w, h)
    path(s, "M0 20 Q%g %g %g 20" % (w / 2, h * 0.5, w), stroke="#3A3A3A", sw=5)
    for i in range(1, 7):
        x = i * w / 7.0
        y = 20 + (1 - ((x - w / 2) / (w / 2)) ** 2) * (h * 0.5 - 20) * 0.5 * 2 * 0.5
        circle(s, x, y + 40, 34, fill=s.radial([(0, "#FFF8C0", 0.9), (1, "#FFC040", 0)], 0.5, 0.5, 0.5))
        ellipse(s, x, y + 40, 18, 24, fill=["#FF6A4A", "#FFC040", "#FF8AB0"][i % 3], stroke="#6A2A10", sw=3)
    return s


def vines(w, h):
    s = Svg(w, h)
    for i in range(7):
        x = w * (0.08 + 0.14 * i)
        path(s, "M%g 0 Q%g %g %g %g Q%g %g %g %g" % (x, x + 60, h * 0.3, x, h * 0.55, x - 60, h * 0.8, x + 20, h),
             stroke="#2E6A2A", sw=14)
        for k in range(5):
            ellipse(s, x + (k % 2) * 30 - 15, h * (0.12 + k * 0.18), 24, 14, fill="#4E9A3A", stroke="#1E4A1A", sw=3)
    return s


def platform(w, h):
    s = Svg(w, h)
    rect(s, 0, h * 0.4, w, h * 0.25, 10, fill="#B8844A", stroke="#5A3414", sw=6)
    for i in range(1, 9):
        path(s, "M%g %g l0 %g" % (i * w / 9.0, h * 0.4, h * 0.25), stroke="#7A4A22", sw=4)
    for x in (0.15, 0.85):
        path(s, "M%g %g L%g %g" % (w * x, h * 0.65, w * 0.5, h), stroke="#6A3A1A", sw=14)
    rect(s, 0, 0, 12, h * 0.42, 4, fill="#8A5A2A")
    rect(s, w - 12, 0, 12, h * 0.42, 4, fill="#8A5A2A")
    path(s, "M0 %g L%g %g" % (h * 0.12, w, h * 0.12), stroke="#8A5A2A", sw=10)
    return s


def ladder(w, h):
    s = Svg(w, h)
    for x in (0.2, 0.8):
        rect(s, w * x - 10, 0, 20, h, 6, fill="#A8743A", stroke="#5A3414", sw=4)
    for i in range(1, 10):
        rect(s, w * 0.2, i * h / 10.0, w * 0.6, 14, 4, fill="#C8945A", stroke="#5A3414", sw=3)
    return s


def roof(w, h):
    s = Svg(w, h)
    poly(s, [(0, h * 0.95), (w / 2, 0), (w, h * 0.95)], fill="#C8503A", stroke="#6A2010", sw=8)
    for i in range(1, 5):
        y = i * h / 5.0
        half = (y / h) * w / 2
        path(s, "M%g %g L%g %g" % (w / 2 - half, y, w / 2 + half, y), stroke="#8A3020", sw=5)
    return s


def cabin_walls(w, h):
    s = Svg(w, h)
    rect(s, 0, 0, w, h, 8, fill="#B07A44", stroke="#5A3414", sw=8)
    for i in range(1, 6):
        path(s, "M0 %g L%g %g" % (i * h / 6.0, w, i * h / 6.0), stroke="#7A4A22", sw=4)
    rect(s, w * 0.12, h * 0.3, w * 0.22, h * 0.7, 30, fill="#6A3A1A", stroke="#3A2008", sw=6)
    circle(s, w * 0.3, h * 0.68, 8, fill="#FFD740")
    return s


def window(w, h):
    s = Svg(w, h)
    rect(s, 0, 0, w, h, 20, fill="#FFE8A0", stroke="#5A3414", sw=10)
    path(s, "M%g 0 L%g %g M0 %g L%g %g" % (w / 2, w / 2, h, h / 2, w, h / 2), stroke="#5A3414", sw=8)
    rect(s, -8, h * 0.8, w + 16, h * 0.14, 6, fill="#8A5A2A")
    return s


def rope_swing(w, h):
    s = Svg(w, h)
    path(s, "M%g 0 L%g %g" % (w / 2, w / 2, h * 0.8), stroke="#C8A060", sw=10)
    circle(s, w / 2, h * 0.85, w * 0.3, fill="#7A4A22", stroke="#3A2008", sw=6)
    circle(s, w / 2, h * 0.85, w * 0.14, fill="#C8A060")
    return s


def fairy_lights(w, h):
    s = Svg(w, h)
    path(s, "M0 30 Q%g %g %g 30" % (w / 2, h * 0.9, w), stroke="#3A5A3A", sw=4)
    for i in range(1, 12):
        t = i / 12.0
        x = t * w
        y = 30 + 4 * t * (1 - t) * (h * 0.9 - 30) * 0.5
        circle(s, x, y + 12, 20, fill=s.radial([(0, "#FFFFFF", 0.9), (1, "#FFF080", 0)], 0.5, 0.5, 0.5))
        circle(s, x, y + 12, 8, fill=["#FFF080", "#80F0FF", "#FF90C0"][i % 3])
    return s


def slide(w, h):
    s = Svg(w, h)
    path(s, "M%g 0 Q%g %g %g %g" % (w * 0.1, w * 0.3, h * 0.8, w * 0.95, h * 0.9), stroke="#1A5A9A", sw=52)
    path(s, "M%g 0 Q%g %g %g %g" % (w * 0.1, w * 0.3, h * 0.8, w * 0.95, h * 0.9), stroke="#4AA8F0", sw=36)
    return s


def arch(w, h):
    s = Svg(w, h)
    path(s, "M%g %g L%g %g A%g %g 0 0 1 %g %g L%g %g" % (w * 0.1, h, w * 0.1, h * 0.4, w * 0.4, h * 0.35, w * 0.9, h * 0.4,
                                                     w * 0.9, h), stroke="#3E7A2E", sw=40)
    for k in range(12):
        a = math.pi * k / 11.0
        flower(s, w / 2 - w * 0.4 * math.cos(a), h * 0.4 - h * 0.32 * math.sin(a), 14, ["#FF6A8A", "#FFFFFF", "#FFC040"][k % 3])
    return s


def hedge(w, h):
    s = Svg(w, h)
    rect(s, 0, h * 0.2, w, h * 0.8, 40, fill=s.linear([(0, "#5ABA4A"), (1, "#2E7A2A")]), stroke="#1E5A1E", sw=6)
    for x in range(30, int(w), 60):
        circle(s, x, h * 0.22, 34, fill="#5ABA4A", stroke="#1E5A1E", sw=4)
    return s


def statue(w, h):
    s = Svg(w, h)
    rect(s, w * 0.2, h * 0.72, w * 0.6, h * 0.26, 8, fill="#B8B8C8", stroke="#5A5A6A", sw=5)
    ellipse(s, w / 2, h * 0.5, w * 0.26, h * 0.22, fill="#D8D8E8", stroke="#5A5A6A", sw=5)
    circle(s, w / 2, h * 0.24, w * 0.18, fill="#D8D8E8", stroke="#5A5A6A", sw=5)
    for x in (0.42, 0.58):
        circle(s, w * x, h * 0.22, 5, fill="#5A5A6A")
    return s


def weeds(w, h):
    s = Svg(w, h)
    for i in range(14):
        x = (i + 0.5) * w / 14.0
        path(s, "M%g %g l-20 %g M%g %g l10 %g M%g %g l24 %g" % (x, h, -h * 0.7, x, h, -h * 0.9, x, h, -h * 0.6),
             stroke=["#6A8A2A", "#8A9A3A"][i % 2], sw=7)
    return s


def dwimble(body, belly, ears):
    s = Svg(150, 170)
    ellipse(s, 75, 164, 52, 8, fill="#000000", opacity=0.25)
    for x in (48, 102):
        ellipse(s, x, 150, 20, 12, fill=shade(body, -0.25), stroke=shade(body, -0.6), sw=3)
    if ears == "long":
        for x, d in ((42, -1), (108, 1)):
            ellipse(s, x + d * 10, 34, 14, 36, fill=body, stroke=shade(body, -0.6), sw=4)
    else:
        for x in (38, 112):
            circle(s, x, 40, 22, fill=body, stroke=shade(body, -0.6), sw=4)
            circle(s, x, 40, 11, fill=belly)
    ellipse(s, 75, 98, 60, 62, fill=s.radial([(0, shade(body, 0.4)), (1, body)]), stroke=shade(body, -0.6), sw=5)
    ellipse(s, 75, 118, 36, 32, fill=belly)
    for x in (56, 94):
        ellipse(s, x, 84, 11, 14, fill="#FFFFFF", stroke=shade(body, -0.6), sw=2)
        circle(s, x + 2, 86, 6, fill="#1A1020")
        circle(s, x + 4, 82, 2, fill="#FFFFFF")
    ellipse(s, 75, 102, 7, 5, fill="#5A2A3A")
    path(s, "M62 110 Q75 120 88 110", stroke="#5A2A3A", sw=4)
    for x in (38, 112):
        circle(s, x, 104, 7, fill="#FF9AB0", opacity=0.6)
    return s


DWIMBLES = {
    "wobbert": ("#F0A040", "#FFE0B0", "round"),
    "specklow": ("#7AC0F0", "#E0F4FF", "long"),
    "nibblord": ("#B080E0", "#F0E0FF", "round"),
    "glimmet": ("#F07A9A", "#FFE0E8", "long"),
    "pipkin": ("#8ACB5A", "#E8FFD0", "round"),
    "mossle": ("#C8A060", "#FFF0D0", "long"),
    "dwimblette": ("#F0C838", "#FFF6C8", "long"),
}

PROPS = {
    "gh_rubble": (rubble, 760, 220), "gh_brokenpanes": (cracked_panes, 800, 380), "gh_floor": (tiled_floor, 940, 180),
    "gh_bench": (bench, 340, 200), "gh_lamp": (lamp, 150, 280), "gh_panes": (panes, 800, 380),
    "gh_plants": (plants, 320, 170), "gh_fountain": (fountain, 260, 280), "gh_flowers": (flower_bed, 1080, 170),
    "gh_swing": (swing, 180, 360),
    "pd_mud": (mud, 1000, 440), "pd_water": (water, 1000, 440), "pd_reeds": (reeds, 260, 280), "pd_dock": (dock, 300, 140),
    "pd_lilies": (lilies, 480, 170), "pd_bridge": (bridge, 480, 230), "pd_boat": (boat, 220, 180),
    "pd_lanterns": (lanterns, 1000, 220),
    "th_vines": (vines, 420, 640), "th_platform": (platform, 600, 250), "th_ladder": (ladder, 130, 480),
    "th_walls": (cabin_walls, 440, 200), "th_roof": (roof, 560, 240), "th_window": (window, 130, 130), "th_rope": (rope_swing, 110, 400),
    "th_lights": (fairy_lights, 700, 190), "th_slide": (slide, 340, 480),
    "egl_weeds": (weeds, 1000, 220), "egl_arch": (arch, 400, 500), "egl_hedge": (hedge, 1000, 220),
    "egl_statue": (statue, 180, 320), "egl_flowers": (flower_bed, 500, 150),
}


def lifted(drawing, lift, base):
    """The backdrop raised by `lift` pixels, so that the scene stands clear of the menu's play
    button; the ground's colour fills in below."""
    s = Svg(W, H)
    s.defs, s.ids = drawing.defs, drawing.ids
    rect(s, 0, 0, W, H, 0, fill=base)
    s.add('<g transform="translate(0 %g)">' % -lift)
    s.body += drawing.body
    s.add("</g>")
    return s


def habitat_art():
    art = {"Habitat_Greenhouse_bg": lifted(greenhouse_bg(), 300, "#4E8E36"),
           "Habitat_Pond_bg": lifted(pond_bg(), 350, "#5A9A40"),
           "Habitat_Treehouse_bg": lifted(treehouse_bg(), 250, "#3A7A2A"),
           "Habitat_Garden_bg": lifted(garden_bg(), 300, "#4A8A3A")}
    for name, (fn, w, h) in PROPS.items():
        art["Habitat_" + name] = fn(w, h)
    for name, colours in DWIMBLES.items():
        art["Dwimble_" + name] = dwimble(*colours)
    return art
