#!/usr/bin/env python3
"""Takes out of the snapshot's files what differs from run to run by nature.

  normalize.py pdf FILE...         the creation time of each PDF file, in place
  normalize.py state FOLDER OUT    the files of FOLDER (a recovery folder) copied
                                   into OUT, named without the window's process
                                   id, the stamp of the calendar file each copy
                                   names (device, inode, times) left out when it
                                   is that file's stamp now

A stamp that is not the file's stays as it is, and so shows as a difference.
"""
import os
import pathlib
import re
import struct
import sys

HEADER = b"Tembrik recovery 1\n"


def pdf(paths):
    for path in map(pathlib.Path, paths):
        data = path.read_bytes()
        # The same length, so that the cross-reference offsets stay right.
        fixed = re.sub(rb"/CreationDate \(D:[0-9]{14}[^)]*\)",
                       lambda m: re.sub(rb"[0-9]", b"0", m.group(0)), data)
        path.write_bytes(fixed)


def recovery_copy(data):
    if not data.startswith(HEADER):
        return data
    at = len(HEADER)
    (length,) = struct.unpack_from("<I", data, at)
    path = data[at + 4:at + 4 + length]
    stamp_at = at + 4 + length
    exists, device, inode, size, seconds, nanoseconds = struct.unpack_from("<BQQQQQ", data, stamp_at)
    if exists != 1:
        return data
    try:
        now = os.stat(path)
    except OSError:
        return data
    if (device, inode, size, seconds, nanoseconds) != (now.st_dev, now.st_ino, now.st_size,
                                                        now.st_mtime_ns // 10**9, now.st_mtime_ns % 10**9):
        return data
    kept = struct.pack("<BQQQQQ", exists, 0, 0, size, 0, 0)
    return data[:stamp_at] + kept + data[stamp_at + len(kept):]


def state(folder, out):
    folder, out = pathlib.Path(folder), pathlib.Path(out)
    out.mkdir(parents=True, exist_ok=True)
    if not folder.is_dir():
        return
    files = {}
    for entry in folder.iterdir():
        data = entry.read_bytes()
        files.setdefault(entry.suffix, []).append(recovery_copy(data) if entry.suffix == ".recovery" else data)
    for suffix, contents in files.items():
        for number, data in enumerate(sorted(contents)):
            (out / f"copy-{number}{suffix}").write_bytes(data)


def main():
    if sys.argv[1] == "pdf":
        pdf(sys.argv[2:])
    elif sys.argv[1] == "state":
        state(sys.argv[2], sys.argv[3])
    else:
        sys.exit(f"normalize.py: unknown command {sys.argv[1]}")


if __name__ == "__main__":
    main()
