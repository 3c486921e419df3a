"""The profile's pictures: the avatar slot (plain, chosen, locked), the lock over a locked avatar
and a flag per country code that the profile shows. Written to data/Sprites/Pictures/Profile and
named in data/Sprites/Profile.json:

    python3 tools/art/profile_sprites.py
"""
import sys

import make_sprites as m
from make_sprites import Svg, circle, path, poly, rect

FW, FH = 120, 80


def slot(fill, edge, glow=None):
    s = Svg(180, 200)
    if glow:
        rect(s, 2, 2, 176, 196, 34, fill=glow, opacity=0.55)
    rect(s, 8, 8, 164, 184, 28, fill=s.linear([(0, "#FFFFFF"), (1, fill)]), stroke=edge, sw=6)
    rect(s, 18, 18, 144, 40, 18, fill="#FFFFFF", opacity=0.35)
    return s


def lock():
    s = Svg(150, 150)
    circle(s, 75, 75, 70, fill="#2A2030", opacity=0.45)
    path(s, "M52 70 V52 Q52 28 75 28 Q98 28 98 52 V70", fill="none", stroke="#F4E9D2", sw=10)
    rect(s, 40, 66, 70, 56, 12, fill=s.linear([(0, "#FFD86A"), (1, "#C07A00")]), stroke="#6A4200", sw=4)
    circle(s, 75, 90, 8, fill="#6A4200")
    rect(s, 72, 92, 6, 16, 3, fill="#6A4200")
    return s


def stripes(colours, vertical=False):
    s = Svg(FW, FH)
    n = len(colours)
    for i, c in enumerate(colours):
        if vertical:
            rect(s, FW * i / n, 0, FW / n + 0.5, FH, 0, fill=c)
        else:
            rect(s, 0, FH * i / n, FW, FH / n + 0.5, 0, fill=c)
    return s


def framed(s):
    rect(s, 1, 1, FW - 2, FH - 2, 6, fill="none", stroke="#3A2A1A", sw=2)
    return s


def nordic_cross(field, cross):
    s = Svg(FW, FH)
    rect(s, 0, 0, FW, FH, 0, fill=field)
    rect(s, 36, 0, 14, FH, 0, fill=cross)
    rect(s, 0, 33, FW, 14, 0, fill=cross)
    return s


