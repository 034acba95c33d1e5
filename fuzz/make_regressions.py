#!/usr/bin/env python3
# Writes the small hostile inputs of fuzz/regressions/ that were findings of
# the readers: each is the least file that showed the fault.
import os
import struct
import zlib

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "regressions")
SEP = b"\n--next-file--\n"


def put(program, name, data):
    os.makedirs(os.path.join(HERE, program), exist_ok=True)
    with open(os.path.join(HERE, program, name), "wb") as f:
        f.write(data)


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


# The JPEG XR library asserts on a description that is no string (26 bytes).
put("picture", "jpegxr-description-of-another-type.jxr",
    b"II\xbc\x01" + struct.pack("<I", 8) + struct.pack("<H", 1) + struct.pack("<HHII", 0x010E, 3, 1, 0)
    + struct.pack("<I", 0))

# A PNG whose text chunk states almost 2 GB.
png = b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", struct.pack(">II", 2, 2) + bytes([8, 2, 0, 0, 0]))
png += struct.pack(">I", 0x70000000) + b"tEXtComment\0" + b"x" * 28 + png_chunk(b"IEND", b"")
put("picture", "png-text-chunk-longer-than-the-file.png", png)

# A lossy WebP of 94 bytes whose frame claims 16383 x 16383.
webp = b"RIFF" + struct.pack("<I", 86) + b"WEBPVP8 " + struct.pack("<I", 74) + bytes.fromhex("d004009d012a")
webp += struct.pack("<HH", 16383, 16383)
put("picture", "webp-frame-larger-than-its-data.webp", webp + b"\0" * (94 - len(webp)))

# Headers one byte short of their format, which FreeImage read in full: a
# true-colour TGA of 65535 x 65535 (known by its extension alone) and a Sun
# raster picture of 30000 x 30000 x 24 asked for 12.9 and 2.7 GB.
put("picture", "tga-header-one-byte-short.tga", bytes.fromhex("000002000000000000000000ffffffff18"))
put("picture", "ras-header-one-byte-short.ras",
    struct.pack(">8I", 0x59A66A95, 30000, 30000, 24, 30000 * 30000 * 3, 1, 0, 0)[:31])

SIZE = b"[ExposureSeries]\nSize=1\nWidth=16383\nHeight=16383\nWidthPrev=1000\nHeightPrev=1000\n"
# A synthetic exposure at the largest size and no file at all.
put("project", "synthetic-largest-without-its-map.project", SIZE + b"[Exposure0000]\nSynthetic=true\n")
# A headerless picture of 21 bytes whose compressed length claims the
# largest picture.
claim = struct.pack(">I", 16383 * 16383 * 6) + b"\x78\x9c" + b"\0" * 15
put("project", "headerless-picture-claiming-the-largest-size.project",
    SIZE + b"[Exposure0000]\nMaster=true\n" + SEP + claim)
# Headerless files of a small picture and a project file without checksums:
# loaded with a warning.
w, h = 4, 3
picture = zlib.compress(bytes(range(w * h * 6)), 1)
weights = zlib.compress(bytes(w * h * 2), 1)
put("project", "headerless-files-without-checksums.project",
    b"[ExposureSeries]\nSize=1\nWidth=4\nHeight=3\nWidthPrev=2\nHeightPrev=2\n[Exposure0000]\nMaster=true\n" + SEP
    + struct.pack(">I", w * h * 6) + picture + SEP + struct.pack(">I", w * h * 2) + weights)
