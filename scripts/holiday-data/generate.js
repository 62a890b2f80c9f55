#!/usr/bin/env node
// Expands the holiday rules of the npm package date-holidays (the version that
// package.json beside this script pins) into Tembrik's public-holiday table,
// data/public-holidays.bin, and the table of expected days that the tests
// compare the reader with, tests/calendar/data/public-holiday-samples.tsv.
//
// Run it only to move to a new version of the source; the build and the tests
// read the committed files. From the repository's top folder:
//
//   mkdir -p /tmp/holiday-data && cp scripts/holiday-data/package.json /tmp/holiday-data/
//   (cd /tmp/holiday-data && npm install)
//   NODE_PATH=/tmp/holiday-data/node_modules node scripts/holiday-data/generate.js .
//
// The table (all integers little-endian):
//   "TBKHOL01", u16 first year, u16 last year, u32 size of the directory
//   directory: u16 count, then for each country, state or region code:
//     str code ("DE", "DE-BY"), str English name, str local name,
//     u32 offset and u32 size of its country's part, u16 first and last year with days
//   each country's part, read alone when a code of it is chosen:
//     u16 count, str names (English and local names of the days)
//     u16 count, series: u16 English name, u16 local name (0xFFFF: the English one),
//       u8 type (1 public, 2 bank, 4 optional, 8 school, 16 observance), u8 rule, rule's
//       parameters, u8 count of year ranges (u16 first, u16 last) in which the rule
//       gives the date, u16 count of other dates (u24: (year - first year) * 512 + day of year)
//     u16 count, codes: str code, u16 count, u16 series
//   str: u8 length, UTF-8 bytes.
//   rules: 0 none; 1 fixed (u8 month, u8 day); 2 Easter Sunday + i16 days;
//   3 Orthodox Easter Sunday + i16 days; 4 first weekday on or after a date
//   (u8 weekday 0 = Sunday, u8 month, u8 day).
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const path = require('path');

const FIRST_YEAR = 1900;
const LAST_YEAR = 2200;
const PINNED = { 'date-holidays': '3.39.2', 'date-holidays-parser': '3.7.0' };
const TYPES = { public: 1, bank: 2, optional: 4, school: 8, observance: 16 };
const TYPE_NAMES = Object.fromEntries(Object.entries(TYPES).map(([name, bit]) => [bit, name]));
// (code, year) pairs written out for the tests.
const SAMPLES = [
  ['DE', 2026], ['DE-BY', 2026], ['DE-BE', 1990], ['US', 2026], ['US-CA', 2027], ['FR', 2026],
  ['GB-ENG', 2026], ['CH-ZH', 2026], ['AT', 2150], ['JP', 2026], ['CN', 2026], ['SA', 2026],
  ['GR', 2026], ['BR', 1950], ['AU-NSW', 2026], ['IN', 2026],
];

// ---- Loading the source ----------------------------------------------------

function loadSource() {
  // date-chinese reads astronomia's VSOP87 table without unwrapping the
  // module's default export; give it the table itself.
  const table = require.resolve('astronomia/data/vsop87Bearth', { paths: [path.dirname(require.resolve('date-chinese'))] });
  const loaded = require(table);
  if (loaded.default) require.cache[table].exports = loaded.default;
  for (const [name, version] of Object.entries(PINNED)) {
    const found = require(`${name}/package.json`).version;
    if (found !== version) throw new Error(`${name} ${found} is installed; this table is made from ${version}`);
  }
  return require('date-holidays');
}

// ---- Dates -----------------------------------------------------------------

const DAY = 86400000;

