#include "document/TembrikDoc.h"

#include "framework/Archive.h"
#include "framework/FrameWnd.h"
#include "framework/Prompts.h"
#include "resources/Resource.h"

namespace {

using tembrik::HolidayRule;

HolidayRule WholeYear(std::int32_t year)
{
    return tembrik::MakeRangeRule(1, 1, year, 31, 12, year);
}

int DateOrderCommand(std::int32_t order)
{
    return res::ID_DATEFORMAT_DDMMYYYY + order - tembrik::kOrderDayMonthYear;
}

void CheckDateOrderItem(int id)
{
    if (CFrameWnd* frame = AfxGetMainWnd())
        frame->CheckMenuRadioItem(res::ID_DATEFORMAT_DDMMYYYY, res::ID_DATEFORMAT_YYYYMMDD, id);
}

}  // namespace

QString DateTextToField(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string DateTextFromField(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar character : text)
        bytes += character.unicode() <= 0xFF ? static_cast<char>(character.unicode()) : '\0';
    return bytes;
}

CTembrikDoc::CTembrikDoc() : m_strSeparatorSet(tembrik::kSeparatorSet)
{
    TakeFileContents(tembrik::NewCalendar());
    BuildYearGrid();
}

CTembrikDoc::~CTembrikDoc() = default;

void CTembrikDoc::BuildYearGrid()
{
    tembrik::BuildYearGrid(m_ruleTable, m_nYear, m_yearGrid);
}

bool CTembrikDoc::FormatDate(std::string& out, std::int32_t day, std::int32_t month, std::int32_t year) const
{
    return tembrik::FormatDate(out, day, month, year, m_nDateOrder, m_chSeparator);
}

bool CTembrikDoc::ParseDate(std::string_view text, std::int32_t& day, std::int32_t& month, std::int32_t& year) const
{
    return tembrik::ParseDate(text, day, month, year, m_nDateOrder, m_strSeparatorSet + m_chSeparator);
}

// ---- Options menu ----------------------------------------------------------

void CTembrikDoc::SetDateOrder(int commandId, std::int32_t order)
{
    CheckDateOrderItem(commandId);
    if (m_nDateOrder == order)
        return;
    m_nDateOrder = order;
    SetModifiedFlag();
}

void CTembrikDoc::OnDateformatDdmmyyyy()
{
    SetDateOrder(res::ID_DATEFORMAT_DDMMYYYY, tembrik::kOrderDayMonthYear);
}

void CTembrikDoc::OnDateformatMmddyyyy()
{
    SetDateOrder(res::ID_DATEFORMAT_MMDDYYYY, tembrik::kOrderMonthDayYear);
}

void CTembrikDoc::OnDateformatYyyymmdd()
{
    SetDateOrder(res::ID_DATEFORMAT_YYYYMMDD, tembrik::kOrderYearMonthDay);
}

void CTembrikDoc::OnOptionsHolidays()
{
    PresetHolidayChoice();
    if (m_holidaysDlg.DoModal() != res::IDOK)
        return;
    if (m_ruleTable.lastRuleIndex >= tembrik::kLastRuleSlot) {
        AfxMessageBox(QStringLiteral("The holiday rule table is full: it holds %1 rules. "
                                     "The new holiday choice was not applied.")
                          .arg(tembrik::kRuleCount),
                      QMessageBox::Warning);
        return;
    }
    switch (m_holidaysDlg.m_nScope) {
    case CHolidaysDlg::kScopeShownYear:
        AddRule(WholeYear(m_nYear));
        break;
    case CHolidaysDlg::kScopeAllYears:
        m_ruleTable.rules[0] = WithChosenWeekdays(tembrik::MakeBaseRule());
        // A calendar file may hold no rule at all: the base rule then comes into use.
        m_ruleTable.lastRuleIndex = std::max(m_ruleTable.lastRuleIndex, 0);
        SetModifiedFlag();
        break;
    case CHolidaysDlg::kScopePeriod: {
        HolidayRule period;
        if (!ReadPeriod(period)) {
            AfxMessageBox(QStringLiteral("Error date"), QMessageBox::NoIcon, QMessageBox::Ok, QStringLiteral("Error"));
            return;
        }
        AddRule(period);
        break;
    }
    default:
        break;
    }
    BuildYearGrid();
    UpdateAllViews(nullptr, 0);
}

