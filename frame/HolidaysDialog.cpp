/*
 * Builds the Holidays dialog in dialog units and shows the holiday weekdays and scope that
 * ChoiceOfYear gives for the document's year. The edited choice comes back through choice(). The
 * From and To fields are enabled only while the period scope is checked. accept checks their
 * length and, for a period, checks that both read as dates with To not before From. When All years
 * is checked while a later rule covers the year, a note and a button that removes that rule
 * appear; the button changes the document at once.
 */
#include "frame/HolidaysDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "calendar/RuleList.h"
#include "document/CalendarDocument.h"
#include "frame/DateFieldText.h"
#include "frame/DialogUnits.h"
#include "frame/TextLimit.h"
#include "frame/MessageBox.h"

namespace {

// Indexed like m_weekdays and the choice's weekdays, with Sunday first.
constexpr const char* kWeekdayNames[tembrik::kWeekdays] = {"sunday",   "monday", "tuesday", "wednesday",
                                                           "thursday", "friday", "saturday"};
constexpr const char* kWeekdayTexts[tembrik::kWeekdays] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                           "Thursday", "Friday", "Saturday"};

struct ScopeButton {
    const char* name;
    const char* text;
    int y;
    int cx;
};
// A button's position in this table is taken as its scope number: m_scopes is filled by this index
// and then read by kScopeAllYears, kScopePeriod and shown.scope.
constexpr ScopeButton kScopeButtons[] = {
    {"currentYearRadioButton", "Apply to the current year", 20, 93},
    {"allYearsRadioButton", "Apply to all years", 35, 69},
    {"periodRadioButton", "Apply to a period", 50, 69},
};

QPushButton* MakeButton(const char* name, const QString& text, const DialogUnits& units, int x, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    // Every button made here sits on the bottom row at y 122, 50 by 14 units; only x differs.
    units.place(button, x, 122, 50, 14);
    return button;
}

QLineEdit* MakePeriodField(const char* name, const DialogUnits& units, int x, const QString& text, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    units.place(field, x, 75, 56, 14);
    // Fields start disabled; enablePeriod turns them on while the period scope is checked.
    field->setEnabled(false);
    field->setText(text);
    LimitTextLength(field, HolidaysDialog::kMaxDateChars,
                    QStringLiteral("A date has at most %1 characters.").arg(HolidaysDialog::kMaxDateChars));
    return field;
}

}  // namespace

