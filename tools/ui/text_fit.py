"""Widths of localized labels in the faces the window draws them with, to check that the longest translation of
every label fits its rectangle. Reads the advance widths of TrueType/OpenType fonts (also collections) with the
standard library only: the tables head, hhea, hmtx and cmap (formats 4 and 12).

The faces follow the window's text renderer: DejaVu Sans Bold for the game's font, Noto Sans CJK Bold (the
collection's face of the language) when the language is Chinese or Japanese or the text holds CJK characters.
"""
import bisect
import os
import struct

DEJAVU_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
CJK_BOLD = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
# Faces of the Noto Sans CJK collection by language.
CJK_FACE = {"Japanese": 0, "ChineseSimplified": 2, "ChineseTraditional": 3}
# Line height in ems (ascent + descent) of the two faces.
LINE_EMS = {DEJAVU_BOLD: 1.164, CJK_BOLD: 1.448}


class Font:
    def __init__(self, path, index=0):
        with open(path, "rb") as f:
            data = f.read()
        base = 0
        if data[:4] == b"ttcf":
            base = struct.unpack_from(">I", data, 12 + 4 * index)[0]
        count = struct.unpack_from(">H", data, base + 4)[0]
        tables = {}
        for i in range(count):
            tag, _, offset, _ = struct.unpack_from(">4sIII", data, base + 12 + 16 * i)
            tables[tag.decode("latin-1")] = offset
        self.units = struct.unpack_from(">H", data, tables["head"] + 18)[0]
        metrics = struct.unpack_from(">H", data, tables["hhea"] + 34)[0]
        self.advances = struct.unpack_from(">%dH" % (metrics * 2), data, tables["hmtx"])[0::2]
        self.ranges = []   # (first code point, last code point, glyph of the first, per-code glyph list or None)
        self._read_cmap(data, tables["cmap"])
        self.starts = [r[0] for r in self.ranges]

    def _read_cmap(self, data, cmap):
        count = struct.unpack_from(">H", data, cmap + 2)[0]
        subtables = {}
        for i in range(count):
            platform, encoding, offset = struct.unpack_from(">HHI", data, cmap + 4 + 8 * i)
            fmt = struct.unpack_from(">H", data, cmap + offset)[0]
            subtables.setdefault(fmt, cmap + offset)
        if 12 in subtables:
            at = subtables[12]
            groups = struct.unpack_from(">I", data, at + 12)[0]
            for g in range(groups):
                first, last, glyph = struct.unpack_from(">III", data, at + 16 + 12 * g)
                self.ranges.append((first, last, glyph, None))
            return
        at = subtables[4]
        segments = struct.unpack_from(">H", data, at + 6)[0] // 2
        ends = struct.unpack_from(">%dH" % segments, data, at + 14)
        starts = struct.unpack_from(">%dH" % segments, data, at + 16 + 2 * segments)
        deltas = struct.unpack_from(">%dh" % segments, data, at + 16 + 4 * segments)
        offsets_at = at + 16 + 6 * segments
        offsets = struct.unpack_from(">%dH" % segments, data, offsets_at)
        for s in range(segments):
            if starts[s] == 0xFFFF:
                continue
            if offsets[s] == 0:
                self.ranges.append((starts[s], ends[s], (starts[s] + deltas[s]) & 0xFFFF, None))
                continue
            glyphs = []
            for c in range(starts[s], ends[s] + 1):
                where = offsets_at + 2 * s + offsets[s] + 2 * (c - starts[s])
                g = struct.unpack_from(">H", data, where)[0]
                glyphs.append((g + deltas[s]) & 0xFFFF if g else 0)
            self.ranges.append((starts[s], ends[s], 0, glyphs))
        self.ranges.sort()

    def glyph(self, code):
        i = bisect.bisect_right(self.starts, code) - 1
        if i < 0:
            return 0
        first, last, glyph, glyphs = self.ranges[i]
        if code > last:
            return 0
        return glyphs[code - first] if glyphs is not None else glyph + code - first

    def width(self, text, size):
        g = [self.glyph(ord(c)) for c in text]
        return sum(self.advances[min(x, len(self.advances) - 1)] for x in g) * size / self.units


def is_cjk(text):
    return any(0x2E80 <= ord(c) <= 0x9FFF or 0xF900 <= ord(c) <= 0xFAFF or 0xFF00 <= ord(c) <= 0xFFEF for c in text)


class Measurer:
    """Measures a label's text in a language; unavailable (every check skipped) without the system fonts."""

    def __init__(self):
        self.available = os.path.exists(DEJAVU_BOLD) and os.path.exists(CJK_BOLD)
        self._fonts = {}

    def _font(self, path, index):
        if (path, index) not in self._fonts:
            self._fonts[(path, index)] = Font(path, index)
        return self._fonts[(path, index)]

    def face(self, language, text):
        if language in CJK_FACE:
            return CJK_BOLD, CJK_FACE[language]
        if is_cjk(text):
            return CJK_BOLD, CJK_FACE["ChineseSimplified"]
        return DEJAVU_BOLD, 0

    def lines(self, language, text, size, wrap_width):
        """The text broken as the window breaks it: at newlines and, with a wrap width, between words."""
        path, index = self.face(language, text)
        font = self._font(path, index)
        out = []
        for paragraph in text.split("\n"):
            if not wrap_width:
                out.append((paragraph, font.width(paragraph, size)))
                continue
            line = ""
            for word in paragraph.split(" "):
                candidate = word if not line else line + " " + word
                if line and font.width(candidate, size) > wrap_width:
                    out.append((line, font.width(line, size)))
                    line = word
                else:
                    line = candidate
            out.append((line, font.width(line, size)))
        return out, size * LINE_EMS[path]
