// Runs the real tembrik program with arguments, without a display, and makes
// the bytes of the calendar files it is given.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/calendar/CalendarFileBytes.h"

struct ToolResult {
    int status = -1;
    QString out;
    QString err;
};

// Runs a program with no DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM or
// XDG_RUNTIME_DIR in its environment, in `workDir`, and waits for it; status -1 when it could not be
// started or crashed. With an output file, its standard output goes there. The
// program runs in the C locale (LANG=C.UTF-8, no other locale variable), with
// the "NAME=value" entries of `extraEnvironment` added over it.
ToolResult RunProgram(const QString& program, const QStringList& arguments, const QString& workDir,
                      const QString& outputFile = QString(), const QStringList& extraEnvironment = {});

// The tembrik program built with the tests, or the one TEMBRIK_TEST_PROGRAM
// names (the snapshot runs the tests' command lines through another build).
ToolResult RunTembrik(const QStringList& arguments, const QString& workDir, const QString& outputFile = QString(),
                      const QStringList& extraEnvironment = {});

// With TEMBRIK_SNAPSHOT_OUT set, writes what the run `name` printed and its
// status into that folder, for the snapshot's comparison with another build.
void RecordForSnapshot(const QString& name, const ToolResult& result);

// A run of tembrik whose arguments are bytes, handed to the program as they are.
struct ByteRun {
    std::vector<std::string> arguments;
    std::vector<std::string> environment;  // "NAME=value", added to RunProgram's
    long long fileSizeLimit = -1;          // set on the program alone, when not negative
};

// Runs tembrik as RunTembrik does, in `workDir` (bytes as well). `cutOffWhen`
// is asked while it runs: once it is true, the program is killed (kill -9).
ToolResult RunTembrikBytes(const ByteRun& run, const std::string& workDir,
                           const std::function<bool()>& cutOffWhen = {});

// The bytes of CalendarFileBytes as the toolkit holds them.
QByteArray CalendarFileData(std::int32_t year, char separator, std::int32_t order, const std::vector<FileRule>& rules);

// Every Sunday of all years, as a new calendar has it.
constexpr FileRule kSundaysRule{1, 1, 1, 31, 12, 2999, {1, 0, 0, 0, 0, 0, 0}};

// A calendar of 2015 in day/month/year order with "/": Saturdays and Sundays
// are holidays in 2015, except in March, which has none; other years keep only
// the Sundays.
QByteArray Weekends2015Calendar();

