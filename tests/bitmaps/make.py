"""Writes the small bitmap files of bad/ and good/ that picture_file_test reads:
    python3 tests/bitmaps/make.py

The files are committed; run this again only to change them. Every file is a few bytes to a few
hundred: the headers say what they like, the data behind them is short.
"""
import os
import struct
import zlib

here = os.path.dirname(os.path.abspath(__file__))


def info_header(width, height, bits=24, compression=0, colours=0, size=40, image_size=0):
    return struct.pack('<IiiHHIIiiII', size, width, height, 1, bits, compression, image_size,
                       2835, 2835, colours, 0)


def bitmap(width, height, data, bits=24, compression=0, colours=0, palette=b'', magic=b'BM',
           offset=None, info_size=40, image_size=0):
    info = info_header(width, height, bits, compression, colours, info_size, image_size)
    start = 14 + len(info) + len(palette)
    head = magic + struct.pack('<IHHI', start + len(data), 0, 0, start if offset is None else offset)
    return head + info + palette + data


def rows24(rows):
    """Rows of (r, g, b) pixels, bottom row first as stored, each padded to 4 bytes."""
    out = b''
    for row in rows:
        line = b''.join(bytes((b, g, r)) for (r, g, b) in row)
        out += line + b'\0' * (-len(line) % 4)
    return out


def solid(width, height, colour=(10, 120, 200)):
    return rows24([[colour] * width] * height)


def palette(colours):
    return b''.join(bytes((b, g, r, 0)) for (r, g, b) in colours)


def png_1x1():
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', 1, 1, 8, 2, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(b'\x00\xff\x00\x00')) + chunk(b'IEND', b''))


# Four colours, none of them black, so that a pixel left unset cannot pass for one of them.
four = palette([(10, 20, 30), (200, 40, 40), (40, 200, 40), (40, 40, 200)])
sixteen = palette([(16 * i, 8 + i, 255 - 16 * i) for i in range(16)])
valid_4x4 = bitmap(4, 4, solid(4, 4))
# RLE8: a run longer than the row, a jump far outside, pixels given one by one past the row's end.
rle8_outside = bytes([255, 1, 0, 2, 200, 200, 0, 255]) + bytes([2] * 255) + bytes([0, 0, 1])
rle4_outside = bytes([255, 0x12, 0, 2, 250, 250, 0, 255]) + bytes([0x34] * 128) + bytes([0, 1])

bad = {
    'empty.bmp': b'',
    'truncated_header.bmp': valid_4x4[:30],
    'truncated_pixels.bmp': bitmap(16, 16, solid(16, 16))[:14 + 40 + 48 * 5],
    'wrong_magic.bmp': b'MB' + valid_4x4[2:],
    'png_inside.bmp': png_1x1(),
    'zero_width.bmp': bitmap(0, 4, b''),
    'zero_height.bmp': bitmap(4, 0, b''),
    'negative_width.bmp': bitmap(-4, 4, solid(4, 4)),
    'height_int_min.bmp': bitmap(4, -2**31, solid(4, 4)),
    'declared_60000x60000.bmp': bitmap(60000, 60000, solid(8, 1)),
    'declared_16384x16384.bmp': bitmap(16384, 16384, solid(8, 1)),
    'pixels_past_the_end.bmp': bitmap(4, 4, solid(4, 4), offset=1 << 30),
    'bit_count_7.bmp': bitmap(4, 4, solid(4, 4), bits=7),
    'unknown_compression.bmp': bitmap(4, 4, solid(4, 4), compression=99),
    'header_size_huge.bmp': bitmap(4, 4, solid(4, 4), info_size=0xFFFFFFF0),
    'palette_count_huge.bmp': bitmap(4, 4, bytes([1, 2, 3, 0]) * 4, bits=8, colours=0x7FFFFFFF, palette=four),
    'rle8_truncated.bmp': bitmap(4, 4, bytes([4, 1, 0, 0]), bits=8, compression=1, colours=4,
                                 palette=four, image_size=64),
}
good = {
    '1x1.bmp': bitmap(1, 1, rows24([[(200, 30, 40)]])),
    # Top down: the first row stored is the top one.
    'top_down_2x3.bmp': bitmap(2, -3, rows24([[(255, 0, 0)] * 2, [(0, 255, 0)] * 2, [(0, 0, 255)] * 2])),
    'rle8_skips_every_pixel.bmp': bitmap(3, 2, bytes([0, 1]), bits=8, compression=1, colours=4,
                                         palette=four, image_size=2),
    'rle8_runs_outside.bmp': bitmap(4, 4, rle8_outside, bits=8, compression=1, colours=4, palette=four,
                                    image_size=len(rle8_outside)),
    'rle4_runs_outside.bmp': bitmap(4, 4, rle4_outside, bits=4, compression=2, palette=sixteen,
                                    image_size=len(rle4_outside)),
    'index_beyond_palette.bmp': bitmap(2, 2, bytes([200, 201, 0, 0, 202, 203, 0, 0]), bits=8, colours=4,
                                       palette=four),
}

for folder, files in (('bad', bad), ('good', good)):
    os.makedirs(os.path.join(here, folder), exist_ok=True)
    for name, data in files.items():
        with open(os.path.join(here, folder, name), 'wb') as f:
            f.write(data)
