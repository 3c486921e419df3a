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
    }
