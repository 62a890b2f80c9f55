// The year field drives the shown year; "Calculate Period" counts the days
// between the two dates of the date bar.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <cstdlib>
#include <string>

#include "document/TembrikDoc.h"
#include "frame/MainFrame.h"
#include "frame/SpinButtonCtrl.h"
#include "framework/DialogBuilder.h"
#include "framework/Prompts.h"
#include "resources/Resource.h"

namespace {

// The most characters taken from a date field.
constexpr int kMaxDateFieldRead = 98;

}  // namespace

// Null when no document is active or the active one is not a calendar.
CTembrikDoc* CMainFrame::GetCalendar() const
{
    return dynamic_cast<CTembrikDoc*>(GetActiveDocument());
}

bool CMainFrame::IsYearTextFocused() const
{
    return m_wndYearEdit && QApplication::focusWidget() == m_wndYearEdit;
}

// The synced year is set before the document changes, so the next OnTimer does not take the new
// year for a change made elsewhere.
void CMainFrame::ShowYear(CTembrikDoc& document, std::int32_t year, long hint)
{
    m_nSyncedYear = year;
    document.SetYear(year, hint);
}

void CMainFrame::SyncYearField()
{
    if (const CTembrikDoc* document = GetCalendar()) {
        m_nSyncedYear = document->GetYear();
        m_wndYearSpin->SetPos(document->GetYear());
    }
}

void CMainFrame::OnTimer()
{
    CTembrikDoc* document = GetCalendar();
    // Field edits are left alone while the field has focus. With 2024 synced and shown, a document
    // moved to 2030 rewrites the field, and a field holding a valid 2025 moves the document.
    if (document && !IsYearTextFocused()) {
        if (document->GetYear() != m_nSyncedYear) {
            SyncYearField();
        } else if (const std::int32_t year = m_wndYearSpin->GetPos(); year != document->GetYear()) {
            ShowYear(*document, year, 0);
        }
    }
    UpdateKeyLocks();
}

bool CMainFrame::OnCommand(int id, QWidget* control)
{
    // IDOK with no control while the year text is focused is taken as Enter in that field; the
    // command still goes on to the base.
    if (id == res::IDOK && !control && IsYearTextFocused())
        OnYearEnter();
    return CFrameWnd::OnCommand(id, control);
}

void CMainFrame::OnYearEnter()
{
    CTembrikDoc* document = GetCalendar();
    if (!document)
        return;
    bool invalid = false;
    const std::int32_t year = m_wndYearSpin->GetPos(&invalid);
    if (invalid)
        RestoreInvalidYearText();
    else
        ShowYear(*document, year, 1);
}

void CMainFrame::RestoreInvalidYearText()
{
    bool invalid = false;
    // Invalid text such as "20x4" gives back the last valid position, which SetPos writes over it.
    const std::int32_t year = m_wndYearSpin->GetPos(&invalid);
    if (invalid)
        m_wndYearSpin->SetPos(year);
}

void CMainFrame::CalculatePeriod()
{
    const CTembrikDoc* document = GetCalendar();
    if (!document)
        return;
    std::int32_t period = 0;
    std::int32_t first = 0;
    std::int32_t second = 0;
    // When the first date fails, the second is not read, so only one message shows and the period
    // stays 0. Otherwise the order does not matter: 100 and 130 give 30.
    if (ReadDayNumber(*document, res::IDC_FIRST_DATE, first) && ReadDayNumber(*document, res::IDC_SECOND_DATE, second))
        period = std::abs(first - second);
    if (auto* days = qobject_cast<QLabel*>(m_wndDateBar.GetDlgItem(res::IDC_DAYS))) {
        days->setText(QStringLiteral("Period: %1 Days").arg(period));
        // The label was made as wide as "Days:" needs; a long period needs more.
        FitStaticText(days);
    }
}

bool CMainFrame::ReadDayNumber(const CTembrikDoc& document, int id, std::int32_t& dayNumber)
{
    const auto* field = qobject_cast<QLineEdit*>(m_wndDateBar.GetDlgItem(id));
    // A missing field gives empty text to ParseDate; only the first 98 characters are read.
    const std::string text = field ? DateTextFromField(field->text().left(kMaxDateFieldRead)) : std::string();
    tembrik::Date date;
    if (!document.ParseDate(text, date)) {
        AfxMessageBox(QStringLiteral("Error date"), QMessageBox::NoIcon, QMessageBox::Ok, QStringLiteral("Error"));
        return false;
    }
    dayNumber = tembrik::GetDayNumber(date);
    return true;
}