def flags():
    f = {}
    f["DE"] = stripes(["#1A1A1A", "#DD0000", "#FFCE00"])
    f["FR"] = stripes(["#0055A4", "#FFFFFF", "#EF4135"], True)
    f["IT"] = stripes(["#009246", "#FFFFFF", "#CE2B37"], True)
    f["NL"] = stripes(["#AE1C28", "#FFFFFF", "#21468B"])
    f["PL"] = stripes(["#FFFFFF", "#DC143C"])
    f["ES"] = stripes(["#AA151B", "#F1BF00", "#F1BF00", "#AA151B"])
    f["MX"] = stripes(["#006847", "#FFFFFF", "#CE1126"], True)
    circle(f["MX"], 60, 40, 10, fill="#8C5A2B")
    f["IN"] = stripes(["#FF9933", "#FFFFFF", "#138808"])
    circle(f["IN"], 60, 40, 9, fill="none", stroke="#000080", sw=2.5)
    f["SE"] = nordic_cross("#006AA7", "#FECC00")
    jp = Svg(FW, FH)
    rect(jp, 0, 0, FW, FH, 0, fill="#FFFFFF")
    circle(jp, 60, 40, 22, fill="#BC002D")
    f["JP"] = jp
    kr = Svg(FW, FH)
    rect(kr, 0, 0, FW, FH, 0, fill="#FFFFFF")
    path(kr, "M40 40 A20 20 0 0 1 80 40 Z", fill="#CD2E3A")
    path(kr, "M40 40 A20 20 0 0 0 80 40 Z", fill="#0047A0")
    for x, y in [(16, 14), (104, 14), (16, 66), (104, 66)]:
        rect(kr, x - 8, y - 6, 16, 12, 1, fill="#1A1A1A")
    f["KR"] = kr
    us = Svg(FW, FH)
    for i in range(13):
        rect(us, 0, FH * i / 13, FW, FH / 13 + 0.5, 0, fill="#B22234" if i % 2 == 0 else "#FFFFFF")
    rect(us, 0, 0, 52, FH * 7 / 13, 0, fill="#3C3B6E")
    for r in range(4):
        for c in range(5):
            circle(us, 6 + c * 10, 6 + r * 10, 2, fill="#FFFFFF")
    f["US"] = us
    gb = Svg(FW, FH)
    rect(gb, 0, 0, FW, FH, 0, fill="#012169")
    path(gb, "M0 0 L120 80 M120 0 L0 80", stroke="#FFFFFF", sw=14)
    path(gb, "M0 0 L120 80 M120 0 L0 80", stroke="#C8102E", sw=5)
    rect(gb, 50, 0, 20, FH, 0, fill="#FFFFFF")
    rect(gb, 0, 30, FW, 20, 0, fill="#FFFFFF")
    rect(gb, 54, 0, 12, FH, 0, fill="#C8102E")
    rect(gb, 0, 34, FW, 12, 0, fill="#C8102E")
    f["GB"] = gb
    au = Svg(FW, FH)
    rect(au, 0, 0, FW, FH, 0, fill="#012169")
    rect(au, 0, 0, 60, 40, 0, fill="#012169")
    path(au, "M0 0 L60 40 M60 0 L0 40", stroke="#FFFFFF", sw=7)
    rect(au, 25, 0, 10, 40, 0, fill="#FFFFFF")
    rect(au, 0, 15, 60, 10, 0, fill="#FFFFFF")
    rect(au, 27, 0, 6, 40, 0, fill="#C8102E")
    rect(au, 0, 17, 60, 6, 0, fill="#C8102E")
    for x, y, r in [(30, 62, 7), (90, 20, 4), (100, 44, 4), (80, 58, 4), (92, 68, 4)]:
        poly(au, m.star_points(x, y, r, r * 0.45, 7), fill="#FFFFFF")
    f["AU"] = au
    ca = stripes(["#D80621", "#FFFFFF", "#FFFFFF", "#D80621"], True)
    poly(ca, [(60, 18), (66, 32), (76, 28), (72, 44), (80, 46), (62, 56), (62, 64), (58, 64), (58, 56), (40, 46), (48, 44),
              (44, 28), (54, 32)], fill="#D80621")
    f["CA"] = ca
    br = Svg(FW, FH)
    rect(br, 0, 0, FW, FH, 0, fill="#009C3B")
    poly(br, [(60, 8), (112, 40), (60, 72), (8, 40)], fill="#FFDF00")
    circle(br, 60, 40, 17, fill="#002776")
    f["BR"] = br
    pt = stripes(["#006600", "#FF0000", "#FF0000"], True)
    circle(pt, 40, 40, 13, fill="#FFCC00")
    f["PT"] = pt
    tr = Svg(FW, FH)
    rect(tr, 0, 0, FW, FH, 0, fill="#E30A17")
    circle(tr, 48, 40, 20, fill="#FFFFFF")
    circle(tr, 54, 40, 16, fill="#E30A17")
    poly(tr, m.star_points(78, 40, 9, 4), fill="#FFFFFF")
    f["TR"] = tr
    return {"flag_" + k: framed(v) for k, v in f.items()}


def profile_art():
    art = {"profile_avatar_slot": slot("#F4E9D2", "#B08A5A"),
           "profile_avatar_slot_selected": slot("#FFF2B8", "#3CC24A", glow="#B6F27A"),
           "profile_avatar_slot_locked": slot("#C9C2B8", "#7A7068"),
           "profile_avatar_lock": lock()}
    art.update(flags())
    return art


if __name__ == "__main__":
    sys.exit(1 if m.write(profile_art(), "Profile.json", True, "Profile") else 0)
