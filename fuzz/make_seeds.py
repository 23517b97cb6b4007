#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets into corpus/TARGET/ (run once; the seeds are kept
in the repository beside the inputs the fuzzers found)."""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def seed(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def project(chars, attrs, tiles, width, height, cells, trigs=b"", flag=0, colours=(0, 1, 2)):
    body = bytes([flag, *colours]) + struct.pack("<H", len(chars) // 8) + chars + attrs
    body += bytes([4, 4]) + struct.pack("<H", len(tiles) // 16) + tiles
    body += struct.pack("<HH", width, height) + cells + trigs
    return struct.pack("<i", 4 + len(body)) + body


def bmp(width, height, bits, rows, palette_size=0, compression=0, stored_height=None):
    """rows: the stored pixel rows (bottom row first), already padded."""
    pixels = b"".join(rows)
    offset = 54 + 4 * palette_size
    header = b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height if stored_height is None else stored_height, 1, bits,
                       compression, len(pixels), 2835, 2835, palette_size, 0)
    palette = b"".join(struct.pack("<BBBB", c & 255, (c >> 8) & 255, c >> 16, 0) for c in C64[:palette_size])
    palette += bytes(4 * (palette_size - min(palette_size, len(C64))))
    return header + info + palette + pixels


def png(width, height, rgb_rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    raw = b"".join(b"\0" + row for row in rgb_rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


C64 = [0x000000, 0xFFFFFF, 0x68372B, 0x70A4B2, 0x6F3D86, 0x588D43, 0x352879, 0xB8C76F,
       0x6F4F25, 0x433900, 0x9A6759, 0x444444, 0x6C6C6C, 0x9AD284, 0x6C5EB5, 0x959595]

# Project files: the start-up document, one with a trigger map, one with only part of it, one
# whose length field is one short, and maps of extreme shapes.
startup = project(bytes(8), bytes(1), bytes(16), 10, 6, bytes(60))
seed("project_file", "startup.msk", startup)
chars = bytes(range(16))
seed("project_file", "trigs.msk",
     project(chars, bytes([3, 9]), bytes(range(16)) + bytes(16), 4, 2, bytes([0, 1, 2, 255, 1, 0, 1, 0]),
             trigs=bytes(range(8)), flag=1, colours=(6, 14, 1)))
seed("project_file", "part_trigs.msk", project(chars, bytes(2), bytes(16), 3, 3, bytes(9), trigs=b"\1\2"))
seed("project_file", "short_length.msk", struct.pack("<i", len(startup) - 1) + startup[4:])
seed("project_file", "widest_empty_map.msk", project(b"", b"", b"", 65535, 0, b""))
seed("project_file", "one_column_map.msk", project(chars, bytes(2), bytes(16), 1, 200, bytes(range(200))))

# Component files: loaded as every component in turn.
seed("component_files", "empty.bin", b"")
seed("component_files", "one_and_a_half_chars.bin", bytes(range(0x55, 0x55 + 12)))
seed("component_files", "tiles_past_the_charset.bin", bytes(range(200, 232)))
seed("component_files", "map_100.bin", bytes(i % 7 for i in range(100)))

# Pictures for the import: an 8-bit BMP of one tile, a 24-bit BMP cell, a PNG with a colour
# that is no C64 colour.
tile_rows = [bytes((x // 8 + y // 8 + (x & y & 1)) % 16 for x in range(32)) for y in range(32)]
seed("picture_import", "tile_8bit.bmp", bmp(32, 32, 8, tile_rows, palette_size=16))
cell_rows = [b"".join(struct.pack("<BBB", 0xB5, 0x5E, 0x6C) if (x + y) % 3 else bytes(3) for x in range(8))
             for y in range(8)]
seed("picture_import", "cell_24bit.bmp", bmp(8, 8, 24, cell_rows))
odd_rows = [bytes(24)] * 7 + [bytes([1, 2, 3] * 8)]
seed("picture_import", "odd_colour.png", png(8, 8, odd_rows))

# Map cells on the clipboard: a block with trigger bytes, one without, CR LF line ends, and
# blocks that do not fit their size.
seed("cell_text", "block.txt", b"mosaiker cells 3x2\n11,12,13\n21,22,23\ntrigs\n0,0,5\n0,0,0\n")
seed("cell_text", "tiles_only.txt", b"mosaiker cells 2x1\n7,8")
seed("cell_text", "crlf.txt", b"mosaiker cells 1x2\r\n 1 \r\n2\r\ntrigs\r\n3\r\n4\r\n")
seed("cell_text", "short.txt", b"mosaiker cells 2x2\n1,2\n")
seed("cell_text", "too_big.txt", b"mosaiker cells 257x256\n")

# Converter pictures: a 16 x 8 picture, one sprite of multicolour pairs, a top-down picture and
# one 12 pixels wide.
seed("bmp_reader", "chars_16x8.bmp", bmp(16, 8, 8, [bytes((x + y) % 16 for x in range(16)) for y in range(8)]))
sprite_rows = [bytes((x // 2 + y) % 4 for x in range(24)) for y in range(21)]
seed("bmp_reader", "sprite_24x21.bmp", bmp(24, 21, 8, sprite_rows))
seed("bmp_reader", "top_down.bmp", bmp(8, 8, 8, [bytes(8)] * 8, stored_height=-8))
seed("bmp_reader", "width_12.bmp", bmp(12, 2, 8, [bytes(12)] * 2))

# winkelvor input files: empty, a few bytes, a configuration the simulated FPGA accepts, and a
# file longer than the room left on the chip.
seed("winkelvor_input", "empty.bin", b"")
seed("winkelvor_input", "pattern.bin", bytes((i * 31 + 1) & 255 for i in range(40)))
body = bytes(i & 255 for i in range(252))
seed("winkelvor_input", "fpga_ok.bit", body + struct.pack("<I", zlib.crc32(body)))
seed("winkelvor_input", "too_long.bin", bytes([0xA5, 0x00]) * 515)

# CharPad projects, one for each layout family: version 1 colouring per tile cell, 4 with its
# attributes, 5 with an expanded character set, 7 with tile tags and names, 8 colouring per
# character and 9 without tiles.
def ctm_block(n, data):
    return bytes([0xDA, 0xB0 + n]) + data


chars = bytes(range(24))
seed("ctm_file", "v1_per_cell.ctm", b"CTM\x01" + bytes([0, 1, 2, 3, 2, 1]) + struct.pack("<HH", 2, 1)
     + bytes([2, 0, 0, 0, 0, 0]) + chars + bytes(i % 3 for i in range(16)) + bytes(range(16)) + bytes([0, 0]))
seed("ctm_file", "v4_per_tile.ctm", b"CTM\x04" + bytes([6, 7, 8, 9, 1, 1]) + struct.pack("<H", 2) + bytes([1, 2, 3])
     + struct.pack("<HH", 2, 2) + bytes(5) + chars + bytes([0x12, 3, 4]) + struct.pack("<12H", *[i % 3 for i in range(12)])
     + bytes(12) + bytes([5, 13]) + bytes([0, 1, 1, 0]))
seed("ctm_file", "v5_expanded.ctm", b"CTM\x05" + bytes([0, 1, 2, 11, 2, 7]) + struct.pack("<HHBBHH", 3, 1, 2, 1, 2, 1)
     + bytes(32) + bytes([1, 2, 3, 4]) + struct.pack("<2H", 1, 0))
seed("ctm_file", "v7_names.ctm", b"CTM\x07" + bytes([0, 1, 2, 3, 4, 0, 1, 1])
     + ctm_block(0, struct.pack("<H", 2) + chars) + ctm_block(1, bytes(3))
     + ctm_block(2, struct.pack("<HBB", 1, 1, 2) + struct.pack("<4H", 0, 1, 2, 0)) + ctm_block(3, bytes([0, 9]))
     + ctm_block(4, b"top\0\0") + ctm_block(5, struct.pack("<HH", 2, 1) + struct.pack("<2H", 1, 0)))
seed("ctm_file", "v8_per_char.ctm", b"CTM\x08" + bytes([1, 2, 1, 0, 1, 2, 3, 4, 5, 6])
     + ctm_block(0, struct.pack("<H", 2) + chars) + ctm_block(1, bytes(3)) + ctm_block(2, bytes([9, 10, 11]))
     + ctm_block(3, struct.pack("<HBB", 0, 3, 1) + struct.pack("<3H", 0, 1, 2)) + ctm_block(4, bytes(1))
     + ctm_block(5, b"\0") + ctm_block(6, struct.pack("<HH", 1, 1) + struct.pack("<H", 0)))
seed("ctm_file", "v9_no_tiles.ctm", b"CTM\x09" + bytes([0, 2, 0, 8, 0, 8, 0, 0, 0, 1, 2, 3, 4, 5, 6])
     + ctm_block(0, struct.pack("<H", 2) + chars) + ctm_block(1, bytes(3)) + ctm_block(2, bytes([1, 2, 3]))
     + ctm_block(3, struct.pack("<HH", 3, 1) + struct.pack("<3H", 2, 1, 0)))
