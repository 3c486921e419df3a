"""The win streak's pictures: the streak icon for each count (a flame badge with one star per win),
the slots of the streak bar (a lit gift, a closed grey gift, the ring round the current step) and
the lid that closes a slot as a streak is lost. make_sprites.py writes them to
data/Sprites/Pictures/Streak and names them in data/Sprites/Streak.json."""
import math

from make_sprites import Svg, circle, ellipse, path, poly, rect, star_points


def flame(s, cx, cy, k):
    path(s, "M{0} {1} C{2} {3} {4} {5} {6} {7} C{8} {9} {10} {11} {0} {12} C{13} {12} {14} {15} {16} {17} "
            "C{18} {19} {20} {21} {22} {23} C{24} {25} {26} {27} {0} {28} C{29} {30} {29} {31} {0} {1} Z".format(
                cx, cy - 46 * k, cx + 16 * k, cy - 22 * k, cx + 32 * k, cy - 10 * k, cx + 26 * k, cy + 18 * k,
                cx + 22 * k, cy + 38 * k, cx + 10 * k, cy + 48 * k, cy + 48 * k, cx - 14 * k, cx - 28 * k, cy + 36 * k,
                cx - 26 * k, cy + 16 * k, cx - 24 * k, cy, cx - 14 * k, cy - 6 * k, cx - 12 * k, cy - 20 * k,
                cx - 4 * k, cy - 10 * k, cx - 2 * k, cy - 2 * k, cy + 4 * k, cx + 6 * k, cy - 10 * k, cy - 28 * k),
         fill="#FFE36B", stroke="#A8360E", sw=4)
    path(s, "M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z" % (
        cx, cy + 10 * k, cx + 8 * k, cy + 20 * k, cx + 12 * k, cy + 28 * k, cx + 8 * k, cy + 36 * k,
        cx + 4 * k, cy + 42 * k, cx - 6 * k, cy + 42 * k, cx - 8 * k, cy + 34 * k,
        cx - 10 * k, cy + 26 * k, cx - 4 * k, cy + 20 * k, cx, cy + 10 * k), fill="#FFFFFF", opacity=0.85)


def streak_icon(count):
    s = Svg(120, 120)
    lit = count > 0
    g = s.radial([(0, "#FFB347" if lit else "#C8C8D0"), (1, "#E8541C" if lit else "#7A7A88")], 0.5, 0.35, 0.7)
    circle(s, 60, 64, 52, fill="#7A2A0A" if lit else "#3A3A48")
    circle(s, 60, 64, 45, fill=g)
    ellipse(s, 60, 38, 28, 10, fill="#FFFFFF", opacity=0.25)
    flame(s, 60, 66, 0.72)
    # One star per win, along the badge's top.
    for i in range(count):
        a = math.radians(-90 + (i - (count - 1) / 2.0) * 30)
        x, y = 60 + 50 * math.cos(a), 64 + 50 * math.sin(a)
        poly(s, star_points(x, y, 11, 5), fill="#FFF59A", stroke="#C07A00", sw=2.5)
    return s


def gift(s, box, dark, ribbon, ribbon_dark, lid_up):
    rect(s, 18, 44, 64, 44, 7, fill=box, stroke=dark, sw=3)
    lid_y = 26 if lid_up else 32
    rect(s, 13, lid_y, 74, 15, 5, fill=box, stroke=dark, sw=3)
    rect(s, 44, 44, 12, 44, 0, fill=ribbon, stroke=ribbon_dark, sw=1.5)
    rect(s, 43, lid_y, 14, 15, 0, fill=ribbon, stroke=ribbon_dark, sw=1.5)
    circle(s, 50, lid_y, 5, fill=ribbon, stroke=ribbon_dark, sw=2)


def slot(active):
    s = Svg(100, 100)
    circle(s, 50, 54, 44, fill="#4A2A6A" if active else "#3A3A48", opacity=0.9)
    if active:
        box = s.linear([(0, "#FFB8E0"), (0.5, "#E0509A"), (1, "#8A1A54")])
        ribbon = s.linear([(0, "#FFF3A0"), (1, "#E0A000")], 0, 0, 1, 0)
        gift(s, box, "#5A0A34", ribbon, "#A06A00", True)
        for x, y, r in [(20, 20, 5), (82, 18, 4)]:
            poly(s, star_points(x, y, r, r * 0.4, 4), fill="#FFFFFF")
    else:
        box = s.linear([(0, "#D0D0D8"), (1, "#7A7A88")])
        gift(s, box, "#3A3A48", "#A8A8B4", "#5A5A68", False)
    return s


def selected_ring():
    s = Svg(120, 120)
    circle(s, 60, 60, 54, stroke="#FFE36B", sw=8)
    circle(s, 60, 60, 46, stroke="#FFFFFF", sw=3, opacity=0.7)
    for a in (0, 90, 180, 270):
        x, y = 60 + 54 * math.cos(math.radians(a)), 60 + 54 * math.sin(math.radians(a))
        poly(s, star_points(x, y, 8, 3, 4), fill="#FFFFFF")
    return s


def streak_art():
    out = {"streak%d" % n: streak_icon(n) for n in range(6)}
    out["streak_slot_on"] = slot(True)
    out["streak_slot_off"] = slot(False)
    out["streak_slot_selected"] = selected_ring()
    return out
