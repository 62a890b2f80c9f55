// The window's public holidays: the shipped table, read when first needed,
// from which the document gets its region's days; Options > Public
// Holidays..., which chooses the region; and File > Import Holidays..., which
// adds the holidays of an iCalendar file to the calendar's own.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/FilePath.h"
#include "core/HolidayTableFile.h"
#include "document/CalendarDocument.h"

class Prompter;
class QWidget;

class PublicHolidayCommands {
public:
    // Tells its failures to `prompter`; reads the table installed with the program.
    PublicHolidayCommands(CalendarDocument& document, Prompter& prompter);

    // Reads the table at `path` instead, from the next time one is needed.
    void SetTablePath(std::string path);

    // The days of `code` (shared by every calendar that names it); none, after
    // telling the user why, when the table cannot be read or has no such code.
    SharedRegionDays LoadRegion(const std::string& code);

    // Options > Public Holidays...: the dialog over `owner`; the region and
    // kinds of days chosen go to the document as one step to undo.
    void ChooseRegion(QWidget* owner);

    // File > Import Holidays...: asks for an iCalendar file, shows how many of
    // its holidays are new with the first few and what it could not read, and
    // on Yes adds them as one step to undo. A file that cannot be read, or
    // gives nothing new, changes nothing and says why.
    void ImportHolidays();

private:
    // The table, read the first time; none, after telling the user why, when
    // it cannot be read.
    const tembrik::HolidayTable* Table();
    // The text of the file at `path` (a regular file within the size limit);
    // none, after telling the user why, when it cannot be read.
    std::optional<std::string> ReadImport(const tembrik::FilePath& path);

    CalendarDocument& m_document;
    Prompter& m_prompter;
    std::string m_tablePath;
    std::optional<tembrik::HolidayTable> m_table;
    std::map<std::string, SharedRegionDays> m_regions;  // by code as the table spells it
};
