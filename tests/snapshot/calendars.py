#!/usr/bin/env python3
"""Writes the calendar files the snapshot opens into the folder given, or
with --damaged one file damaged after its rules at the path given.

The bytes follow the calendar file's layout (little-endian): the year, the
separator byte, the date order, the last rule index, then one record a rule:
start day, month, year, end day, month, year, the weekday flags Sunday first.
"""
import pathlib
import struct
import sys

SUNDAYS = (1, 1, 1, 31, 12, 2999, (1, 0, 0, 0, 0, 0, 0))
SNAPSHOT_YEARS = (1, 1582, 2000, 2015, 2026, 2999)


def calendar(year, separator, order, rules):
    data = struct.pack("<ici", year, separator, order) + struct.pack("<i", len(rules) - 1)
    for *dates, weekdays in rules:
        data += struct.pack("<13i", *dates, *weekdays)
    return data


def hundred_rules():
    """The base rule and 99 more, spread over the shown years: a full table."""
    rules = [SUNDAYS]
    for index in range(1, 100):
        year = SNAPSHOT_YEARS[index % len(SNAPSHOT_YEARS)]
        month = 1 + index % 12
        weekdays = tuple((index >> bit) & 1 for bit in range(7))
        rules.append((1 + index % 9, month, year, 20 + index % 8, month, year, weekdays))
    return calendar(2026, b".", 2, rules)


CALENDARS = {
    # Saturdays and Sundays in 2015 but none in March, day/month/year with "/".
    "weekends-2015": calendar(2015, b"/", 1, [
        SUNDAYS, (1, 1, 2015, 31, 12, 2015, (1, 0, 0, 0, 0, 0, 1)), (1, 3, 2015, 31, 3, 2015, (0,) * 7)]),
    # Year/month/day with "-", and every day of 1 to 3 May 1999 a holiday.
    "order-3": calendar(1999, b"-", 3, [SUNDAYS, (1, 5, 1999, 3, 5, 1999, (1,) * 7)]),
    "100-rules": hundred_rules(),
}


def damaged():
    """Sundays in 2026, then a region block whose checksum is wrong."""
    content = b"\x01DE-BY"
    return calendar(2026, b".", 2, [SUNDAYS]) + b"REGN" + struct.pack("<I", len(content)) + content + b"\0\0\0\0"


def main():
    if sys.argv[1] == "--damaged":
        pathlib.Path(sys.argv[2]).write_bytes(damaged())
        return
    folder = pathlib.Path(sys.argv[1])
    for name, data in CALENDARS.items():
        (folder / name).write_bytes(data)


if __name__ == "__main__":
    main()