function utcDays(year, month, day) {
  return Date.UTC(year, month - 1, day) / DAY;
}
function civil(days) {
  const date = new Date(days * DAY);
  return [date.getUTCFullYear(), date.getUTCMonth() + 1, date.getUTCDate()];
}
function weekday(days) {
  return new Date(days * DAY).getUTCDay();
}
function dayOfYear(year, days) {
  return days - utcDays(year, 1, 1) + 1;
}
// Easter Sunday of the Gregorian calendar (the anonymous Gregorian algorithm).
function easter(year) {
  const a = year % 19, b = Math.floor(year / 100), c = year % 100;
  const d = Math.floor(b / 4), e = b % 4, f = Math.floor((b + 8) / 25), g = Math.floor((b - f + 1) / 3);
  const h = (19 * a + b - d - g + 15) % 30, i = Math.floor(c / 4), k = c % 4;
  const l = (32 + 2 * e + 2 * i - h - k) % 7, m = Math.floor((a + 11 * h + 22 * l) / 451);
  const month = Math.floor((h + l - 7 * m + 114) / 31), day = ((h + l - 7 * m + 114) % 31) + 1;
  return utcDays(year, month, day);
}
// Easter Sunday of the Julian calendar (Meeus), as a Gregorian day.
function orthodoxEaster(year) {
  const a = year % 4, b = year % 7, c = year % 19;
  const d = (19 * c + 15) % 30, e = (2 * a + 4 * b - d + 34) % 7;
  const month = Math.floor((d + e + 114) / 31), day = ((d + e + 114) % 31) + 1;
  // The Julian date's day in the Gregorian count: the calendars part by
  // (century - century / 4 - 2) days in March and April.
  const century = Math.floor(year / 100);
  return utcDays(year, month, day) + century - Math.floor(century / 4) - 2;
}
function firstWeekdayOnOrAfter(year, wday, month, day) {
  const start = utcDays(year, month, day);
  return start + ((wday - weekday(start) + 7) % 7);
}

// The rules a series of dates may follow: [id, parameters, date of a year].
const RULES = {
  fixed: (month, day) => (year) => utcDays(year, month, day),
  easter: (offset) => (year) => easter(year) + offset,
  orthodox: (offset) => (year) => orthodoxEaster(year) + offset,
  weekday: (wday, month, day) => (year) => firstWeekdayOnOrAfter(year, wday, month, day),
};
const RULE_IDS = { none: 0, fixed: 1, easter: 2, orthodox: 3, weekday: 4 };

// ---- One country: its days and its part of the table ----------------------

// The local days a holiday covers: from its date, over its length.
function daysOf(holiday) {
  const [datePart, timePart] = holiday.date.split(' ');
  const [y, m, d] = datePart.split('-').map(Number);
  const [hh, mm] = (timePart || '00:00').split(':').map(Number);
  const start = utcDays(y, m, d);
  // Up to two hours of a change of summer time do not make another day.
  const spanned = (hh * 60 + mm) * 60000 + (holiday.end - holiday.start) - 2 * 3600000;
  const count = Math.max(1, Math.ceil(spanned / DAY));
  return Array.from({ length: count }, (_, k) => start + k);
}

function codesOf(hd, country) {
  const codes = [[country]];
  for (const state of Object.keys(hd.getStates(country) || {}).sort()) {
    codes.push([country, state]);
    for (const region of Object.keys(hd.getRegions(country, state) || {}).sort()) codes.push([country, state, region]);
  }
  return codes;
}

function nameOf(hd, parts, lang) {
  const [country, state, region] = parts;
  if (region) return (hd.getRegions(country, state, lang) || {})[region];
  if (state) return (hd.getStates(country, lang) || {})[state];
  return (hd.getCountries(lang) || {})[country];
}

