#!/usr/bin/python3
"""tembrik --holidays --format ics read by a real iCalendar parser (Debian's
python3-icalendar): the same days as the text list, all-day events that end
the next day, identities that stay the same from one run to the next, and
lines as the standard wants them (CRLF, at most 75 octets).

Usage: check-holiday-icalendar.py TEMBRIK"""

import datetime
import os
import struct
import subprocess
import sys
import tempfile
import unittest

import icalendar

TEMBRIK = None

SUNDAYS = (1, 1, 1, 31, 12, 2999, (1, 0, 0, 0, 0, 0, 0))
# 2015 in day/month/year order with "/": Saturdays and Sundays, none in March,
# every day of 1 to 3 May and of 24 to 26 December.
RULES_2015 = [
    SUNDAYS,
    (1, 1, 2015, 31, 12, 2015, (1, 0, 0, 0, 0, 0, 1)),
    (1, 3, 2015, 31, 3, 2015, (0,) * 7),
    (1, 5, 2015, 3, 5, 2015, (1,) * 7),
    (24, 12, 2015, 26, 12, 2015, (1,) * 7),
]


def calendar_bytes(year, separator, order, rules):
    data = struct.pack("<i", year) + separator + struct.pack("<ii", order, len(rules) - 1)
    for start_day, start_month, start_year, end_day, end_month, end_year, weekdays in rules:
        data += struct.pack("<6i", start_day, start_month, start_year, end_day, end_month, end_year)
        data += struct.pack("<7i", *weekdays)
    return data


def run(arguments, folder):
    environment = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    result = subprocess.run([TEMBRIK, *arguments], cwd=folder, env=environment, capture_output=True, timeout=60)
    if result.returncode != 0 or result.stderr:
        raise AssertionError(f"tembrik {arguments}: status {result.returncode}, {result.stderr!r}")
    return result.stdout


class HolidayICalendarTest(unittest.TestCase):
    def setUp(self):
        self.folder_object = tempfile.TemporaryDirectory()
        self.folder = self.folder_object.name
        self.write("weekends.cal", calendar_bytes(2015, b"/", 1, RULES_2015))

    def tearDown(self):
        self.folder_object.cleanup()

    def write(self, name, data):
        with open(os.path.join(self.folder, name), "wb") as file:
            file.write(data)

    def text_dates(self, arguments, separator, fields):
        """The dates of the text list; `fields` names the date order, as "dmy"."""
        dates = []
        for line in run(["--holidays", *arguments], self.folder).decode().splitlines():
            value = dict(zip(fields, (int(field) for field in line.split(separator))))
            dates.append(datetime.date(value["y"], value["m"], value["d"]))
        return dates

    def events(self, data):
        calendar = icalendar.Calendar.from_ical(data)
        return calendar, calendar.walk("VEVENT")

    def check_lines(self, data):
        self.assertTrue(data.endswith(b"\r\n"))
        for line in data[:-2].split(b"\r\n"):
            self.assertNotIn(b"\n", line)
            self.assertNotIn(b"\r", line)
            self.assertLessEqual(len(line), 75, line)

    def test_same_days_as_the_text_list(self):
        cases = [(["weekends.cal"], "/", "dmy"), (["weekends.cal", "--year", "2016"], "/", "dmy"),
                 (["--year", "2000"], ".", "mdy"), (["weekends.cal", "--iso"], "-", "ymd")]
        for arguments, separator, fields in cases:
            with self.subTest(arguments=arguments):
                data = run(["--holidays", "--format", "ics", *arguments], self.folder)
                self.check_lines(data)
                calendar, events = self.events(data)
                self.assertEqual(str(calendar["VERSION"]), "2.0")
                self.assertIn("Tembrik", str(calendar["PRODID"]))
                for event in events:
                    start = event["DTSTART"].dt
                    # All-day events: dates, not times, ending the next day.
                    self.assertIs(type(start), datetime.date)
                    self.assertIs(type(event["DTEND"].dt), datetime.date)
                    self.assertEqual(event["DTEND"].dt, start + datetime.timedelta(days=1))
                    self.assertEqual(str(event["SUMMARY"]), "Holiday")
                    self.assertIsInstance(event["DTSTAMP"].dt, datetime.datetime)
                starts = [event["DTSTART"].dt for event in events]
                self.assertEqual(starts, self.text_dates(arguments, separator, fields))
                uids = [str(event["UID"]) for event in events]
                self.assertEqual(len(set(uids)), len(uids))

    def test_several_rules_decide_2015(self):
        _, events = self.events(run(["--holidays", "--format", "ics", "weekends.cal"], self.folder))
        starts = {event["DTSTART"].dt for event in events}
        # 104 weekend days less the 9 of March, then Friday 1 May and Thursday
        # 24 and Friday 25 December (26 is a Saturday).
        self.assertEqual(len(events), 95 + 3)
        self.assertTrue({datetime.date(2015, 5, 1), datetime.date(2015, 12, 24)} <= starts)
        self.assertFalse(any(day.month == 3 for day in starts))

    def test_identities_stay_from_run_to_run(self):
        first = run(["--holidays", "--format", "ics", "weekends.cal"], self.folder)
        second = run(["--holidays", "--format", "ics", os.path.join(self.folder, "weekends.cal")], self.folder)
        self.assertEqual(first, second)
        # ISO dates change the text list, not the iCalendar file.
        self.assertEqual(first, run(["--holidays", "--iso", "--format", "ics", "weekends.cal"], self.folder))
        first_uids = [str(event["UID"]) for event in self.events(first)[1]]
        # Another file with the same rules: other identities.
        self.write("copy.cal", calendar_bytes(2015, b"/", 1, RULES_2015))
        copy_uids = [str(event["UID"]) for event in
                     self.events(run(["--holidays", "--format", "ics", "copy.cal"], self.folder))[1]]
        self.assertEqual(len(copy_uids), len(first_uids))
        self.assertTrue(set(copy_uids).isdisjoint(first_uids))

    def test_file_name_in_the_calendar_name(self):
        name = "Feiertage, Büro; " + "lang " * 12 + "\\ fin.cal"
        self.write(name, calendar_bytes(2015, b".", 2, [SUNDAYS]))
        data = run(["--holidays", "--format", "ics", name], self.folder)
        self.check_lines(data)
        calendar, events = self.events(data)
        self.assertEqual(str(calendar["X-WR-CALNAME"]), f"Holidays 2015 ({name})")
        self.assertEqual(len(events), 52)


if __name__ == "__main__":
    TEMBRIK = os.path.abspath(sys.argv[1])
    unittest.main(argv=sys.argv[:1], verbosity=2)
