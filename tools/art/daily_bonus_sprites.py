"""The daily bonus pictures: the day plates (waiting, today, taken), sliced so the seventh day can
be twice as wide, and the taken day's tick. make_sprites.py writes them to
data/Sprites/Pictures/DailyBonus and names them in data/Sprites/DailyBonus.json."""
import make_sprites as m
from make_sprites import Svg, circle, path, rect


def day_plate(top, bottom, edge, glow=None):
    w, h = 180, 230
    s = Svg(w, h)
    if glow:
        rect(s, 2, 2, w - 4, h - 4, 34, fill=glow, opacity=0.55)
    rect(s, 8, 14, w - 16, h - 20, 28, fill="#000000", opacity=0.22)
    rect(s, 8, 8, w - 16, h - 20, 28, fill=s.linear([(0, top), (1, bottom)]), stroke=edge, sw=6)
    # The day's name sits on a darker band at the top.
    rect(s, 14, 14, w - 28, 46, 20, fill=edge, opacity=0.45)
    rect(s, 26, 66, w - 52, 10, 5, fill="#FFFFFF", opacity=0.25)
    return s


def tick():
    s = Svg(100, 100)
    circle(s, 50, 52, 44, fill="#000000", opacity=0.2)
    circle(s, 50, 50, 42, fill=s.radial([(0, "#8EE06A"), (1, "#2E8A2A")]), stroke="#FFFFFF", sw=6)
    path(s, "M28 52 L44 68 L74 34", fill="none", stroke="#FFFFFF", sw=12)
    m.gloss(s, 38, 30, 14, 6, 0.4)
    return s


def daily_bonus_art():
    return {
        "dailybonus_day_locked": day_plate("#8E72D8", "#5A3FA0", "#2E1A5A"),
        "dailybonus_day_today": day_plate("#FFD45A", "#F08A10", "#8A4A00", glow="#FFF2A0"),
        "dailybonus_day_taken": day_plate("#7FD08A", "#3E9A4A", "#1E5A26"),
        "dailybonus_tick": tick(),
        **daily_bonus_wheel_art(),
    }


def wheel():
    """The pick-a-prize disc: three sectors, the first centred at the top."""
    import math
    size = 600
    s = Svg(size, size)
    c = size / 2
    r = c - 14
    circle(s, c, c + 6, r + 8, fill="#000000", opacity=0.25)
    circle(s, c, c, r + 10, fill=s.linear([(0, "#FFE07A"), (1, "#C07A10")]), stroke="#6A3A00", sw=6)
    colours = [("#FFD86A", "#F0A020"), ("#8FD0FF", "#3E86D8"), ("#FF9AB8", "#D8386A")]
    for k, (light, dark) in enumerate(colours):
        # Sector k is centred k * 120 degrees anticlockwise from the top (y runs down here).
        a0 = math.radians(-90 - 60 - 120 * k)
        a1 = math.radians(-90 + 60 - 120 * k)
        x0, y0 = c + r * math.cos(a0), c + r * math.sin(a0)
        x1, y1 = c + r * math.cos(a1), c + r * math.sin(a1)
        path(s, "M%g %g L%g %g A%g %g 0 0 1 %g %g Z" % (c, c, x0, y0, r, r, x1, y1),
             fill=s.radial([(0, light), (1, dark)]), stroke="#FFFFFF", sw=6)
    for k in range(12):
        a = math.radians(k * 30)
        circle(s, c + (r + 2) * math.cos(a), c + (r + 2) * math.sin(a), 7, fill="#FFF8D0", stroke="#8A5A00", sw=2)
    return s


def wheel_hub():
    s = Svg(120, 120)
    circle(s, 60, 64, 52, fill="#000000", opacity=0.25)
    circle(s, 60, 60, 50, fill=s.radial([(0, "#FFF3A0"), (1, "#D08A10")]), stroke="#6A3A00", sw=6)
    m.gloss(s, 46, 40, 16, 8, 0.5)
    return s


def wheel_pointer():
    """The marker above the disc, pointing down at the sector won."""
    s = Svg(110, 130)
    path(s, "M55 124 L12 30 Q55 -6 98 30 Z", fill=s.linear([(0, "#FF6A6A"), (1, "#B0102A")]), stroke="#5A0010", sw=6)
    circle(s, 55, 40, 14, fill="#FFFFFF", opacity=0.8)
    return s


def daily_bonus_wheel_art():
    return {"dailybonus_wheel": wheel(), "dailybonus_wheel_hub": wheel_hub(), "dailybonus_wheel_pointer": wheel_pointer()}