// Every day of the code for the years: [days, English name, local name, type].
function expand(Holidays, parts) {
  // One instance for each language: an instance asked in one language
  // keeps answering in it.
  const hd = new Holidays(...parts);
  const hdLocal = new Holidays(...parts);
  // The first language, with its general form after it ("de-at", then "de").
  const first = (hd.getLanguages() || ['en'])[0];
  const base = first.split('-')[0];
  const local = [first, base];
  const english = base === 'en' ? local : ['en'];
  const days = [];
  for (let year = FIRST_YEAR; year <= LAST_YEAR; ++year) {
    // The local names by the day and the rule that gives it; the languages may
    // list a day the other has not, which keeps its English name.
    const native = new Map();
    if (base !== 'en') for (const h of hdLocal.getHolidays(year, local) || []) native.set(h.date + h.rule, h.name);
    const inEnglish = hd.getHolidays(year, english) || [];
    inEnglish.forEach((holiday) => {
      const type = TYPES[holiday.type];
      if (!type) throw new Error(`${parts.join('-')} ${year}: unknown type ${holiday.type}`);
      const localName = native.get(holiday.date + holiday.rule) || holiday.name;
      for (const day of daysOf(holiday)) {
        if (civil(day)[0] === year) days.push([day, holiday.name, localName, type]);
      }
    });
  }
  return { local, english, days };
}

// Groups the days into series: the same names and type, the k-th of the year.
function seriesOf(days) {
  const series = new Map();
  const seen = new Map();
  for (const [day, english, local, type] of days.slice().sort((a, b) => a[0] - b[0])) {
    const year = civil(day)[0];
    const name = JSON.stringify([english, local, type]);
    const k = (seen.get(name + year) || 0);
    seen.set(name + year, k + 1);
    const key = JSON.stringify([english, local, type, k]);
    if (!series.has(key)) series.set(key, { english, local, type, dates: new Map() });
    const entry = series.get(key);
    if (entry.dates.has(year)) throw new Error(`two days of ${key} in ${year}`);
    entry.dates.set(year, day);
  }
  return [...series.values()];
}

// The candidate rules for a series: each rule that gives its date in some year.
function candidates(dates) {
  const found = new Map();
  const add = (kind, ...parameters) => found.set(JSON.stringify([kind, ...parameters]), [kind, parameters]);
  for (const [year, day] of dates) {
    const [, month, dom] = civil(day);
    add('fixed', month, dom);
    add('easter', day - easter(year));
    add('orthodox', day - orthodoxEaster(year));
    for (let back = 0; back < 7; ++back) {
      const [, startMonth, startDay] = civil(day - back);
      if (!(startMonth === 2 && startDay === 29)) add('weekday', weekday(day), startMonth, startDay);
    }
  }
  return [...found.values()].filter(([kind, p]) => kind === 'fixed' || kind === 'weekday' || Math.abs(p[0]) < 200);
}

// The rule that leaves the fewest dates to be written out, its year ranges and
// the dates it does not give.
function encodeSeries(entry) {
  const years = [...entry.dates.keys()].sort((a, b) => a - b);
  let best = { kind: 'none', parameters: [], ranges: [], others: years, cost: 3 * years.length };
  for (const [kind, parameters] of candidates(entry.dates)) {
    const rule = RULES[kind](...parameters);
    const ranges = [];
    const others = [];
    for (const year of years) {
      if (rule(year) !== entry.dates.get(year)) {
        others.push(year);
        continue;
      }
      const last = ranges[ranges.length - 1];
      if (last && last[1] === year - 1) last[1] = year;
      else ranges.push([year, year]);
    }
    const cost = 4 * ranges.length + 3 * others.length + 3;
    if (cost < best.cost) best = { kind, parameters, ranges, others, cost };
  }
  return best;
}

// The days that the encoded series give must be the code's days, one for one.
function checkEncoding(code, days, series) {
  const given = [];
  for (const { entry, encoded } of series) {
    const rule = encoded.kind === 'none' ? null : RULES[encoded.kind](...encoded.parameters);
    for (const [first, last] of encoded.ranges) {
      for (let year = first; year <= last; ++year) given.push([rule(year), entry.english, entry.local, entry.type]);
    }
    for (const year of encoded.others) given.push([entry.dates.get(year), entry.english, entry.local, entry.type]);
  }
  const text = (list) => list.map((d) => JSON.stringify(d)).sort().join('\n');
  if (text(given) !== text(days)) throw new Error(`${code}: the encoded series do not give the days`);
}

