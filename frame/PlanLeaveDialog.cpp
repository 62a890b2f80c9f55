/*
 * Plans leave in a dialog from a number of leave days, a span and the dates to keep working. Plan
 * reads the fields into a request and hands it to tembrik::PlanLeave with the document's counter.
 * It lists the resulting breaks and marks their leave days on the view. Apply is enabled only
 * while a plan is shown, and it adds one holiday stretch per break to the document. Any change to
 * a field drops the shown plan. Closing the dialog in any way clears the marks on the view.
 */
#include "frame/PlanLeaveDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <string>
#include <utility>

#include "calendar/RuleList.h"
#include "document/CalendarDocument.h"
#include "frame/DateFieldText.h"
#include "frame/MessageBox.h"
#include "view/YearView.h"

namespace {

// Column indices of the break list, in the order of its header labels.
enum Column { kFirstColumn, kLastColumn, kLeaveColumn, kDaysOffColumn };
constexpr int kMaxDateChars = 10;

// Names the widget and returns the same pointer, so the widgets can be built and named in the
// member initializers.
template <class Widget>
Widget* Made(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// "1 break", "3 breaks".
QString Counted(std::size_t count, const char* thing)
{
    // The "s" is added for any count but 1, so zero reads "0 breaks".
    return QStringLiteral("%1 %2%3").arg(count).arg(QLatin1String(thing), QLatin1String(count == 1 ? "" : "s"));
}

QLineEdit* MakeDateField(const char* name, QWidget* parent)
{
    auto* field = Made(new QLineEdit(parent), name);
    field->setMaxLength(kMaxDateChars);
    // The date fields start disabled and are enabled only while "From" is checked.
    field->setEnabled(false);
    return field;
}

}  // namespace

PlanLeaveDialog::PlanLeaveDialog(CalendarDocument& document, YearView* view, QWidget* parent)
    : QDialog(parent),
      m_document(document),
      m_view(view),
      m_leaveDays(Made(new QSpinBox(this), "leaveDaysSpinBox")),
      m_shownYear(Made(new QRadioButton(QStringLiteral("&The shown year, %1").arg(document.GetYear()), this),
                       "shownYearRadioButton")),
      m_between(Made(new QRadioButton(QStringLiteral("&From"), this), "betweenRadioButton")),
      m_from(MakeDateField("fromEdit", this)),
      m_to(MakeDateField("toEdit", this)),
      m_keepWorking(Made(new QPlainTextEdit(this), "keepWorkingEdit")),
      m_summary(Made(new QLabel(this), "summaryLabel")),
      m_breakList(Made(new QTreeWidget(this), "breakList")),
      m_apply(Made(new QPushButton(QStringLiteral("&Apply"), this), "applyButton"))
{
    setObjectName(QStringLiteral("planLeaveDialog"));
    setWindowTitle(QStringLiteral("Plan Leave"));
    // At least one leave day is asked for; 5 is the starting number.
    m_leaveDays->setRange(1, tembrik::kMaxLeaveDays);
    m_leaveDays->setValue(5);
    m_shownYear->setChecked(true);
    m_keepWorking->setTabChangesFocus(true);
    m_keepWorking->setFixedHeight(m_keepWorking->fontMetrics().lineSpacing() * 4);
    m_breakList->setColumnCount(4);
    m_breakList->setHeaderLabels({QStringLiteral("First day"), QStringLiteral("Last day"), QStringLiteral("Leave days"),
                                  QStringLiteral("Days off in a row")});
    m_breakList->setRootIsDecorated(false);
    m_breakList->setAllColumnsShowFocus(true);
    m_breakList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_breakList->setMinimumWidth(380);
    m_apply->setEnabled(false);

    auto* between = new QHBoxLayout;
    between->addWidget(m_between);
    between->addWidget(m_from);
    between->addWidget(new QLabel(QStringLiteral("to"), this));
    between->addWidget(m_to);
    auto* span = new QVBoxLayout;
    span->addWidget(m_shownYear);
    span->addLayout(between);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Leave days:"), m_leaveDays);
    form->addRow(QStringLiteral("Span:"), span);
    form->addRow(QStringLiteral("&Keep working\n(a date a line):"), m_keepWorking);
    auto* plan = Made(new QPushButton(QStringLiteral("&Plan"), this), "planButton");
    plan->setDefault(true);
    auto* buttons = Made(new QDialogButtonBox(QDialogButtonBox::Close, this), "buttonBox");
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("closeButton"));
    // Neither Close nor Apply becomes the default when it gets the focus, so Enter always presses
    // Plan.
    buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    buttons->addButton(m_apply, QDialogButtonBox::ApplyRole);
    m_apply->setAutoDefault(false);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(plan, 0, Qt::AlignLeft);
    layout->addWidget(m_summary);
    layout->addWidget(m_breakList);
    layout->addWidget(buttons);

