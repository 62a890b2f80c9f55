// Tools > Plan Leave: where to take a number of leave days so that the days
// off in a row come out longest. The span is the shown year or two dates;
// days typed into the list (one a line) stay working. Plan shows the breaks
// of the best plan and marks its leave days on the year view while the dialog
// is open; Apply makes them holidays, a rule for each break, in one step that
// can be undone, and closes the dialog.
#pragma once

#include <QDialog>
#include <QPointer>
#include <optional>
#include <vector>

#include "calendar/LeavePlanner.h"

class CalendarDocument;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTreeWidget;
class YearView;

class PlanLeaveDialog : public QDialog {
public:
    // `view` (or none) shows the planned leave days.
    PlanLeaveDialog(CalendarDocument& document, YearView* view, QWidget* parent = nullptr);
    ~PlanLeaveDialog() override;

    // Plans the leave as the fields ask and shows the plan; a request that
    // cannot be planned is explained instead. Answers whether a plan shows.
    bool Plan();
    // Makes the shown plan's leave days holidays and closes the dialog;
    // answers whether it did. A rule table without room for them is explained.
    bool Apply();
    // The breaks of the plan shown; none while no plan shows.
    const std::vector<tembrik::LeaveBreak>& Breaks() const { return m_breaks; }

    // Closing takes the marks off the view.
    void done(int result) override;

private:
    // The request the fields make; none, after a message, when they make none.
    std::optional<tembrik::LeaveRequest> ReadRequest();
    std::optional<tembrik::Date> ReadDate(const QString& text, QWidget* field);
    // A date as the calendar writes it in its date fields.
    QString DateText(const tembrik::Date& date) const;
    // The plan is gone: the fields changed since it was made, or it failed.
    void DropPlan();
    void ShowPlan(const tembrik::LeavePlan& plan);
    void Tell(const QString& text);

    CalendarDocument& m_document;
    QPointer<YearView> m_view;
    QSpinBox* m_leaveDays;
    QRadioButton* m_shownYear;
    QRadioButton* m_between;
    QLineEdit* m_from;
    QLineEdit* m_to;
    QPlainTextEdit* m_keepWorking;
    QLabel* m_summary;
    QTreeWidget* m_breakList;
    QPushButton* m_apply;
    std::vector<tembrik::LeaveBreak> m_breaks;
};
