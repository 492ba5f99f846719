"""Reads the 8-bit, non-interlaced RGB or RGBA PNG files that Chromium's screenshots are."""
import struct
import zlib


def read_png(data):
    """Returns width, height and the pixels as rows of (red, green, blue) bytes, 3 per pixel."""
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise ValueError('not a PNG')
    pos, idat, header = 8, b'', None
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b'IHDR':
            header = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            idat += body
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError('unsupported PNG')
    channels = 3 if colour == 2 else 4
    stride = width * channels
    raw = zlib.decompress(idat)
    rows, previous = [], bytearray(stride)
    for r in range(height):
        kind = raw[r * (stride + 1)]
        line = bytearray(raw[r * (stride + 1) + 1:(r + 1) * (stride + 1)])
        for k in range(stride):
            left = line[k - channels] if k >= channels else 0
            up = previous[k]
            corner = previous[k - channels] if k >= channels else 0
            if kind == 1:
                line[k] = (line[k] + left) & 0xFF
            elif kind == 2:
                line[k] = (line[k] + up) & 0xFF
            elif kind == 3:
                line[k] = (line[k] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                pred = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[k] = (line[k] + pred) & 0xFF
        previous = line
        rgb = bytearray()
        for c in range(width):
            rgb += line[c * channels:c * channels + 3]
        rows.append(bytes(rgb))
    return width, height, rows
