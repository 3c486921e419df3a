"""The story pictures: the speakers' portraits (with their Halloween and Christmas hats), the
dialogue bubble, the name plate, the next arrow, the backdrop and the opening scene's panels.
make_sprites.py writes them to data/Sprites/Pictures/Story and names them in
data/Sprites/Story.json."""
import math

import make_sprites as m
from make_sprites import Svg, circle, ellipse, path, poly, rect, shade

# speaker id: (fur, dark edge, belly, ear inner or None, extra)
SPEAKERS = {
    "wobbert": ("#F2A65A", "#8A4A12", "#FFE2B8", "#FF9AB8", "tuft"),
    "dwimblette": ("#B48CF0", "#4A2A8A", "#EEE0FF", "#FFB8E0", "bow"),
    "specklow_indoor": ("#7CCB8A", "#1E6A30", "#D8F5DC", None, "spots"),
    "nibblord_indoor": ("#9AA6B8", "#3A4456", "#E4E8F0", "#FFB0C0", "crown"),
    "thistlewick": ("#D86A9A", "#6A1A40", "#FFE0EE", "#FFD0E4", "thistle"),
}


def body(s, fur, dark, belly, ears, extra, w=300, h=360):
    cx = w / 2
    # Body and belly below the head.
    ellipse(s, cx, h - 70, 118, 96, fill=s.linear([(0, fur), (1, shade(fur, -0.25))]), stroke=dark, sw=6)
    ellipse(s, cx, h - 60, 72, 62, fill=belly)
    if ears:
        poly(s, [(cx - 96, 118), (cx - 92, 28), (cx - 36, 80)], fill=fur, stroke=dark, sw=5)
        poly(s, [(cx + 96, 118), (cx + 92, 28), (cx + 36, 80)], fill=fur, stroke=dark, sw=5)
        poly(s, [(cx - 84, 104), (cx - 82, 48), (cx - 48, 82)], fill=ears)
        poly(s, [(cx + 84, 104), (cx + 82, 48), (cx + 48, 82)], fill=ears)
    circle(s, cx, 150, 100, fill=s.radial([(0, shade(fur, 0.35)), (1, fur)]), stroke=dark, sw=6)
    for x in (cx - 38, cx + 38):
        ellipse(s, x, 138, 20, 25, fill="#FFFFFF", stroke=dark, sw=3)
        circle(s, x + 3, 143, 11, fill="#1A1020")
        circle(s, x + 8, 135, 4, fill="#FFFFFF")
    ellipse(s, cx - 66, 182, 16, 9, fill="#FF7A9A", opacity=0.45)
    ellipse(s, cx + 66, 182, 16, 9, fill="#FF7A9A", opacity=0.45)
    path(s, "M%g 190 Q%g 214 %g 190" % (cx - 28, cx, cx + 28), stroke=dark, sw=6)
    # Paws.
    ellipse(s, cx - 70, h - 92, 26, 20, fill=shade(fur, 0.2), stroke=dark, sw=4)
    ellipse(s, cx + 70, h - 92, 26, 20, fill=shade(fur, 0.2), stroke=dark, sw=4)
    if extra == "tuft":
        path(s, "M%g 56 Q%g 10 %g 40 Q%g 4 %g 52" % (cx - 20, cx - 6, cx, cx + 16, cx + 14), fill=fur, stroke=dark, sw=5)
    elif extra == "bow":
        poly(s, [(cx + 30, 54), (cx + 84, 24), (cx + 84, 84)], fill="#FF5A9A", stroke="#8A1A4A", sw=4)
        poly(s, [(cx + 30, 54), (cx - 24, 24), (cx - 24, 84)], fill="#FF5A9A", stroke="#8A1A4A", sw=4)
        circle(s, cx + 30, 54, 14, fill="#FF8AB8", stroke="#8A1A4A", sw=4)
    elif extra == "spots":
        for x, y, r in [(cx - 60, 110, 12), (cx + 56, 96, 9), (cx + 20, 72, 8), (cx - 24, 222, 7)]:
            circle(s, x, y, r, fill=shade(fur, -0.3), opacity=0.7)
    elif extra == "crown":
        poly(s, [(cx - 50, 66), (cx - 50, 22), (cx - 24, 46), (cx, 12), (cx + 24, 46), (cx + 50, 22), (cx + 50, 66)],
             fill="#FFD23A", stroke="#9A6A00", sw=5)
        circle(s, cx, 50, 8, fill="#E0304A")
    elif extra == "thistle":
        for i in range(7):
            a = math.radians(-150 + 20 * i)
            path(s, "M%g 60 L%g %g" % (cx, cx + 56 * math.cos(a), 60 + 56 * math.sin(a)), stroke="#9A3AD0", sw=9)
        ellipse(s, cx, 62, 30, 18, fill="#3CA04A", stroke="#1C5A24", sw=4)