HolidaysDialog::HolidaysDialog(CalendarDocument& document, const QString& from, const QString& to, QWidget* owner)
    : QDialog(owner), m_document(document)
{
    const tembrik::DateTextFormat format = DateFormatOf(document);
    // The dialog opens on what the rules give for the document's year, with period dates written
    // in the document's format.
    const tembrik::HolidayChoice shown =
        tembrik::ChoiceOfYear(document.GetRuleTable(), document.GetYear(), format.order, format.separator);
    const bool period = shown.scope == tembrik::kScopePeriod;
    setObjectName(QStringLiteral("holidaysDialog"));
    setWindowTitle(QStringLiteral("Holidays"));
    const DialogUnits units(QStringLiteral("MS Sans Serif"), 8);
    // 250 by 143 units; with base units 7 by 13 that is 438 by 232 pixels.
    units.setUp(this, 250, 143);

    // Every control but the texts and the box is a tab stop, in the order made.
    QWidget* previousTabStop = nullptr;
    // Each call gives the widget strong focus and chains it after the previous one, so the tab
    // order follows the order of creation below.
    const auto tabStop = [&previousTabStop](QWidget* widget) {
        widget->setFocusPolicy(Qt::StrongFocus);
        if (previousTabStop)
            QWidget::setTabOrder(previousTabStop, widget);
        previousTabStop = widget;
    };
    QPushButton* ok = MakeButton("okButton", QStringLiteral("OK"), units, 7, this);
    ok->setDefault(true);
    tabStop(ok);
    QPushButton* cancel = MakeButton("cancelButton", QStringLiteral("Cancel"), units, 68, this);
    // Not auto-default, so focusing Cancel does not take the default from OK.
    cancel->setAutoDefault(false);
    tabStop(cancel);
    auto* box = new QGroupBox(this);
    box->setObjectName(QStringLiteral("weekdaysGroupBox"));
    units.place(box, 10, 15, 233, 107);
    // The box goes behind the check boxes placed over it, which are siblings rather than its
    // children, and it takes no focus.
    box->lower();
    box->setFocusPolicy(Qt::NoFocus);
    for (int weekday = 0; weekday < tembrik::kWeekdays; ++weekday) {
        auto* check = new QCheckBox(QLatin1String(kWeekdayTexts[weekday]), this);
        check->setObjectName(QLatin1String(kWeekdayNames[weekday]) + QStringLiteral("CheckBox"));
        // Rows are 13 units apart from y 22, so Saturday (weekday 6) sits at 100, inside the box,
        // which ends at 15 + 107 = 122.
        units.place(check, 17, 22 + 13 * weekday, 55, 10);
        tabStop(check);
        m_weekdays[static_cast<std::size_t>(weekday)] = check;
    }
    auto* scopes = new QButtonGroup(this);
    for (std::size_t index = 0; index < m_scopes.size(); ++index) {
        const ScopeButton& scope = kScopeButtons[index];
        auto* radio = new QRadioButton(QLatin1String(scope.text), this);
        radio->setObjectName(QLatin1String(scope.name));
        units.place(radio, 110, scope.y, scope.cx, 10);
        scopes->addButton(radio);
        tabStop(radio);
        m_scopes[index] = radio;
    }
    // With a period scope, the fields show that period's dates; otherwise they show the from and
    // to texts passed in.
    m_from = MakePeriodField("fromEdit", units, 115, period ? DateTextToField(shown.from) : from, this);
    tabStop(m_from);
    m_to = MakePeriodField("toEdit", units, 180, period ? DateTextToField(shown.to) : to, this);
    tabStop(m_to);
    // An empty wrapping text that only ShowHiddenChoice fills and shows.
    m_hiddenNote = units.addText(this, QString(), 115, 92, 123, 28);
    m_hiddenNote->setObjectName(QStringLiteral("hiddenChoiceLabel"));
    m_hiddenNote->setWordWrap(true);
    m_removeYearRule = MakeButton("removeYearRuleButton", QStringLiteral("&Remove that rule"), units, 163, this);
    // Placed like the other buttons, then widened to 80 units.
    m_removeYearRule->resize(units.toPixels(0, 0, 80, 14).size());
    m_removeYearRule->setAutoDefault(false);
    tabStop(m_removeYearRule);
    // The labels never go through tabStop, so they stay out of the tab chain.
    QLabel* fromLabel = units.addText(this, QStringLiteral("From"), 115, 65, 16, 8);
    fromLabel->setObjectName(QStringLiteral("fromLabel"));
    fromLabel->setBuddy(m_from);
    QLabel* toLabel = units.addText(this, QStringLiteral("To"), 180, 65, 10, 8);
    toLabel->setObjectName(QStringLiteral("toLabel"));
    toLabel->setBuddy(m_to);

    connect(ok, &QPushButton::clicked, this, &HolidaysDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &HolidaysDialog::reject);
    connect(m_removeYearRule, &QPushButton::clicked, this, &HolidaysDialog::RemoveYearRule);
    // Connected before the initial check below, so checking a shown period scope already enables
    // the fields; otherwise they stay disabled from creation.
    connect(m_scopes[tembrik::kScopePeriod], &QAbstractButton::toggled, this, &HolidaysDialog::enablePeriod);
    // Both toggles of All years, on and off, recompute the note; the bool is not used.
    connect(m_scopes[tembrik::kScopeAllYears], &QAbstractButton::toggled, this, &HolidaysDialog::ShowHiddenChoice);

    for (std::size_t weekday = 0; weekday < m_weekdays.size(); ++weekday)
        m_weekdays[weekday]->setChecked(shown.weekdays[weekday] != 0);
    m_scopes[static_cast<std::size_t>(shown.scope)]->setChecked(true);
    // Called directly because All years is not toggled when another scope is shown; this hides the
    // note and button unless they apply.
    ShowHiddenChoice();
    // (0, 0) units is the top left of the owner's client area.
    units.moveIntoOwner(this, owner, 0, 0);
    ok->setFocus(Qt::TabFocusReason);
}

