// A calendar document with a recorder of its updates and of the date orders
// it reports, which the window's date-order marks follow.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>
#include <gtest/gtest.h>

#include "document/CalendarDocument.h"
#include "tests/calendar/RuleFixture.h"
#include "tests/framework/TestSupport.h"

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

    CalendarDocument m_doc;
    UpdateRecorder m_view;
    std::vector<std::int32_t> m_reportedOrders;
};
