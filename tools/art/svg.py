"""Small SVG drawing helpers for the art generator: shapes as SVG text, kept to what simple SVG
rasterisers read (paths, circles, ellipses, rects, linear gradients; no text, no filters)."""

OUTLINE = "#5b3219"   # warm dark brown outline of every shape
SW = 4                 # default outline width in pixels


def _fmt(v):
    if isinstance(v, float):
        s = ("%.2f" % v).rstrip("0").rstrip(".")
        return s if s not in ("", "-0") else "0"
    return str(v)


def attrs(fill=None, stroke=OUTLINE, sw=SW, opacity=None, extra=""):
    a = []
    a.append('fill="%s"' % (fill if fill else "none"))
    if stroke:
        a.append('stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, _fmt(sw)))
    if opacity is not None:
        a.append('opacity="%s"' % _fmt(opacity))
    if extra:
        a.append(extra)
    return " ".join(a)


def rect(x, y, w, h, r=0, fill="#fff", stroke=OUTLINE, sw=SW, opacity=None):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" ry="%s" %s/>' % (
        _fmt(x), _fmt(y), _fmt(w), _fmt(h), _fmt(r), _fmt(r), attrs(fill, stroke, sw, opacity))


def circle(cx, cy, r, fill="#fff", stroke=OUTLINE, sw=SW, opacity=None):
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (_fmt(cx), _fmt(cy), _fmt(r), attrs(fill, stroke, sw, opacity))


def ellipse(cx, cy, rx, ry, fill="#fff", stroke=OUTLINE, sw=SW, opacity=None):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (
        _fmt(cx), _fmt(cy), _fmt(rx), _fmt(ry), attrs(fill, stroke, sw, opacity))


def path(d, fill="#fff", stroke=OUTLINE, sw=SW, opacity=None):
    return '<path d="%s" %s/>' % (d, attrs(fill, stroke, sw, opacity))


def line(x1, y1, x2, y2, stroke=OUTLINE, sw=SW, opacity=None):
    return path("M%s %sL%s %s" % (_fmt(x1), _fmt(y1), _fmt(x2), _fmt(y2)), None, stroke, sw, opacity)


def poly(points, fill="#fff", stroke=OUTLINE, sw=SW, closed=True, opacity=None):
    d = "M" + " L".join("%s %s" % (_fmt(x), _fmt(y)) for x, y in points) + (" Z" if closed else "")
    return path(d, fill, stroke, sw, opacity)


def group(content, tx=0, ty=0, s=1.0, rot=0, rcx=0, rcy=0):
    t = []
    if tx or ty:
        t.append("translate(%s %s)" % (_fmt(tx), _fmt(ty)))
    if rot:
        t.append("rotate(%s %s %s)" % (_fmt(rot), _fmt(rcx), _fmt(rcy)))
    if s != 1.0:
        t.append("scale(%s)" % _fmt(s))
    if not t:
        return content
    return '<g transform="%s">%s</g>' % (" ".join(t), content)


class Doc:
    """One SVG image: defs (gradients) and body, written out with its pixel size."""

    # Gradient ids are unique across every picture drawn under one prefix (a picture may take in another's
    # body); a dialog's art module draws under a prefix of its own, so adding one renumbers no other picture.
    _prefix = "d"
    _docs = 0

    @staticmethod
    def number_by(prefix):
        """Numbers the pictures drawn from now on under that prefix, from 1."""
        Doc._prefix, Doc._docs = prefix, 0

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._n = 0
        Doc._docs += 1
        self._tag = "%s%d" % (Doc._prefix, Doc._docs)

    def grad(self, top, bottom, horizontal=False):
        """A linear gradient over each shape's box; returns the fill reference."""
        self._n += 1
        gid = "%sg%d" % (self._tag, self._n)
        x2, y2 = ("1", "0") if horizontal else ("0", "1")
        self.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="%s" y2="%s">'
                         '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
                         % (gid, x2, y2, top, bottom))
        return "url(#%s)" % gid

    def add(self, *parts):
        self.body.extend(parts)
        return self

    def text(self):
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s%s</svg>\n'
                % (self.w, self.h, self.w, self.h, defs, "".join(self.body)))


# ---- colour helpers -------------------------------------------------------------------------------------

def hex2rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def rgb2hex(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in (r, g, b))


def mix(a, b, t):
    ra, rb = hex2rgb(a), hex2rgb(b)
    return rgb2hex(*[x + (y - x) * t for x, y in zip(ra, rb)])


def lighten(c, t):
    return mix(c, "#ffffff", t)


def darken(c, t):
    return mix(c, "#000000", t)


# ---- shapes used in many pictures -----------------------------------------------------------------------

def star_points(cx, cy, r_out, r_in=None, n=5, rot=-90.0):
    import math
    r_in = r_in if r_in is not None else r_out * 0.48
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star(cx, cy, r, fill="#ffd23f", stroke=OUTLINE, sw=SW):
    return poly(star_points(cx, cy, r), fill, stroke, sw)


# Seven-segment digits drawn as rounded strokes (no text in the pictures).
_SEG = {
    "0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc", "5": "afgcd",
    "6": "afgedc", "7": "abc", "8": "abcdefg", "9": "abcdfg", "x": "", "+": "",
}


def digits(text, x, y, h, color="#ffffff", outline=OUTLINE, sw=None):
    """Digits of height h, top-left at (x, y); returns (svg, width)."""
    w = h * 0.55
    gap = h * 0.22
    sw = sw if sw is not None else h * 0.2
    out_o, out_i = [], []
    cx = x
    for ch in text:
        segs = _SEG.get(ch, "")
        pts = {
            "a": ((cx, y), (cx + w, y)),
            "b": ((cx + w, y), (cx + w, y + h / 2)),
            "c": ((cx + w, y + h / 2), (cx + w, y + h)),
            "d": ((cx, y + h), (cx + w, y + h)),
            "e": ((cx, y + h / 2), (cx, y + h)),
            "f": ((cx, y), (cx, y + h / 2)),
            "g": ((cx, y + h / 2), (cx + w, y + h / 2)),
        }
        if ch == "x":
            lines = [((cx, y + h * 0.3), (cx + w, y + h)), ((cx + w, y + h * 0.3), (cx, y + h))]
        elif ch == "+":
            lines = [((cx + w / 2, y + h * 0.2), (cx + w / 2, y + h * 0.9)), ((cx, y + h * 0.55), (cx + w, y + h * 0.55))]
        else:
            lines = [pts[s] for s in segs]
        for (x1, y1), (x2, y2) in lines:
            out_o.append(line(x1, y1, x2, y2, outline, sw + 5))
            out_i.append(line(x1, y1, x2, y2, color, sw))
        cx += w + gap
    return "".join(out_o + out_i), cx - x - gap


def digits_centered(text, cx, cy, h, color="#ffffff", outline=OUTLINE):
    _, w = digits(text, 0, 0, h)
    svg, _ = digits(text, cx - w / 2, cy - h / 2, h, color, outline)
    return svg
