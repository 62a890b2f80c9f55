/*
 * Lists the document's holiday rules from the highest index down, marks the one that decides the
 * chosen day, and lets the user remove one rule or reset them all. Each row keeps its rule's index
 * under kIndexRole. Remove, the Delete key and Reset act on the document through that index, then
 * call Fill, which rebuilds the list from the document. Fill keeps the selection on the same row
 * number, clamped to the new count. UpdateButtons keeps Remove disabled for the base rule at index
 * 0.
 */
#include "frame/HolidayRulesDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "calendar/RuleList.h"
#include "document/CalendarDocument.h"
#include "frame/MessageBox.h"
#include "view/YearView.h"

namespace {

// The rule index is stored in the mark column's data, under kIndexRole.
enum Column { kMarkColumn, kScopeColumn, kHolidaysColumn };
constexpr int kIndexRole = Qt::UserRole;
// The mark on the rule that decides the chosen day.
const QString kMark = QStringLiteral("\u25B6");

}  // namespace

HolidayRulesDialog::HolidayRulesDialog(CalendarDocument& document, std::optional<tembrik::Date> day, QWidget* parent)
    : QDialog(parent), m_document(document), m_day(day), m_dayLabel(new QLabel(this)), m_list(new QTreeWidget(this)),
      m_remove(new QPushButton(QStringLiteral("&Remove"), this))
{
    setObjectName(QStringLiteral("holidayRulesDialog"));
    m_dayLabel->setObjectName(QStringLiteral("dayLabel"));
    m_list->setObjectName(QStringLiteral("ruleList"));
    m_remove->setObjectName(QStringLiteral("removeButton"));
    setWindowTitle(QStringLiteral("Holiday Rules"));
    m_list->setColumnCount(3);
    m_list->setHeaderLabels({QString(), QStringLiteral("Applies to"), QStringLiteral("Holidays")});
    m_list->setRootIsDecorated(false);
    m_list->setAllColumnsShowFocus(true);
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_list->setMinimumWidth(420);
    auto* reset = new QPushButton(QStringLiteral("R&eset..."), this);
    reset->setObjectName(QStringLiteral("resetButton"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("closeButton"));
    buttons->addButton(m_remove, QDialogButtonBox::ActionRole);
    buttons->addButton(reset, QDialogButtonBox::ResetRole);
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(QStringLiteral("Newest first: where rules overlap, the newest decides alone."), this);
    intro->setObjectName(QStringLiteral("introLabel"));
    layout->addWidget(intro);
    layout->addWidget(m_list);
    layout->addWidget(m_dayLabel);
    layout->addWidget(buttons);

    // Only Close ends the dialog; Remove and Reset act only through their own clicked connections.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_remove, &QPushButton::clicked, this, [this] { RemoveSelected(); });
    connect(reset, &QPushButton::clicked, this, [this] { Reset(); });
    // Remove is enabled or disabled again each time the current row changes.
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this] { UpdateButtons(); });
    // The filter turns Delete in the list into RemoveSelected (see eventFilter).
    m_list->installEventFilter(this);
    Fill();
    m_list->setFocus();
}

HolidayRulesDialog::~HolidayRulesDialog() = default;

bool HolidayRulesDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Only Delete presses in the list are taken. Returning true consumes the event, so the list
    // never handles it as well.
    if (watched == m_list && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Delete)) {
        RemoveSelected();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void HolidayRulesDialog::Fill()
{
    const tembrik::RuleTable& table = m_document.GetRuleTable();
    // With no chosen day this is -1, which no row's index equals, so no row is marked.
    const std::int32_t deciding = m_day ? tembrik::DecidingRuleIndex(table, *m_day) : -1;
    // The current row is read before clear, which drops it.
    const int current = m_list->currentIndex().row();
    m_list->clear();
    // Rows run from the last used slot down to the base rule at 0, and the start is capped at
    // kLastRuleSlot. A negative lastRuleIndex gives no rows.
    for (std::int32_t i = std::min(table.lastRuleIndex, tembrik::kLastRuleSlot); i >= 0; --i) {
        const tembrik::HolidayRule& rule = table.rules[static_cast<std::size_t>(i)];
        auto* item = new QTreeWidgetItem(m_list);
        item->setData(kMarkColumn, kIndexRole, i);
        item->setText(kMarkColumn, i == deciding ? kMark : QString());
        item->setText(kScopeColumn, QString::fromUtf8(tembrik::DescribeRuleScope(rule, m_document.GetDateOrder(),
                                                                                 m_document.GetSeparator())));
        item->setText(kHolidaysColumn, QString::fromLatin1(tembrik::HolidayWeekdayNames(rule, ", ")));
        if (i == 0)
            item->setToolTip(kScopeColumn, QStringLiteral("The base rule, for every date no other rule holds"));
    }
    if (m_day) {
        const QString words = DateWords(*m_day, QLatin1StringView(" "));
        // With a deciding rule, the label points at the mark; otherwise it says no rule holds the
        // day.
        m_dayLabel->setText(deciding >= 0 ? kMark + QStringLiteral(" decides ") + words
                                          : QStringLiteral("No rule holds ") + words);
    }
    m_dayLabel->setVisible(m_day.has_value());
    if (m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(std::clamp(current, 0, m_list->topLevelItemCount() - 1)));
    UpdateButtons();
}

void HolidayRulesDialog::UpdateButtons()
{
    const QTreeWidgetItem* item = m_list->currentItem();
    // Index 0 is the base rule, which is never removable; with no current row, Remove is disabled
    // too.
    m_remove->setEnabled(item && item->data(kMarkColumn, kIndexRole).toInt() > 0);
}

bool HolidayRulesDialog::RemoveSelected()
{
    const QTreeWidgetItem* item = m_list->currentItem();
    // A false answer from RemoveRule leaves the list as it is.
    if (!item || !m_document.RemoveRule(item->data(kMarkColumn, kIndexRole).toInt()))
        return false;
    Fill();
    return true;
}

bool HolidayRulesDialog::Reset()
{
    // Only an explicit Yes resets the rules; No, or closing the message, returns false.
    if (ShowMessage(parentWidget(),
                    QStringLiteral("Remove every holiday rule and start again with Sundays as the only holidays?"),
                    QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return false;
    m_document.ResetRules();
    Fill();
    return true;
}
