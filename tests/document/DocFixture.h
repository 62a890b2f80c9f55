// A calendar document with a main window (a framework frame, or the
// application's own) whose date-order items show the document's date order,
// a recorder of its updates, and its file commands with scripted answers.
#pragma once

#include <QAction>
#include <QFile>
#include <array>
#include <optional>
#include <ostream>
#include <gtest/gtest.h>

#include "document/CalendarDocument.h"
#include "files/FileCommands.h"
#include "files/UserSettings.h"
#include "framework/FrameWindow.h"
#include "resources/Resource.h"
#include "tests/calendar/RuleFixture.h"
#include "tests/document/UpdateRecorder.h"
#include "tests/files/ScriptedPrompter.h"
#include "tests/framework/TestSupport.h"
#include "tests/support/Named.h"

// The holiday flag of a date in the document's year grid, or -1 when the month
// has no such day.
inline std::int32_t GridHoliday(const CalendarDocument& doc, std::int32_t day, std::int32_t month)
{
    const tembrik::YearGrid& grid = doc.GetYearGrid();
    const std::optional<tembrik::GridCell> cell = grid.CellOf(month - 1, day);
    return cell ? grid.HolidayAt(*cell) : -1;
}

template <class Frame>
class BasicDocFixture : public ::testing::Test {
protected:
    BasicDocFixture()
    {
        for (int id = res::ID_DATEFORMAT_DDMMYYYY; id <= res::ID_DATEFORMAT_YYYYMMDD; ++id)
            m_frame.CommandAction(id);
        m_frame.CommandAction(res::ID_OPTIONS_HOLIDAYS);
        AfxSetMainWnd(&m_frame);
        m_view.SetDocument(&m_doc);
        if constexpr (requires { m_frame.SetDocument(&m_doc); })
            m_frame.SetDocument(&m_doc);
        else
            m_frame.SetDocumentTarget(&m_doc);
    }
    ~BasicDocFixture() override { AfxSetMainWnd(nullptr); }

    // The object name of the checked date-order action once the frame has
    // updated its command states; empty when none is checked, "several" when
    // more than one is.
    QString CheckedDateOrderItem()
    {
        m_frame.OnIdleUpdateCmdUI();
        QString checked;
        for (const char* name : {"action_DateFormatDMY", "action_DateFormatMDY", "action_DateFormatYMD"}) {
            if (NamedAction(m_frame, name)->isChecked())
                checked = checked.isEmpty() ? QString::fromLatin1(name) : QStringLiteral("several");
        }
        return checked;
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

    Frame m_frame;
    UpdateRecorder m_view;
    CalendarDocument m_doc;
    ScriptedPrompter m_prompter;
    UserSettings m_settings;  // keeps nothing
    FileCommands m_files{m_doc, m_prompter, m_settings, {}};
};

using DocFixture = BasicDocFixture<FrameWindow>;