class Writer {
  constructor() { this.bytes = []; }
  u8(v) { if (v < 0 || v > 255 || !Number.isInteger(v)) throw new Error(`u8 ${v}`); this.bytes.push(v); }
  u16(v) { if (v < 0 || v > 65535) throw new Error(`u16 ${v}`); this.u8(v & 255); this.u8(v >> 8); }
  i16(v) { this.u16(v < 0 ? v + 65536 : v); }
  u24(v) { this.u16(v & 65535); this.u8(v >> 16); }
  u32(v) { this.u16(v % 65536); this.u16(Math.floor(v / 65536)); }
  str(s) {
    const b = Buffer.from(s, 'utf8');
    if (b.length > 255) throw new Error(`name too long: ${s}`);
    this.u8(b.length);
    for (const c of b) this.bytes.push(c);
  }
  buffer() { return Buffer.from(this.bytes); }
}

function countryPart(Holidays, hd, country) {
  const codes = [];
  const allSeries = new Map();
  const names = new Map();
  const nameIndex = (name) => {
    if (!names.has(name)) names.set(name, names.size);
    return names.get(name);
  };
  const samples = [];
  for (const parts of codesOf(hd, country)) {
    const code = parts.join('-');
    const { local, english, days } = expand(Holidays, parts);
    const series = seriesOf(days).map((entry) => {
      const encoded = encodeSeries(entry);
      const key = JSON.stringify([entry.english, entry.local, entry.type, encoded.kind, encoded.parameters,
        encoded.ranges, encoded.others.map((y) => [y, entry.dates.get(y)])]);
      if (!allSeries.has(key)) allSeries.set(key, { index: allSeries.size, entry, encoded });
      return allSeries.get(key).index;
    });
    checkEncoding(code, days, series.map((i) => [...allSeries.values()][i]));
    const years = days.map(([day]) => civil(day)[0]);
    codes.push({
      code,
      english: nameOf(hd, parts, english[0]) || code,
      local: nameOf(hd, parts, local[0]) || nameOf(hd, parts, english[0]) || code,
      first: years.length ? Math.min(...years) : 0,
      last: years.length ? Math.max(...years) : 0,
      series,
    });
    for (const [sampleCode, year] of SAMPLES) {
      if (sampleCode !== code) continue;
      for (const [day, english, localName, type] of days.filter(([d]) => civil(d)[0] === year).sort((a, b) => a[0] - b[0] || (a[1] < b[1] ? -1 : 1)))
        samples.push([code, civil(day).map((v, i) => String(v).padStart(i ? 2 : 4, '0')).join('-'), TYPE_NAMES[type], english, localName]);
    }
  }
  const ordered = [...allSeries.values()].sort((a, b) => a.index - b.index);
  for (const { entry } of ordered) {
    nameIndex(entry.english);
    if (entry.local !== entry.english) nameIndex(entry.local);
  }
  const w = new Writer();
  w.u16(names.size);
  for (const name of names.keys()) w.str(name);
  w.u16(ordered.length);
  for (const { entry, encoded } of ordered) {
    w.u16(nameIndex(entry.english));
    w.u16(entry.local === entry.english ? 0xffff : nameIndex(entry.local));
    w.u8(entry.type);
    w.u8(RULE_IDS[encoded.kind]);
    const p = encoded.parameters;
    if (encoded.kind === 'fixed') { w.u8(p[0]); w.u8(p[1]); }
    if (encoded.kind === 'easter' || encoded.kind === 'orthodox') w.i16(p[0]);
    if (encoded.kind === 'weekday') { w.u8(p[0]); w.u8(p[1]); w.u8(p[2]); }
    w.u8(encoded.ranges.length);
    for (const [first, last] of encoded.ranges) { w.u16(first); w.u16(last); }
    w.u16(encoded.others.length);
    for (const year of encoded.others) w.u24((year - FIRST_YEAR) * 512 + dayOfYear(year, entry.dates.get(year)));
  }
  w.u16(codes.length);
  for (const code of codes) {
    w.str(code.code);
    w.u16(code.series.length);
    for (const s of code.series) w.u16(s);
  }
  return { part: w.buffer().toString('base64'), codes, samples };
}

