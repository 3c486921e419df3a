"""The older level window's pictures: the star buds and flowers, the score row's borders and its
pass and fail flowers, the goal rows with their marks, the booster slots' four backgrounds and the
pre-level boosters' pictures, the small plus, check and info buttons, the level types with their
hover forms and the high-score cards. make_sprites.py writes them to
data/Sprites/Pictures/LevelWindow and names them in data/Sprites/LevelWindow.json."""
import math

from make_sprites import (Svg, bomb, circle, ellipse, gloss, homing_bomb, icon_disc, panel_of, path, poly,
                          rainbow_bomb, rect, rocket, scaled, shade, star_points)


def bloom(s, cx, cy, r, petal, centre, petals=6):
    for i in range(petals):
        a = math.radians(i * 360.0 / petals - 90)
        px, py = cx + r * 0.55 * math.cos(a), cy + r * 0.55 * math.sin(a)
        ellipse(s, px, py, r * 0.42, r * 0.42, fill=s.radial([(0, shade(petal, 0.5)), (1, petal)]),
                stroke=shade(petal, -0.45), sw=3)
    circle(s, cx, cy, r * 0.34, fill=s.radial([(0, "#FFF7B0"), (1, centre)]), stroke=shade(centre, -0.4), sw=3)


def stem(s):
    path(s, "M50 96 Q46 80 50 62", stroke="#1C7A2A", sw=7)
    ellipse(s, 38, 80, 11, 5, fill="#3CC24A", stroke="#1C7A2A", sw=2)


def bud():
    """A star not yet earned: a closed green bud."""
    s = Svg()
    stem(s)
    path(s, "M50 14 C70 30 70 56 50 66 C30 56 30 30 50 14 Z", fill=s.linear([(0, "#B6F27A"), (1, "#3C9A3A")]),
         stroke="#1C5A20", sw=4)
    path(s, "M50 22 C58 34 58 50 50 60", stroke="#FFFFFF", sw=3, opacity=0.5)
    return s


def flower(n):
    """The n-th star, earned: a flower opening wider with each star."""
    s = Svg()
    stem(s)
    petal = ["#FF8AC0", "#FFB347", "#C88AF0"][n - 1]
    bloom(s, 50, 40, 34 + 3 * n, petal, "#FFC81F", 5 + n)
    gloss(s, 40, 24, 10, 4, 0.4)
    return s


def wilted():
    s = Svg()
    path(s, "M50 96 Q48 74 60 60", stroke="#7A6A2A", sw=7)
    group_pts = [(60, 60), (78, 52), (84, 68), (70, 78)]
    poly(s, group_pts, fill="#B8A070", stroke="#5A4A2A", sw=3)
    ellipse(s, 66, 44, 14, 10, fill="#C8B080", stroke="#5A4A2A", sw=3)
    return s


def mark(ok):
    s = Svg(60, 60)
    base = "#27AE60" if ok else "#E03A3A"
    circle(s, 30, 31, 27, fill="#000000", opacity=0.2)
    circle(s, 30, 30, 26, fill=s.radial([(0, shade(base, 0.4)), (1, base)]), stroke=shade(base, -0.45), sw=4)
    if ok:
        path(s, "M17 31 L26 40 L44 20", stroke="#FFFFFF", sw=7)
    else:
        path(s, "M19 19 L41 41 M41 19 L19 41", stroke="#FFFFFF", sw=7)
    return s


def slot(kind):
    """A booster slot's background: a rounded tile whose look tells its state."""
    base = {"available": "#8FD3FF", "disabled": "#9A9AA8", "active": "#FFC81F", "selected": "#3CC24A"}[kind]
    s = Svg(150, 150)
    rect(s, 6, 10, 138, 136, 28, fill="#000000", opacity=0.22)
    rect(s, 6, 4, 138, 136, 28, fill=s.linear([(0, shade(base, 0.45)), (0.55, base), (1, shade(base, -0.2))]),
         stroke=shade(base, -0.5), sw=6)
    rect(s, 22, 14, 106, 22, 11, fill="#FFFFFF", opacity=0.35)
    if kind == "selected":
        rect(s, 12, 10, 126, 124, 22, stroke="#FFFFFF", sw=5, opacity=0.9)
    return s