void CTembrikDoc::PresetHolidayChoice()
{
    m_holidaysDlg.m_bSunday = 1;
    m_holidaysDlg.m_bMonday = 0;
    m_holidaysDlg.m_bTuesday = 0;
    m_holidaysDlg.m_bWednesday = 0;
    m_holidaysDlg.m_bThursday = 0;
    m_holidaysDlg.m_bFriday = 0;
    m_holidaysDlg.m_bSaturday = 0;
    m_holidaysDlg.m_nScope = CHolidaysDlg::kScopeShownYear;
}

HolidayRule CTembrikDoc::WithChosenWeekdays(HolidayRule rule) const
{
    const CHolidaysDlg& choice = m_holidaysDlg;
    rule.weekdays = {choice.m_bSunday,   choice.m_bMonday, choice.m_bTuesday, choice.m_bWednesday,
                     choice.m_bThursday, choice.m_bFriday, choice.m_bSaturday};
    return rule;
}

void CTembrikDoc::AddRule(const HolidayRule& range)
{
    ++m_ruleTable.lastRuleIndex;
    m_ruleTable.rules[static_cast<std::size_t>(m_ruleTable.lastRuleIndex)] = WithChosenWeekdays(range);
    SetModifiedFlag();
}

bool CTembrikDoc::ReadPeriod(HolidayRule& period) const
{
    // Copies: the dialog keeps its texts whole for the next use.
    const std::string from = DateTextFromField(m_holidaysDlg.m_strFrom);
    const std::string to = DateTextFromField(m_holidaysDlg.m_strTo);
    return ParseDate(from, period.startDay, period.startMonth, period.startYear) &&
           ParseDate(to, period.endDay, period.endMonth, period.endYear) &&
           tembrik::GetDayNumber(period.startYear, period.startMonth, period.startDay) <=
               tembrik::GetDayNumber(period.endYear, period.endMonth, period.endDay);
}

// ---- Framework -------------------------------------------------------------

bool CTembrikDoc::OnNewDocument()
{
    return CDocument::OnNewDocument();
}

void CTembrikDoc::Serialize(CArchive& archive)
{
    if (archive.IsStoring())
        Store(archive);
    else
        Load(archive);
}

tembrik::CalendarFile CTembrikDoc::FileContents() const
{
    return {m_nYear, m_chSeparator, m_nDateOrder, m_ruleTable};
}

void CTembrikDoc::TakeFileContents(const tembrik::CalendarFile& file)
{
    m_nYear = file.year;
    m_chSeparator = file.separator;
    m_nDateOrder = file.dateOrder;
    m_ruleTable = file.table;
}

void CTembrikDoc::Store(CArchive& archive) const
{
    archive.Write(tembrik::WriteCalendarFile(FileContents()));
}

void CTembrikDoc::Load(CArchive& archive)
{
    tembrik::CalendarFile file = FileContents();
    switch (tembrik::ReadCalendarFile(archive.Read(tembrik::kLargestCalendarFile), file)) {
    case tembrik::CalendarFileError::kCutShort:
        AfxThrowArchiveException(CArchiveException::endOfFile);
    case tembrik::CalendarFileError::kBadValue:
        AfxThrowArchiveException(CArchiveException::badFormat);
    case tembrik::CalendarFileError::kNone:
        break;
    }
    TakeFileContents(file);
    BuildYearGrid();
    UpdateAllViews(nullptr, 0);
    CheckDateOrderItem(DateOrderCommand(m_nDateOrder));
}

// ---- Commands --------------------------------------------------------------

bool CTembrikDoc::OnCmdMsg(int id)
{
    switch (id) {
    case res::ID_DATEFORMAT_DDMMYYYY:
        OnDateformatDdmmyyyy();
        return true;
    case res::ID_DATEFORMAT_MMDDYYYY:
        OnDateformatMmddyyyy();
        return true;
    case res::ID_DATEFORMAT_YYYYMMDD:
        OnDateformatYyyymmdd();
        return true;
    case res::ID_OPTIONS_HOLIDAYS:
        OnOptionsHolidays();
        return true;
    default:
        return CDocument::OnCmdMsg(id);
    }
}

bool CTembrikDoc::HandlesCommand(int id) const
{
    return (id >= res::ID_DATEFORMAT_DDMMYYYY && id <= res::ID_OPTIONS_HOLIDAYS) || CDocument::HandlesCommand(id);
}
