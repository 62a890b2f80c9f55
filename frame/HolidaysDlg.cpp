/*
 * Keeps a holiday choice in plain members and moves it to and from the dialog's controls by data
 * exchange: seven weekday check boxes, a group of scope radios, and the From and To texts, each
 * held to kMaxDateChars. Preset puts the boxes and the scope back to a default HolidayChoice and
 * leaves the texts alone; Choice builds a HolidayChoice from the members. OnInitDialog wires the
 * three scope radios so that the period radio enables the From and To fields and the two year
 * radios disable them.
 */
#include "frame/HolidaysDlg.h"

#include <QAbstractButton>
#include <QDialog>

#include "document/TembrikDoc.h"
#include "resources/Resource.h"

namespace {

// DoDataExchange pairs these ids with m_weekdays by index, so they must stay in the same order as
// m_weekdays, Sunday first.
constexpr int kWeekdayBoxes[tembrik::kWeekdays] = {res::IDC_SUNDAY,   res::IDC_MONDAY, res::IDC_TUESDAY,
                                                   res::IDC_WEDNESDAY, res::IDC_THURSDAY, res::IDC_FRIDAY,
                                                   res::IDC_SATURDAY};

}  // namespace

CHolidaysDlg::CHolidaysDlg(QWidget* parent) : CDialog(res::IDD_HOLIDAYS, parent)
{
    Preset();
}

CHolidaysDlg::~CHolidaysDlg() = default;

void CHolidaysDlg::Preset()
{
    // A default-constructed HolidayChoice supplies the weekdays and scope that a new dialog opens
    // with.
    const tembrik::HolidayChoice preset;
    m_weekdays = preset.weekdays;
    m_nScope = preset.scope;
}

tembrik::HolidayChoice CHolidaysDlg::Choice() const
{
    // The period texts go through DateTextFromField, so the choice does not hold the field texts
    // exactly as they were typed.
    return {m_weekdays, m_nScope, DateTextFromField(m_strFrom), DateTextFromField(m_strTo)};
}

void CHolidaysDlg::DoDataExchange(CDataExchange& dx)
{
    for (int weekday = 0; weekday < tembrik::kWeekdays; ++weekday)
        DDX_Check(dx, kWeekdayBoxes[weekday], m_weekdays[static_cast<std::size_t>(weekday)]);
    DDX_Radio(dx, res::IDC_APPLY_CURRENT_YEAR, m_nScope);
    DDX_Text(dx, res::IDC_FROM, m_strFrom);
    DDV_MaxChars(dx, m_strFrom, kMaxDateChars);
    DDX_Text(dx, res::IDC_TO, m_strTo);
    DDV_MaxChars(dx, m_strTo, kMaxDateChars);
}

bool CHolidaysDlg::OnInitDialog()
{
    const auto onClicked = [this](int id, void (CHolidaysDlg::*handler)()) {
        // An id whose control is missing, or is not a button, is skipped and gets no handler;
        // GetWindow() is the context, so the connection ends with the window.
        if (auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(id)))
            QObject::connect(button, &QAbstractButton::clicked, GetWindow(), [this, handler] { (this->*handler)(); });
    };
    onClicked(res::IDC_APPLY_PERIOD, &CHolidaysDlg::OnApplyPeriod);
    onClicked(res::IDC_APPLY_ALL_YEARS, &CHolidaysDlg::OnApplyYears);
    // The shown-year and all-years radios share one handler, because both leave the period fields
    // disabled.
    onClicked(res::IDC_APPLY_CURRENT_YEAR, &CHolidaysDlg::OnApplyYears);
    return CDialog::OnInitDialog();
}

void CHolidaysDlg::EnablePeriod(bool enable)
{
    for (int id : {res::IDC_FROM, res::IDC_TO}) {
        // A missing edit field is skipped, so the loop acts on as many of the two fields as exist.
        if (QWidget* edit = GetDlgItem(id))
            edit->setEnabled(enable);
    }
}

void CHolidaysDlg::OnApplyPeriod()
{
    EnablePeriod(true);
}

void CHolidaysDlg::OnApplyYears()
{
    EnablePeriod(false);
}