def hat(s, kind, w=300):
    cx = w / 2
    if kind == "Halloween":
        poly(s, [(cx - 120, 74), (cx + 120, 74), (cx + 60, 58), (cx + 20, -2), (cx - 10, 2), (cx - 60, 58)],
             fill=s.linear([(0, "#4A2A6A"), (1, "#1A0A2A")]), stroke="#0A0414", sw=5)
        rect(s, cx - 64, 50, 128, 16, 6, fill="#FF8A1A")
        circle(s, cx + 92, 40, 14, fill="#FFB01A", stroke="#8A4A00", sw=3)
    else:
        path(s, "M%g 76 Q%g 0 %g 20 Q%g 30 %g 76 Z" % (cx - 96, cx, cx + 110, cx + 70, cx + 90),
             fill=s.linear([(0, "#FF5A5A"), (1, "#B01A2A")]), stroke="#6A0A14", sw=5)
        rect(s, cx - 104, 62, 208, 28, 14, fill="#FFFFFF", stroke="#C8C8D0", sw=3)
        circle(s, cx + 112, 24, 18, fill="#FFFFFF", stroke="#C8C8D0", sw=3)


def portrait(speaker, event=None):
    s = Svg(300, 360)
    body(s, *SPEAKERS[speaker])
    if event:
        hat(s, event)
    return s


def bubble():
    s = Svg(900, 300)
    rect(s, 6, 6, 888, 288, 60, fill=s.linear([(0, "#FFFDF4"), (1, "#F6E8C8")]), stroke="#8A5A2A", sw=10)
    rect(s, 24, 20, 852, 80, 40, fill="#FFFFFF", opacity=0.45)
    return s


def nameplate():
    s = Svg(360, 90)
    rect(s, 5, 5, 350, 80, 36, fill=s.linear([(0, "#B07AE0"), (1, "#5E2E90")]), stroke="#3A1460", sw=8)
    rect(s, 18, 12, 324, 26, 13, fill="#FFFFFF", opacity=0.22)
    return s


def next_arrow():
    s = Svg(140, 140)
    circle(s, 70, 74, 62, fill="#000000", opacity=0.18)
    circle(s, 70, 70, 60, fill=s.radial([(0, "#9AF08A"), (1, "#2F9A3D")]), stroke="#1C5A24", sw=6)
    path(s, "M54 40 L90 70 L54 100", stroke="#FFFFFF", sw=16)
    m.gloss(s, 52, 42, 22, 10, 0.5)
    return s


def backdrop():
    s = Svg(540, 960)
    rect(s, 0, 0, 540, 960, 0, fill=s.linear([(0, "#1A1030", 0.55), (1, "#0A0618", 0.8)]))
    return s


def intro_night():
    s = Svg(540, 960)
    rect(s, 0, 0, 540, 960, 0, fill=s.linear([(0, "#1A2A6A"), (0.6, "#5A4AA0"), (1, "#E08AA0")]))
    circle(s, 410, 150, 70, fill="#FFF6C8")
    circle(s, 438, 132, 62, fill="#3A3A88", opacity=0.25)
    for i in range(26):
        x = (i * 97) % 540
        y = 40 + (i * 53) % 420
        circle(s, x, y, 2 + (i % 3), fill="#FFFFFF", opacity=0.5 + 0.15 * (i % 3))
    path(s, "M0 700 Q140 600 280 680 Q420 760 540 660 L540 960 L0 960 Z", fill="#2E6A4A")
    path(s, "M0 790 Q180 720 330 790 Q450 840 540 780 L540 960 L0 960 Z", fill="#3E8A5A")
    # A little house with a lit window.
    rect(s, 90, 600, 130, 110, 8, fill="#C8894A", stroke="#5A3010", sw=5)
    poly(s, [(76, 606), (155, 530), (234, 606)], fill="#8A2A3A", stroke="#4A0A14", sw=5)
    rect(s, 126, 630, 46, 40, 6, fill="#FFE07A", stroke="#5A3010", sw=4)
    return s


def intro_dwimbles():
    s = Svg(540, 400)
    for i, (speaker, dx) in enumerate([("dwimblette", -150), ("wobbert", 0), ("specklow_indoor", 150)]):
        inner = Svg(300, 360)
        inner.ids = s.ids  # one id space for the gradients of all three
        body(inner, *SPEAKERS[speaker])
        s.ids = inner.ids
        s.defs.extend(inner.defs)
        s.add('<g transform="translate(%g %g) scale(0.72)">' % (162 + dx, 60 + (20 if i != 1 else 0)))
        s.body.extend(inner.body)
        s.add("</g>")
    return s


def skip_button():
    return m.button(300, 120, "#FFB070", "#E0701A", "#8A3A00", False)


def story_art():
    out = {}
    for speaker in SPEAKERS:
        out["Story_" + speaker] = portrait(speaker)
    for event in ("Halloween", "Christmas"):
        out["Story_wobbert_" + event] = portrait("wobbert", event)
        out["Story_dwimblette_" + event] = portrait("dwimblette", event)
    out["story_bubble"] = bubble()
    out["story_nameplate"] = nameplate()
    out["story_next"] = next_arrow()
    out["story_backdrop"] = backdrop()
    out["story_skip"] = skip_button()
    out["intro_night"] = intro_night()
    out["intro_dwimbles"] = intro_dwimbles()
    return out
