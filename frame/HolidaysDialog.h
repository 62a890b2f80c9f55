// The Holidays dialog: which weekdays are holidays, and for which dates: the
// shown year, all years, or a period between the From and To dates, which only
// "Apply to a period" enables. It opens on the choice the rules hold for the
// shown year; where all years would not show because a newer rule decides the
// whole year, it says so and offers to remove that rule. Laid out in dialog
// units of its font, at the top left of the owner's client area.
#pragma once

#include <QDialog>
#include <QString>
#include <array>

#include "calendar/HolidayChoice.h"

class CalendarDocument;
class QAbstractButton;
class QLabel;
class QLineEdit;
class QPushButton;

class HolidaysDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxDateChars = 10;

    // Opens on what the rules of `document` hold for its shown year; the
    // period fields show that rule's dates when a period rule decides the
    // year, else `from` and `to`, the texts of the last confirmed choice.
    HolidaysDialog(CalendarDocument& document, const QString& from, const QString& to, QWidget* owner);

    // The choice shown; the period as typed.
    tembrik::HolidayChoice choice() const;
    QString fromText() const;
    QString toText() const;
    // Whether the choice shown differs from what the rules hold for the shown
    // year: OK on an unchanged choice changes nothing.
    bool IsChanged() const;

    // OK and Enter: for a period, each field must hold a date, From no later
    // than To, and no more than ten characters (typing stops at ten, a longer
    // text can only come from the program). A field that does not is named
    // in a message, and the dialog stays open as it was, with that field's
    // text selected.
    void accept() override;

private:
    void enablePeriod(bool enable);
    // The note and the Remove button show while all years is chosen and a
    // newer rule decides the whole shown year.
    void ShowHiddenChoice();
    // Removes the newer rule that decides the whole shown year.
    void RemoveYearRule();
    // The field's text selected, after `message` was shown.
    void RefuseField(QLineEdit* field, const QString& message);

    CalendarDocument& m_document;
    std::array<QAbstractButton*, tembrik::kWeekdays> m_weekdays{};  // Sunday first
    std::array<QAbstractButton*, 3> m_scopes{};  // the shown year, all years, a period
    QLineEdit* m_from = nullptr;
    QLineEdit* m_to = nullptr;
    QLabel* m_hiddenNote = nullptr;
    QPushButton* m_removeYearRule = nullptr;
};
