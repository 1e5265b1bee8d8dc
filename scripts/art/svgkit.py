"""Shared drawing helpers for the generated picture pools.

Every assembly picture (faces, weapons, fingerprints, DNA profiles) is drawn on one canvas of
CANVAS_W x CANVAS_H user units and cut into five equal horizontal bands, top to bottom, so that a
strip of the face-assembly puzzle can show the band of any picture of its pool and the five strips
always line up. A band file is the whole drawing with its viewBox narrowed to the band: the game's
SVG rasteriser has no clip paths, and a narrowed viewBox crops the same way everywhere.
"""

import os

INK = "#2b2d42"  # the one outline colour of every picture in the game
INK_SOFT = "#3d4160"
PAPER = "#f4efe6"
TILE = "#dfe7ef"
TILE_LINE = "#c9d4e0"

CANVAS_W = 256
CANVAS_H = 320
BANDS = 5
BAND_H = CANVAS_H // BANDS  # 64
BAND_NAMES = ("top", "middleTop", "middle", "middleBottom", "bottom")


def band_top(k):
    return k * BAND_H


def num(v):
    """A coordinate as short, stable text (no float noise between runs)."""
    text = "%.1f" % v
    if text.endswith(".0"):
        text = text[:-2]
    return "0" if text == "-0" else text


def pts(points):
    return " ".join("%s %s" % (num(x), num(y)) for x, y in points)


def poly_path(points, closed=True):
    d = "M" + " L".join("%s %s" % (num(x), num(y)) for x, y in points)
    return d + (" Z" if closed else "")


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        name = k.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (name, num(v) if isinstance(v, float) else v))
    return " ".join(out)


def el(tag, **kw):
    return "<%s %s/>" % (tag, attrs(**kw))


def path(d, fill="none", stroke=INK, sw=6, **kw):
    kw.setdefault("stroke_linejoin", "round")
    kw.setdefault("stroke_linecap", "round")
    if stroke is None:
        kw.pop("stroke_linejoin")
        kw.pop("stroke_linecap")
        return el("path", d=d, fill=fill, **kw)
    return el("path", d=d, fill=fill, stroke=stroke, stroke_width=sw, **kw)


def group(children, **kw):
    inner = "\n".join("  " + c for c in children)
    return "<g %s>\n%s\n</g>" % (attrs(**kw), inner) if kw else "<g>\n%s\n</g>" % inner


def document(body, comment, width, height, viewbox):
    head = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="%s" width="%d" height="%d">' % (
        " ".join(num(v) for v in viewbox), width, height)
    lines = [head, "  <!-- %s -->" % comment.replace("--", "-")]
    for item in body:
        for line in item.split("\n"):
            lines.append("  " + line)
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


def write(path_name, text):
    os.makedirs(os.path.dirname(path_name), exist_ok=True)
    with open(path_name, "w", newline="\n") as f:
        f.write(text)


def write_banded(folder, name, body, comment):
    """Writes NAME.svg (the whole picture) and NAME_band0..4.svg (its five strips)."""
    write(os.path.join(folder, name + ".svg"),
          document(body, comment, CANVAS_W, CANVAS_H, (0, 0, CANVAS_W, CANVAS_H)))
    for k in range(BANDS):
        note = "%s, band %d (%s strip): rows %d to %d of the %dx%d picture." % (
            comment, k, BAND_NAMES[k], band_top(k), band_top(k) + BAND_H, CANVAS_W, CANVAS_H)
        write(os.path.join(folder, "%s_band%d.svg" % (name, k)),
              document(body, note, CANVAS_W, BAND_H, (0, band_top(k), CANVAS_W, BAND_H)))


def write_square(path_name, body, comment, size=256):
    write(path_name, document(body, comment, size, size, (0, 0, size, size)))
