"""The habitat screens' pictures: the task bubble and its plates, the progress bar, the action
tab, the episode trophy, the area button and the habitat cards. make_sprites.py writes them to
data/Sprites/Pictures/HabitatViews and names them in data/Sprites/HabitatViews.json."""
import make_sprites as m
from make_sprites import Svg, circle, ellipse, path, poly, rect, shade


def plate(w, h, r, top, bottom, edge, sw=6):
    s = Svg(w, h)
    rect(s, sw / 2, sw / 2, w - sw, h - sw, r, fill=s.linear([(0, top), (1, bottom)]), stroke=edge, sw=sw)
    rect(s, sw * 2, sw * 1.5, w - sw * 4, (h - sw * 3) * 0.4, r * 0.7, fill="#FFFFFF", opacity=0.18)
    return s


def hammer(s, cx, cy, k):
    # A mallet over a plank: the build mark.
    rect(s, cx - 34 * k, cy + 14 * k, 68 * k, 16 * k, 5 * k, fill="#C8894A", stroke="#6A3A12", sw=3 * k)
    g = '<g transform="rotate(-35 %g %g)">' % (cx, cy)
    s.add(g)
    rect(s, cx - 5 * k, cy - 18 * k, 10 * k, 46 * k, 4 * k, fill="#8A5A2A", stroke="#4A2A10", sw=3 * k)
    rect(s, cx - 20 * k, cy - 34 * k, 40 * k, 20 * k, 5 * k, fill="#9AA6B2", stroke="#3E4A56", sw=3 * k)
    s.add("</g>")


def task_bubble():
    s = Svg(130, 130)
    circle(s, 65, 65, 60, fill=s.radial([(0, "#7FE3C8"), (1, "#1E8C78")]), stroke="#FFFFFF", sw=7)
    circle(s, 65, 65, 52, fill="none", stroke="#0F5A4C", sw=3)
    hammer(s, 65, 62, 1.0)
    m.gloss(s, 46, 36, 18, 9, 0.5)
    return s


def trophy():
    s = Svg(300, 300)
    circle(s, 150, 140, 120, fill=s.radial([(0, "#FFF6C0", 0.9), (1, "#FFD36A", 0)]))
    path(s, "M80 60 H220 V110 Q220 190 150 200 Q80 190 80 110 Z", fill=s.linear([(0, "#FFE27A"), (1, "#E0A020")]),
         stroke="#8A5A00", sw=7)
    path(s, "M80 80 Q40 80 44 115 Q50 150 92 150", fill="none", stroke="#8A5A00", sw=10)
    path(s, "M220 80 Q260 80 256 115 Q250 150 208 150", fill="none", stroke="#8A5A00", sw=10)
    rect(s, 135, 198, 30, 40, 4, fill="#E0A020", stroke="#8A5A00", sw=6)
    rect(s, 95, 236, 110, 30, 8, fill="#7A4A22", stroke="#4A2A10", sw=6)
    poly(s, m.star_points(150, 120, 42, 18), fill="#FFFFFF", stroke="#8A5A00", sw=4)
    return s


def progress_fill():
    s = Svg(120, 40)
    rect(s, 2, 2, 116, 36, 17, fill=s.linear([(0, "#9BE86A"), (1, "#3F9A2A")]), stroke="#2A6A1A", sw=4)
    rect(s, 10, 7, 100, 10, 5, fill="#FFFFFF", opacity=0.35)
    return s


def check_badge(w, h):
    s = Svg(w, h)
    circle(s, w / 2, h / 2, min(w, h) / 2 - 4, fill=s.radial([(0, "#8EE06A"), (1, "#2E8A2A")]), stroke="#FFFFFF", sw=6)
    path(s, "M%g %g L%g %g L%g %g" % (w * 0.28, h * 0.52, w * 0.44, h * 0.68, w * 0.74, h * 0.34), fill="none",
         stroke="#FFFFFF", sw=max(6, w / 10))
    return s


def padlock():
    s = Svg(140, 160)
    path(s, "M38 76 V52 Q38 16 70 16 Q102 16 102 52 V76", fill="none", stroke="#6E7B88", sw=14)
    rect(s, 20, 70, 100, 80, 16, fill=s.linear([(0, "#FFD86A"), (1, "#D09020")]), stroke="#7A5200", sw=6)
    circle(s, 70, 104, 12, fill="#5A3A00")
    rect(s, 65, 108, 10, 24, 4, fill="#5A3A00")
    return s


def ribbon():
    s = Svg(240, 64)
    path(s, "M4 8 H236 L218 32 L236 56 H4 L22 32 Z", fill=s.linear([(0, "#FF8A5A"), (1, "#D4402A")]), stroke="#8A2010", sw=4)
    return s


