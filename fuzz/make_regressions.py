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

# Headers of every format the program opens that state 16383 x 16383 with no
# pixel data, and files cut before what their readers wait for: readers that
# looped at the end of the file (PICT, IFF, XBM) or allocated gigabytes.
S = 16383
put("picture", "pict-one-byte.pct", b"\0")
put("picture", "iff-cut-inside-its-size-chunk.iff", b"FORM" + struct.pack(">I", 32) + b"ILBM")
put("picture", "xbm-without-its-rows.xbm",
    b"#define t_width 16383\n#define t_height 16383\nstatic char t_bits[] = {\n")
tiff = b"II*\0" + struct.pack("<I", 8) + struct.pack("<H", 9)
for tag, kind, value in ((256, 4, S), (257, 4, S), (258, 3, 8), (259, 3, 1), (262, 3, 1), (273, 4, 1000000),
                         (277, 3, 1), (278, 4, S), (279, 4, S * S)):
    tiff += struct.pack("<HHI", tag, kind, 1) + (struct.pack("<HH", value, 0) if kind == 3 else struct.pack("<I", value))
put("picture", "tiff-strip-beyond-the-end.tif", tiff + struct.pack("<I", 0))
put("picture", "ico-bitmap-of-16383-without-pixels.ico",
    struct.pack("<HHH", 0, 1, 1) + bytes(4) + struct.pack("<HHII", 1, 32, 40, 22)
    + struct.pack("<IiiHH", 40, S, 2 * S, 1, 32) + bytes(24))
put("picture", "dds-dxt1-without-blocks.dds",
    b"DDS " + struct.pack("<7I", 124, 0x1007, S, S, 0, 0, 0) + bytes(44) + struct.pack("<II", 32, 4) + b"DXT1"
    + bytes(20) + struct.pack("<I", 0x1000) + bytes(16))
put("picture", "hdr-without-rows.hdr", b"#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 16383 +X 16383\n")
put("picture", "pfm-without-rows.pfm", b"PF\n16383 16383\n-1.0\n")
put("picture", "wbmp-without-rows.wbmp", bytes.fromhex("0000ff7fff7f"))
pcx = bytes.fromhex("0a050108") + struct.pack("<6H", 0, 0, S - 1, S - 1, 300, 300) + bytes(49) + b"\3" \
    + struct.pack("<HH", 16384, 1)
put("picture", "pcx-without-rows.pcx", pcx + bytes(128 - len(pcx)))
siz = bytes.fromhex("ff4fff51") + struct.pack(">HH8IH", 47, 0, 70000, 70000, 0, 0, 70000, 70000, 0, 0, 3) \
    + bytes.fromhex("070101") * 3
put("picture", "j2k-of-70000-pixels.j2k", siz)
put("picture", "ras-run-length-without-runs.ras", struct.pack(">8I", 0x59A66A95, S, S, 24, 0, 2, 0, 0))
put("picture", "koala-one-byte.koa", b"\0")
put("picture", "photocd-one-byte.pcd", b"\0")
put("picture", "xpm-without-rows.xpm", b"/* XPM */\nstatic char *t[] = {\n\"16383 16383 1 1\",\n\"  c #000000\",\n")
png = b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", struct.pack(">II", S, S) + bytes([8, 2, 0, 0, 0]))
put("picture", "png-of-16383-from-nine-bytes.png",
    png + png_chunk(b"IDAT", bytes.fromhex("789c63000000010001")) + png_chunk(b"IEND", b""))
put("picture", "gif-without-a-frame.gif", b"GIF89a" + struct.pack("<HH", S, S) + bytes(3))
put("picture", "webp-extended-header-without-data.webp",
    b"RIFF" + struct.pack("<I", 22) + b"WEBPVP8X" + struct.pack("<II", 10, 0) + struct.pack("<I", S - 1)[:3]
    + struct.pack("<I", S - 1)[:3])
# A wireless bitmap whose fixed header announces extension bytes that never
# end: FreeImage's reader looked for the last one past the end of the file.
put("picture", "wbmp-extension-header-without-its-end.wbmp", b"\x00\x89")
# A file named as a DirectDraw surface without its "DDS " mark: the reader
# does not check it and allocated 4 GB for these 145 bytes (fuzz_picture).
put("picture", "dds-by-its-name-without-its-mark.dds",
    bytes.fromhex("4949c1010800000001000e01030001000000") + b"\xff" * 119 + bytes.fromhex("0000000000000000"))

# A Dr. Halo CUT picture of 1290 x 1 whose rows end many times before a run:
# its reader wrote the run rows below the picture (120 bytes).
put("picture", "cut-runs-below-the-picture.cut",
    bytes.fromhex("0a0501") + bytes(38) + b"\xd0" + bytes(22) + b"\x03\x00\x40\x01" + bytes(52))

# Wireless bitmaps whose fixed header announces extension headers: their
# reader read on at the end of the file for ever (14 and 22 bytes).
put("picture", "wbmp-extension-headers-to-the-end.wbmp", bytes.fromhex("00ffff07800d02000000000000a6"))
put("picture", "wbmp-extension-headers-before-exif.wbmp",
    bytes.fromhex("0080ff071e0201ff0080020082004578040045786966"))

# A PICT file (named so) whose frame is followed by zero bytes to its end:
# its reader skipped zeros before the version opcode for ever (525 bytes).
put("picture", "pict-zeros-to-the-end.pct", bytes(507) + b"\xff" * 10 + bytes(8))
