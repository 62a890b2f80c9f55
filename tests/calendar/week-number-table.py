#!/usr/bin/env python3
"""Prints the table of week numbers that WeeksTest.cpp holds, from Python's own
calendar: for each of the 14 kinds of year (the weekday of 1 January, leap or
not), the days from 28 December of that year to 4 January of the next, each with
its ISO 8601 week (isocalendar), its North American week (Sunday start, week 1
holds 1 January; from strftime's %U) and its Middle-Eastern week (Saturday
start, week 1 holds 1 January); then the first and the last day of the
calendar."""
import calendar
from datetime import date, timedelta


def iso_week(day):
    year, week, _ = day.isocalendar()
    return year, week


def us_week(day):
    # A Sunday-first week is counted in the year of its Saturday. %U numbers the
    # weeks from the year's first Sunday, the days before it being week 00; the
    # week of 1 January is week 1 whatever weekday the year begins on.
    saturday = day + timedelta(days=(5 - day.weekday()) % 7)
    begins_on_sunday = date(saturday.year, 1, 1).weekday() == 6
    return saturday.year, int(saturday.strftime("%U")) + (0 if begins_on_sunday else 1)


def middle_eastern_week(day):
    # A Saturday-first week ends on a Friday and is counted in that Friday's year,
    # from the week that ends on the year's first Friday.
    friday = day + timedelta(days=(4 - day.weekday()) % 7)
    first_friday = date(friday.year, 1, 1) + timedelta(days=(4 - date(friday.year, 1, 1).weekday()) % 7)
    return friday.year, (friday - first_friday).days // 7 + 1


def years_of_every_kind():
    kinds = {}
    year = 2000
    while len(kinds) < 14:
        kinds.setdefault((date(year, 1, 1).weekday(), calendar.isleap(year)), year)
        year += 1
    return sorted(kinds.values())


def print_row(day):
    cells = [f"{{{a}, {b}}}" for a, b in (iso_week(day), us_week(day), middle_eastern_week(day))]
    print(f"    {{{{{day.year}, {day.month}, {day.day}}}, {', '.join(cells)}}},")


def main():
    for year in years_of_every_kind():
        for offset in range(8):
            print_row(date(year, 12, 28) + timedelta(days=offset))
    print_row(date(1, 1, 1))
    print_row(date(2999, 12, 31))


if __name__ == "__main__":
    main()
