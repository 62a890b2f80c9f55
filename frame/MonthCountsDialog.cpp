/*
 * Shows a period's per-month counts as a read-only table under a label that names the period. The
 * caller hands over the month list already counted, and the dialog only displays it. A private
 * table model answers every cell straight from that list. The model is parented to the table and
 * is deleted with it. The dialog has only a Close button, which rejects it.
 */
#include "frame/MonthCountsDialog.h"

#include <QAbstractTableModel>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <array>
#include <utility>

namespace {

// The months of a period as a table: the month, its days in the period, and
// their holidays and working days. A period may span thousands of years, so
// the rows are made only as they show.
class MonthCountsModel : public QAbstractTableModel {
public:
    // Column indices of the table; kColumns is their count and sizes the header array.
    enum Column { kMonth, kDays, kHolidays, kWorkingDays, kColumns };

    MonthCountsModel(std::vector<tembrik::MonthCounts> months, QObject* parent)
        : QAbstractTableModel(parent), m_months(std::move(months))
    {
    }

    int rowCount(const QModelIndex& parent) const override
    {
        // A flat table: only the invisible root has children, one row for each entry of the list.
        return parent.isValid() ? 0 : static_cast<int>(m_months.size());
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : kColumns; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        // Every column but the month's is right-aligned so the digits line up.
        if (role == Qt::TextAlignmentRole && index.column() != kMonth)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        if (role != Qt::DisplayRole)
            return {};
        const tembrik::MonthCounts& month = m_months[static_cast<std::size_t>(index.row())];
        switch (index.column()) {
        case kMonth:
            // Months are numbered from 1, so month 1 reads the first name of tembrik::kMonthNames.
            return QStringLiteral("%1 %2")
                .arg(QLatin1String(tembrik::kMonthNames[static_cast<std::size_t>(month.first.month - 1)]))
                .arg(month.first.year);
        case kDays:
            // The first and last month may be cut to the period, so the days are counted from the
            // entry's own bounds: a month cut from the 10th to the 31st gives 31 - 10 + 1 = 22.
            return month.last.day - month.first.day + 1;
        case kHolidays:
            return static_cast<qlonglong>(month.counts.holidays);
        default:
            return static_cast<qlonglong>(month.counts.workingDays);
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        static const std::array<QString, kColumns> heads = {QStringLiteral("Month"), QStringLiteral("Days"),
                                                            QStringLiteral("Holidays"), QStringLiteral("Working days")};
        // Only the column titles are answered here; row headers and other roles fall back to the
        // base model.
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kColumns)
            return QAbstractTableModel::headerData(section, orientation, role);
        return heads[static_cast<std::size_t>(section)];
    }

private:
    std::vector<tembrik::MonthCounts> m_months;
};

}  // namespace

MonthCountsDialog::MonthCountsDialog(std::vector<tembrik::MonthCounts> months, const QString& period, QWidget* parent)
    : QDialog(parent), m_table(new QTableView(this))
{
    setObjectName(QStringLiteral("monthCountsDialog"));
    setWindowTitle(QStringLiteral("By Month"));
    auto* intro = new QLabel(period, this);
    intro->setObjectName(QStringLiteral("periodLabel"));
    m_table->setObjectName(QStringLiteral("monthTable"));
    m_table->setModel(new MonthCountsModel(std::move(months), m_table));
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Columns take the width of their contents, and the last stretches over whatever width the
    // table has left.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setMinimumWidth(360);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("closeButton"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(m_table);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The table takes the focus so the keyboard scrolls the months at once.
    m_table->setFocus();
}

MonthCountsDialog::~MonthCountsDialog() = default;
