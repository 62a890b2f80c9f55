// The period's days, holidays and working days month by month: one row for
// each month the period reaches, its first and last month cut to the period.
#pragma once

#include <QDialog>
#include <QString>
#include <vector>

#include "calendar/WorkingDays.h"

class QTableView;

class MonthCountsDialog : public QDialog {
public:
    // `period` says in words which days were counted.
    MonthCountsDialog(std::vector<tembrik::MonthCounts> months, const QString& period, QWidget* parent = nullptr);
    ~MonthCountsDialog() override;

    QTableView* Table() const { return m_table; }

private:
    QTableView* m_table;
};
