/*
 * Binds the Holidays dialog's controls to its members: seven weekday check boxes, the scope radio
 * group, and the From and To date boxes of at most ten characters each. OnCreate presets Sunday
 * and the shown-year scope, and DoDataExchange carries these values to and from the controls.
 * OnInitDialog connects the three scope buttons so that only the period button enables the From
 * and To boxes, while both year scopes disable them.
 */
#include "document/HolidaysDlg.h"

#include <QAbstractButton>
#include <QDialog>

#include "resources/Resource.h"

CHolidaysDlg::CHolidaysDlg(QWidget* parent) : CDialog(res::IDD_HOLIDAYS, parent) {}

CHolidaysDlg::~CHolidaysDlg() = default;

void CHolidaysDlg::DoDataExchange(CDataExchange& dx)
{
    DDX_Check(dx, res::IDC_TUESDAY, m_bTuesday);
    DDX_Check(dx, res::IDC_SUNDAY, m_bSunday);
    DDX_Check(dx, res::IDC_MONDAY, m_bMonday);
    DDX_Check(dx, res::IDC_WEDNESDAY, m_bWednesday);
    DDX_Check(dx, res::IDC_THURSDAY, m_bThursday);
    DDX_Check(dx, res::IDC_FRIDAY, m_bFriday);
    DDX_Check(dx, res::IDC_SATURDAY, m_bSaturday);
    // m_nScope takes the index of the checked button in the group that starts at
    // IDC_APPLY_CURRENT_YEAR, so kScopeShownYear (0) stands for that first button.
    DDX_Radio(dx, res::IDC_APPLY_CURRENT_YEAR, m_nScope);
    DDX_Text(dx, res::IDC_FROM, m_strFrom);
    DDV_MaxChars(dx, m_strFrom, kMaxDateChars);
    DDX_Text(dx, res::IDC_TO, m_strTo);
    DDV_MaxChars(dx, m_strTo, kMaxDateChars);
}

int CHolidaysDlg::OnCreate()
{
    if (CDialog::OnCreate() == -1)
        return -1;
    // Only Sunday and the shown year are preset here; the other weekday members are left as they
    // are.
    m_nScope = kScopeShownYear;
    m_bSunday = 1;
    return 0;
}

bool CHolidaysDlg::OnInitDialog()
{
    // Connects a button's clicked signal to a member handler; an id with no control, or a control
    // that is not a button, is skipped without error.
    const auto onClicked = [this](int id, void (CHolidaysDlg::*handler)()) {
        if (auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(id)))
            QObject::connect(button, &QAbstractButton::clicked, GetWindow(), [this, handler] { (this->*handler)(); });
    };
    onClicked(res::IDC_APPLY_PERIOD, &CHolidaysDlg::OnApplyPeriod);
    onClicked(res::IDC_APPLY_ALL_YEARS, &CHolidaysDlg::OnApplyYears);
    onClicked(res::IDC_APPLY_CURRENT_YEAR, &CHolidaysDlg::OnApplyYears);
    return CDialog::OnInitDialog();
}

void CHolidaysDlg::EnablePeriod(bool enable)
{
    for (int id : {res::IDC_FROM, res::IDC_TO}) {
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
