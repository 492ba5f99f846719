// Reads the 8-bit, non-interlaced RGB or RGBA PNG files that browsers' screenshots are.
'use strict';

const zlib = require('node:zlib');

// {width, height, rows}: each row a Buffer of red, green, blue bytes, three a pixel.
function readPng(data) {
    if (data.subarray(0, 8).toString('binary') !== '\x89PNG\r\n\x1a\n') {
        throw new Error('not a PNG');
    }
    let header = null;
    const compressed = [];
    for (let pos = 8; pos < data.length;) {
        const length = data.readUInt32BE(pos);
        const kind = data.subarray(pos + 4, pos + 8).toString('ascii');
        const body = data.subarray(pos + 8, pos + 8 + length);
        if (kind === 'IHDR') header = body;
        else if (kind === 'IDAT') compressed.push(body);
        pos += 12 + length;
    }
    const width = header.readUInt32BE(0);
    const height = header.readUInt32BE(4);
    const [depth, colour, , , interlace] = header.subarray(8, 13);
    if (depth !== 8 || (colour !== 2 && colour !== 6) || interlace) {
        throw new Error('unsupported PNG');
    }
    const channels = colour === 2 ? 3 : 4;
    const stride = width * channels;
    const raw = zlib.inflateSync(Buffer.concat(compressed));
    const rows = [];
    let previous = Buffer.alloc(stride);
    for (let r = 0; r < height; ++r) {
        const filter = raw[r * (stride + 1)];
        const line = Buffer.from(raw.subarray(r * (stride + 1) + 1, (r + 1) * (stride + 1)));
        for (let k = 0; k < stride; ++k) {
            const left = k >= channels ? line[k - channels] : 0;
            const up = previous[k];
            const corner = k >= channels ? previous[k - channels] : 0;
            let predicted = 0;
            if (filter === 1) predicted = left;
            else if (filter === 2) predicted = up;
            else if (filter === 3) predicted = (left + up) >> 1;
            else if (filter === 4) {
                const p = left + up - corner;
                const pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - corner);
                predicted = pa <= pb && pa <= pc ? left : pb <= pc ? up : corner;
            }
            line[k] = (line[k] + predicted) & 0xff;
        }
        previous = line;
        const rgb = Buffer.alloc(width * 3);
        for (let c = 0; c < width; ++c) line.copy(rgb, 3 * c, c * channels, c * channels + 3);
        rows.push(rgb);
    }
    return { width, height, rows };
}

// The part {x, y, width, height} (whole pixels) of a picture from readPng.
function crop(picture, { x, y, width, height }) {
    const rows = picture.rows.slice(y, y + height).map((row) => row.subarray(3 * x, 3 * (x + width)));
    return { width, height, rows };
}

module.exports = { readPng, crop };