tembrik::HolidayChoice HolidaysDialog::choice() const
{
    tembrik::HolidayChoice choice;
    for (std::size_t weekday = 0; weekday < m_weekdays.size(); ++weekday)
        choice.weekdays[weekday] = m_weekdays[weekday]->isChecked() ? 1 : 0;
    // kScopeNone stays when no radio is checked; otherwise the checked button's table position
    // becomes the scope.
    choice.scope = tembrik::kScopeNone;
    for (std::size_t index = 0; index < m_scopes.size(); ++index) {
        if (m_scopes[index]->isChecked())
            choice.scope = static_cast<std::int32_t>(index);
    }
    // The field texts go in as they stand, whatever the scope; only accept checks them, and only
    // for a period.
    choice.from = DateTextFromField(fromText());
    choice.to = DateTextFromField(toText());
    return choice;
}

bool HolidaysDialog::IsChanged() const
{
    const tembrik::DateTextFormat format = DateFormatOf(m_document);
    // Changed means the choice differs from what the rules give for the year now, computed again
    // from the document.
    return !tembrik::SameChoice(
        choice(), tembrik::ChoiceOfYear(m_document.GetRuleTable(), m_document.GetYear(), format.order, format.separator));
}

QString HolidaysDialog::fromText() const
{
    return m_from->text();
}

QString HolidaysDialog::toText() const
{
    return m_to->text();
}

void HolidaysDialog::accept()
{
    for (QLineEdit* field : {m_from, m_to}) {
        // Both fields' lengths are checked whatever the scope, before any date is read.
        if (field->text().size() > kMaxDateChars) {
            RefuseField(field, QStringLiteral("Please enter no more than %1 characters.").arg(kMaxDateChars));
            return;
        }
    }
    if (m_scopes[tembrik::kScopePeriod]->isChecked()) {
        const tembrik::DateTextFormat format = DateFormatOf(m_document);
        const std::optional<tembrik::Date> from = ReadDateText(fromText(), format);
        const std::optional<tembrik::Date> to = ReadDateText(toText(), format);
        // From is checked first, so when both fields are wrong the message names From.
        if (!from) {
            RefuseField(m_from, NotADateMessage(QStringLiteral("From"), fromText(), format));
            return;
        }
        if (!to) {
            RefuseField(m_to, NotADateMessage(QStringLiteral("To"), toText(), format));
            return;
        }
        // Equal dates pass, so a one-day period is accepted.
        if (*to < *from) {
            RefuseField(m_to, QStringLiteral("To: %1 is before From: %2.").arg(toText(), fromText()));
            return;
        }
    }
    QDialog::accept();
}

void HolidaysDialog::RefuseField(QLineEdit* field, const QString& message)
{
    // The message is shown over the owner; then focus returns to the field with its whole text
    // selected.
    ShowMessage(parentWidget(), message);
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

void HolidaysDialog::ShowHiddenChoice()
{
    const tembrik::RuleTable& table = m_document.GetRuleTable();
    const std::int32_t index = tembrik::YearRuleIndex(table, m_document.GetYear());
    // Index 0 is the base rule, so the note shows only for a later rule covering the year; 0 or a
    // negative index shows nothing.
    const bool hidden = m_scopes[tembrik::kScopeAllYears]->isChecked() && index > 0;
    m_hiddenNote->setText(hidden ? QStringLiteral("The newer rule for %1 decides %2: all years will not show there.")
                                       .arg(QString::fromUtf8(tembrik::DescribeRuleScope(
                                                table.rules[static_cast<std::size_t>(index)],
                                                m_document.GetDateOrder(), m_document.GetSeparator())))
                                       .arg(m_document.GetYear())
                                 : QString());
    m_hiddenNote->setVisible(hidden);
    m_removeYearRule->setVisible(hidden);
}

void HolidaysDialog::RemoveYearRule()
{
    // The rule's index is looked up again from the current rules, and the removal goes to the
    // document now, before OK or Cancel.
    m_document.RemoveRule(tembrik::YearRuleIndex(m_document.GetRuleTable(), m_document.GetYear()));
    // Recomputed afterwards, so the note and button hide once no later rule covers the year.
    ShowHiddenChoice();
}

void HolidaysDialog::enablePeriod(bool enable)
{
    m_from->setEnabled(enable);
    m_to->setEnabled(enable);
}
