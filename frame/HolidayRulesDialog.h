// The Holiday Rules dialog: the calendar's rules, newest first, each with where
// it applies and its holiday weekdays, and a mark on the rule that decides the
// chosen day. Remove (or Delete) takes out the selected rule, never the base
// rule; Reset goes back to the base rule alone after a question. Each change
// goes to the document at once, where it can be undone: Ctrl+Z and Ctrl+Y
// (or Ctrl+Shift+Z) undo and redo it in the dialog too.
#pragma once

#include <QDialog>
#include <optional>

#include "calendar/Calendar.h"

class CalendarDocument;
class QLabel;
class QPushButton;
class QTreeWidget;

class HolidayRulesDialog : public QDialog {
public:
    // `day` is the day whose deciding rule is marked, if any.
    HolidayRulesDialog(CalendarDocument& document, std::optional<tembrik::Date> day, QWidget* parent = nullptr);
    ~HolidayRulesDialog() override;

    QTreeWidget* RuleList() const { return m_list; }
    // Removes the selected rule; answers whether one was removed.
    bool RemoveSelected();
    // Asks, then goes back to the base rule alone; answers whether it did.
    bool Reset();
    // Shows the document's rules again.
    void Fill();

protected:
    // Delete in the list removes the selected rule.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateButtons();

    CalendarDocument& m_document;
    std::optional<tembrik::Date> m_day;
    QLabel* m_dayLabel;
    QTreeWidget* m_list;
    QPushButton* m_remove;
};