    connect(plan, &QPushButton::clicked, this, [this] { Plan(); });
    connect(m_apply, &QPushButton::clicked, this, [this] { Apply(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The two radio buttons share a parent and exclude each other, so checking the shown year
    // unchecks "From" and disables both date fields.
    connect(m_between, &QRadioButton::toggled, this, [this](bool on) {
        m_from->setEnabled(on);
        m_to->setEnabled(on);
    });
    // A plan shown stands only for the fields it was made from.
    connect(m_leaveDays, &QSpinBox::valueChanged, this, &PlanLeaveDialog::DropPlan);
    connect(m_between, &QRadioButton::toggled, this, &PlanLeaveDialog::DropPlan);
    for (QLineEdit* field : {m_from, m_to})
        connect(field, &QLineEdit::textChanged, this, &PlanLeaveDialog::DropPlan);
    connect(m_keepWorking, &QPlainTextEdit::textChanged, this, &PlanLeaveDialog::DropPlan);
    // Sets the starting summary text and clears any marks on the view.
    DropPlan();
    m_leaveDays->setFocus();
}

PlanLeaveDialog::~PlanLeaveDialog() = default;

void PlanLeaveDialog::done(int result)
{
    // Reached by accept, reject and Close alike, so the leave marks never outlive the dialog.
    if (m_view)
        m_view->MarkLeaveDays({});
    QDialog::done(result);
}

void PlanLeaveDialog::Tell(const QString& text)
{
    // Goes through ShowMessage, so a replaced message handler answers instead of a person.
    ShowMessage(this, text, QMessageBox::Warning);
}

std::optional<tembrik::Date> PlanLeaveDialog::ReadDate(const QString& text, QWidget* field)
{
    // Dates are read in the document's current date order and separator, the same form DateText
    // writes them in.
    if (const std::optional<tembrik::Date> date = ReadDateText(text, DateFormatOf(m_document)))
        return date;
    Tell(QStringLiteral("\"%1\" is not a date.").arg(text));
    field->setFocus();
    return std::nullopt;
}

QString PlanLeaveDialog::DateText(const tembrik::Date& date) const
{
    return WriteDateText(date, DateFormatOf(m_document));
}

std::optional<tembrik::LeaveRequest> PlanLeaveDialog::ReadRequest()
{
    const std::int32_t year = m_document.GetYear();
    // With the shown year chosen, the span runs from January 1 to December 31 of the document's
    // year.
    tembrik::LeaveRequest request{{year, 1, 1}, {year, tembrik::kMonths, 31}, m_leaveDays->value(), {}};
    if (m_between->isChecked()) {
        const std::optional<tembrik::Date> first = ReadDate(m_from->text(), m_from);
        // The second date is read only when the first one is a date, so at most one message shows.
        const std::optional<tembrik::Date> last = first ? ReadDate(m_to->text(), m_to) : std::nullopt;
        if (!last)
            return std::nullopt;
        // A span whose two ends are the same day passes as a one-day span.
        if (*last < *first) {
            Tell(QStringLiteral("The span ends on %1, before it begins on %2.")
                     .arg(DateText(*last), DateText(*first)));
            return std::nullopt;
        }
        // Both ends count: March 1 to March 10 gives 10 - 1 + 1 = 10 days.
        const std::int32_t days = tembrik::GetDayNumber(*last) - tembrik::GetDayNumber(*first) + 1;
        if (days > tembrik::kMaxLeaveSpanDays) {
            Tell(QStringLiteral("The span from %1 to %2 holds %3 days, more than %4.")
                     .arg(DateText(*first), DateText(*last))
                     .arg(days)
                     .arg(tembrik::kMaxLeaveSpanDays));
            return std::nullopt;
        }
        request.first = *first;
        request.last = *last;
    }
    // Blank lines are skipped, and each other line is trimmed before it is read; the first bad
    // line stops the whole request.
    for (const QString& line : m_keepWorking->toPlainText().split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty())
            continue;
        const std::optional<tembrik::Date> day = ReadDate(line.trimmed(), m_keepWorking);
        if (!day)
            return std::nullopt;
        if (*day < request.first || request.last < *day) {
            Tell(QStringLiteral("The day to keep working %1 is outside the span from %2 to %3.")
                     .arg(DateText(*day), DateText(request.first),
                          DateText(request.last)));
            m_keepWorking->setFocus();
            return std::nullopt;
        }
        request.keepWorking.push_back(*day);
    }
    return request;
}

bool PlanLeaveDialog::Plan()
{
    // The old plan is dropped first, so a refused request leaves no stale breaks or marks on view.
    DropPlan();
    const std::optional<tembrik::LeaveRequest> request = ReadRequest();
    if (!request)
        return false;
    const tembrik::LeavePlan plan = tembrik::PlanLeave(m_document.Counter(), *request);
    // Asking for more leave than the span has working days is refused: asking for 5 where only 3
    // can be taken shows the message and nothing else.
    if (request->leaveDays > plan.takeableDays) {
        Tell(QStringLiteral("The span from %1 to %2 has %3 to take, fewer than %4.")
                 .arg(DateText(request->first), DateText(request->last),
                      Counted(static_cast<std::size_t>(plan.takeableDays), "working day"))
                 .arg(request->leaveDays));
        return false;
    }
    ShowPlan(plan);
    return true;
}

void PlanLeaveDialog::ShowPlan(const tembrik::LeavePlan& plan)
{
    // The breaks are kept because Apply works from them and not from the list widget.
    m_breaks = plan.breaks;
    std::vector<tembrik::Date> leave;
    std::size_t daysOff = 0;
    for (const tembrik::LeaveBreak& leaveBreak : m_breaks) {
        auto* item = new QTreeWidgetItem(m_breakList);
        item->setText(kFirstColumn, DateText(leaveBreak.first));
        item->setText(kLastColumn, DateText(leaveBreak.last));
        item->setText(kLeaveColumn, QString::number(leaveBreak.leave.size()));
        item->setText(kDaysOffColumn, QString::number(leaveBreak.daysOff));
        for (const int column : {kLeaveColumn, kDaysOffColumn})
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        leave.insert(leave.end(), leaveBreak.leave.begin(), leaveBreak.leave.end());
        daysOff += static_cast<std::size_t>(leaveBreak.daysOff);
    }
    m_summary->setText(
        QStringLiteral("%1: %2 off in %3.")
            .arg(Counted(leave.size(), "leave day"), Counted(daysOff, "day"), Counted(m_breaks.size(), "break")));
    if (m_view)
        m_view->MarkLeaveDays(std::move(leave));
    // A plan with no breaks leaves Apply disabled.
    m_apply->setEnabled(!m_breaks.empty());
}

void PlanLeaveDialog::DropPlan()
{
    m_breaks.clear();
    m_breakList->clear();
    // Any field that changes ends up here, so the list, summary, marks and Apply button always
    // agree with the fields.
    m_summary->setText(QStringLiteral("Plan proposes the breaks; their leave days show green in the calendar."));
    m_apply->setEnabled(false);
    if (m_view)
        m_view->MarkLeaveDays({});
}

bool PlanLeaveDialog::Apply()
{
    // Without a shown plan there is nothing to apply.
    if (m_breaks.empty())
        return false;
    std::vector<std::pair<tembrik::Date, tembrik::Date>> stretches;
    for (const tembrik::LeaveBreak& leaveBreak : m_breaks)
        stretches.emplace_back(leaveBreak.leave.front(), leaveBreak.leave.back());
    // A refusal means the rule table has too little room for the stretches; the message reports
    // the stretches needed, the table's size and its free slots.
    if (!m_document.AddHolidayStretches(stretches, QStringLiteral("Plan Leave"))) {
        Tell(QStringLiteral("The plan was not applied: it needs %1 (one for each break), and the holiday rule "
                            "table, which holds at most %2 rules, has room for %3 more.\n\n"
                            "To make room, remove rules you no longer need under Options > Holiday Rules.")
                 .arg(Counted(stretches.size(), "new holiday rule"))
                 .arg(tembrik::kRuleCount)
                 .arg(tembrik::FreeRuleSlots(m_document.GetRuleTable())));
        return false;
    }
    // Accepting closes the dialog, and done then clears the marks.
    accept();
    return true;
}