// ---- Putting the countries together ----------------------------------------

function runWorker(country) {
  const Holidays = loadSource();
  const result = countryPart(Holidays, new Holidays(), country);
  for (const code of result.codes) delete code.series;
  process.stdout.write(JSON.stringify(result));
}

function runCountry(country) {
  return new Promise((resolve, reject) => {
    const child = childProcess.spawn(process.execPath, [__filename, '--country', country], { stdio: ['ignore', 'pipe', 'inherit'] });
    const out = [];
    child.stdout.on('data', (chunk) => out.push(chunk));
    child.on('close', (status) => (status === 0 ? resolve(JSON.parse(Buffer.concat(out).toString())) : reject(new Error(`${country} failed`))));
  });
}

async function main(top, jobs) {
  const Holidays = loadSource();
  const countries = Object.keys(new Holidays().getCountries()).sort();
  const results = new Map();
  let next = 0;
  await Promise.all(Array.from({ length: jobs }, async () => {
    while (next < countries.length) {
      const country = countries[next++];
      results.set(country, await runCountry(country));
    }
  }));

  const directory = new Writer();
  const entries = countries.flatMap((c) => results.get(c).codes.map((code) => ({ ...code, country: c })));
  directory.u16(entries.length);
  // Offsets are known once the directory's size is: write it twice.
  const layout = (directorySize) => {
    const offsets = new Map();
    let offset = 16 + directorySize;
    for (const c of countries) {
      const size = Buffer.from(results.get(c).part, 'base64').length;
      offsets.set(c, [offset, size]);
      offset += size;
    }
    return offsets;
  };
  const writeDirectory = (offsets) => {
    const w = new Writer();
    w.u16(entries.length);
    for (const e of entries) {
      w.str(e.code);
      w.str(e.english);
      w.str(e.local);
      w.u32(offsets.get(e.country)[0]);
      w.u32(offsets.get(e.country)[1]);
      w.u16(e.first);
      w.u16(e.last);
    }
    return w.buffer();
  };
  const draft = writeDirectory(layout(0));
  const finalDirectory = writeDirectory(layout(draft.length));
  const head = new Writer();
  for (const c of Buffer.from('TBKHOL01')) head.u8(c);
  head.u16(FIRST_YEAR);
  head.u16(LAST_YEAR);
  head.u32(finalDirectory.length);
  const table = Buffer.concat([head.buffer(), finalDirectory, ...countries.map((c) => Buffer.from(results.get(c).part, 'base64'))]);
  fs.writeFileSync(path.join(top, 'data', 'public-holidays.bin'), table);

  const lines = ['# code\tdate\ttype\tEnglish name\tlocal name (from date-holidays ' + PINNED['date-holidays'] + ')'];
  for (const c of countries) for (const s of results.get(c).samples) lines.push(s.join('\t'));
  fs.writeFileSync(path.join(top, 'tests', 'calendar', 'data', 'public-holiday-samples.tsv'), lines.join('\n') + '\n');
  const withDays = entries.filter((e) => e.first);
  process.stderr.write(`${countries.length} countries, ${entries.length} codes (${withDays.length} with days), ` +
    `${table.length} bytes\n`);
}

if (process.argv[2] === '--country') {
  runWorker(process.argv[3]);
} else {
  const top = process.argv[2] || '.';
  main(top, Number(process.env.JOBS || 6)).catch((error) => {
    process.stderr.write(`${error.stack}\n`);
    process.exit(1);
  });
}
