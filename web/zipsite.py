#!/usr/bin/env python3
"""Packs the folder SITE into the zip file OUTPUT as the folder NAME: every file, in name order,
with one fixed time stamp and no other file metadata, so that the same site always gives the
same archive. (cmake's zip writer records each file's access and change times, which no copy
can fix.)

Usage: zipsite.py SITE NAME OUTPUT
"""
import os
import sys
import zipfile

STAMP = (2000, 1, 1, 0, 0, 0)


def main(site, name, output):
    paths = []
    for folder, _, files in os.walk(site):
        paths += [os.path.relpath(os.path.join(folder, file), site) for file in files]
    partial = output + '.part'
    with zipfile.ZipFile(partial, 'w') as archive:
        for path in sorted(paths, key=lambda p: p.split(os.sep)):
            info = zipfile.ZipInfo(f'{name}/{path.replace(os.sep, "/")}', STAMP)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            with open(os.path.join(site, path), 'rb') as file:
                archive.writestr(info, file.read(), compresslevel=9)
    os.replace(partial, output)


if __name__ == '__main__':
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