def download_cloud():
    s = Svg(100, 100)
    circle(s, 50, 50, 46, fill=s.radial([(0, "#8FD0FF"), (1, "#2A78C8")]), stroke="#FFFFFF", sw=5)
    path(s, "M50 24 V62 M34 48 L50 64 L66 48", fill="none", stroke="#FFFFFF", sw=9)
    rect(s, 30, 70, 40, 8, 4, fill="#FFFFFF")
    return s


def radial_ring():
    s = Svg(100, 100)
    circle(s, 50, 50, 42, fill="none", stroke="#FFC83A", sw=12)
    return s


def coming_soon():
    s = Svg(860, 220)
    rect(s, 4, 4, 852, 212, 40, fill=s.linear([(0, "#B9A6E0"), (1, "#7A62B8")]), stroke="#4A3A80", sw=8)
    for x, y, r in [(120, 120, 50), (170, 100, 60), (230, 125, 45), (680, 110, 55), (740, 95, 45), (790, 125, 40)]:
        circle(s, x, y, r, fill="#FFFFFF", opacity=0.5)
    return s


# Each habitat's card picture: its look in a round frame, and the same greyed while locked.
def card_picture(kind, locked):
    s = Svg(260, 260)
    sky = "#9AA4AE" if locked else "#8ED0F8"
    ground = "#7A8590" if locked else "#6CB64A"
    circle(s, 130, 130, 122, fill=sky, stroke="#FFFFFF", sw=8)
    path(s, "M14 160 Q130 130 246 160 Q240 230 130 250 Q20 230 14 160 Z", fill=ground)

    def c(colour):
        return "#B8BEC4" if locked else colour

    if kind == "Greenhouse":
        poly(s, [(70, 170), (70, 110), (130, 70), (190, 110), (190, 170)], fill=c("#D8F4FF"), stroke=c("#3E5A4A"), sw=7)
        for x in (100, 130, 160):
            path(s, "M%g 100 V170" % x, stroke=c("#3E5A4A"), sw=4)
        path(s, "M70 135 H190", stroke=c("#3E5A4A"), sw=4)
    elif kind == "Pond":
        ellipse(s, 130, 180, 90, 36, fill=c("#4AA8E0"), stroke=c("#1E5A8A"), sw=6)
        ellipse(s, 100, 176, 22, 9, fill=c("#3E9A3A"))
        circle(s, 160, 172, 8, fill=c("#FF9AC8"))
        for x in (56, 70, 200):
            path(s, "M%g 170 V110" % x, stroke=c("#5A8A2A"), sw=6)
    elif kind == "Treehouse":
        rect(s, 118, 110, 24, 100, 6, fill=c("#7A4A22"), stroke=c("#4A2A10"), sw=5)
        circle(s, 130, 90, 62, fill=c("#3E9A3A"), stroke=c("#2A5A1A"), sw=6)
        rect(s, 95, 110, 70, 44, 6, fill=c("#C8894A"), stroke=c("#6A3A12"), sw=5)
        poly(s, [(88, 112), (130, 84), (172, 112)], fill=c("#D4402A"), stroke=c("#8A2010"), sw=5)
    else:
        path(s, "M80 200 V120 Q130 60 180 120 V200", fill="none", stroke=c("#3E7A2A"), sw=16)
        for x, y in [(84, 130), (100, 96), (130, 84), (160, 96), (176, 130)]:
            circle(s, x, y, 10, fill=c("#FF6A8A"))
    if locked:
        circle(s, 130, 130, 122, fill="#40464C", opacity=0.35)
    return s


def habitat_view_art():
    art = {
        "habitat_task_bubble": task_bubble(),
        "habitat_task_label": plate(320, 64, 26, "#7A4A22", "#4A2A10", "#2A1606", 4),
        "habitat_task_panel": plate(360, 190, 36, "#FFF6E2", "#EAD8B0", "#8A6A3A"),
        "habitat_progress_back": plate(120, 40, 18, "#5A4A3A", "#3A2A1A", "#2A1A0A", 4),
        "habitat_progress_fill": progress_fill(),
        "habitat_action_tab": plate(780, 150, 36, "#FFFDF4", "#F0E4C8", "#B08A50"),
        "habitat_episode_trophy": trophy(),
        "habitat_area_button": plate(320, 170, 40, "#8E6AD0", "#5A3A9A", "#2E1A5A"),
        "habitat_area_done": check_badge(120, 120),
        "habitat_card": plate(860, 300, 44, "#FFF6E2", "#EAD2A8", "#8A6A3A"),
        "habitat_card_lock": padlock(),
        "habitat_card_current": ribbon(),
        "habitat_card_done": check_badge(100, 100),
        "habitat_card_download": download_cloud(),
        "habitat_card_radial": radial_ring(),
        "habitat_coming_soon": coming_soon(),
    }
    for kind in ("Greenhouse", "Pond", "Treehouse", "EGL_Garden"):
        art["habitat_icon_" + kind] = card_picture(kind, False)
        art["habitat_icon_" + kind + "_locked"] = card_picture(kind, True)
    return art
