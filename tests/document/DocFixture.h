// A calendar document with a recorder of its updates and of the date orders
// it reports, which the window's date-order marks follow, and its file
// commands with scripted answers.
#pragma once

#include <QFile>
#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>
#include <gtest/gtest.h>

#include "document/CalendarDocument.h"
#include "files/FileCommands.h"
#include "files/UserSettings.h"
#include "tests/calendar/RuleFixture.h"
#include "tests/document/UpdateRecorder.h"
#include "tests/files/ScriptedPrompter.h"
#include "tests/support/TestSupport.h"

// The holiday flag of a date in the document's year grid, or -1 when the month
// has no such day.
inline std::int32_t GridHoliday(const CalendarDocument& doc, std::int32_t day, std::int32_t month)
{
    const tembrik::YearGrid& grid = doc.GetYearGrid();
    const std::optional<tembrik::GridCell> cell = grid.CellOf(month - 1, day);
    return cell ? grid.HolidayAt(*cell) : -1;
}

class DocFixture : public ::testing::Test {
protected:
    DocFixture()
    {
        m_view.SetDocument(&m_doc);
        QObject::connect(&m_doc, &CalendarDocument::dateOrderChanged, &m_view,
                         [this](std::int32_t order) { m_reportedOrders.push_back(order); });
    }

    // The date order the document last reported; none when it reported none.
    std::optional<std::int32_t> LastReportedOrder() const
    {
        return m_reportedOrders.empty() ? std::nullopt : std::optional(m_reportedOrders.back());
    }

    // Gives the document its calendar changed by `edit`, as a file would.
    template <class Edit>
    void EditCalendar(Edit edit)
    {
        tembrik::CalendarFile calendar = m_doc.GetCalendar();
        edit(calendar);
        m_doc.SetCalendar(calendar);
    }

    // Save As under `path`; true when the file was written.
    bool SaveAs(const QString& path)
    {
        m_prompter.fileNames << path;
        return m_files.SaveAs();
    }
    // Opens the file at `path` as the window's Open does once it has the name.
    bool Open(const QString& path) { return m_files.OpenFile(tembrik::FilePath(QFile::encodeName(path).toStdString())); }
    // The document's file name.
    QString Path() const { return QFile::decodeName(QByteArray::fromStdString(m_files.Path().Bytes())); }
    // Marks the calendar modified with no step to undo, as a restored
    // recovery copy does.
    void MarkModified() { ASSERT_TRUE(m_doc.RestoreUnsaved(m_doc.GetContent())); }

    UpdateRecorder m_view;
    CalendarDocument m_doc;
    std::vector<std::int32_t> m_reportedOrders;
    ScriptedPrompter m_prompter;
    UserSettings m_settings;  // keeps nothing
    FileCommands m_files{m_doc, m_prompter, m_settings, {}};
};