def small_button(kind):
    base = {"plus": "#27AE60", "check": "#27AE60", "info": "#2F8CFF"}[kind]
    s = Svg(56, 56)
    circle(s, 28, 30, 25, fill="#000000", opacity=0.25)
    circle(s, 28, 28, 24, fill=s.radial([(0, shade(base, 0.45)), (1, base)]), stroke="#FFFFFF", sw=4)
    if kind == "plus":
        path(s, "M28 15 L28 41 M15 28 L41 28", stroke="#FFFFFF", sw=7)
    elif kind == "check":
        path(s, "M15 29 L24 38 L41 18", stroke="#FFFFFF", sw=7)
    else:
        circle(s, 28, 17, 4, fill="#FFFFFF")
        path(s, "M28 25 L28 42", stroke="#FFFFFF", sw=7)
    return s


def type_symbol(kind):
    def draw(s):
        if kind == "ScoreAttack":
            poly(s, star_points(50, 52, 28, 12), fill="#FFFFFF")
        elif kind == "TimeAttack":
            circle(s, 50, 52, 26, fill="#FFFFFF")
            path(s, "M50 52 L50 34 M50 52 L64 60", stroke="#C0392B", sw=6)
        elif kind == "Mud":
            for x, y, r in [(38, 60, 14), (60, 56, 16), (50, 40, 12)]:
                circle(s, x, y, r, fill="#FFFFFF")
        elif kind == "Alchemy":
            path(s, "M42 24 L58 24 L58 40 L72 72 Q74 78 68 78 L32 78 Q26 78 28 72 L42 40 Z", fill="#FFFFFF")
        elif kind == "GrowCrops":
            path(s, "M50 80 L50 44", stroke="#FFFFFF", sw=7)
            ellipse(s, 38, 44, 14, 8, fill="#FFFFFF")
            ellipse(s, 62, 36, 14, 8, fill="#FFFFFF")
        elif kind == "Feed":
            ellipse(s, 50, 60, 28, 16, fill="#FFFFFF")
            circle(s, 40, 44, 8, fill="#FFFFFF")
            circle(s, 58, 40, 8, fill="#FFFFFF")
        elif kind == "Collect":
            rect(s, 28, 42, 44, 34, 6, fill="#FFFFFF")
            path(s, "M34 42 Q50 18 66 42", stroke="#FFFFFF", sw=6)
        else:
            poly(s, [(58, 18), (30, 56), (48, 56), (40, 84), (72, 44), (54, 44), (62, 18)], fill="#FFFFFF")
    return draw


LEVEL_TYPES = {"ScoreAttack": "#F0383A", "TimeAttack": "#2F8CFF", "Mud": "#8A5A2A", "Alchemy": "#A45BE0",
               "GrowCrops": "#3CC24A", "Feed": "#FFA84A", "Collect": "#22B8C0", "BossAttack": "#5E2494"}


def level_type(kind, hover):
    base = LEVEL_TYPES[kind]
    return icon_disc(shade(base, 0.3) if hover else base, type_symbol(kind))


def card(kind):
    colour = {"facebook": "#3B5BA8", "leader": "#FFC81F", "me": "#8FD3FF"}[kind]
    return panel_of({"size": [480, 100], "color": colour, "border": [32, 32, 32, 32]})


def level_window_art():
    out = {"lw_bud": bud(), "lw_flower_pass": scaled(flower(2), 90, 90), "lw_flower_fail": scaled(wilted(), 90, 90),
           "lw_mark_pass": mark(True), "lw_mark_fail": mark(False),
           "lw_target_row": panel_of({"size": [460, 84], "color": "#FFF4DC", "border": [28, 28, 28, 28]})}
    for n in (1, 2, 3):
        out["lw_flower%d" % n] = flower(n)
    for name, colour in (("green", "#3CC24A"), ("red", "#F0383A"), ("pink", "#FF8AC0")):
        out["lw_score_" + name] = panel_of({"size": [440, 90], "color": colour, "border": [30, 30, 30, 30]})
    for name, colour in (("pass", "#B6F27A"), ("fail", "#FFB0A8")):
        out["lw_goal_" + name] = panel_of({"size": [460, 84], "color": colour, "border": [28, 28, 28, 28]})
    for kind in ("available", "disabled", "active", "selected"):
        out["lw_slot_" + kind] = slot(kind)
    # One picture per pre-level booster type, in type order.
    for i, drawing in enumerate([bomb(1.0, True, 10), rainbow_bomb(), rocket(True), homing_bomb()]):
        out["lw_booster_%d" % i] = scaled(drawing, 110, 110)
    for kind in ("plus", "check", "info"):
        out["lw_" + kind] = small_button(kind)
    for kind in LEVEL_TYPES:
        out["lw_type_" + kind] = level_type(kind, False)
        out["lw_type_" + kind + "Hover"] = level_type(kind, True)
    for kind in ("facebook", "leader", "me"):
        out["lw_card_" + kind] = card(kind)
    return out
