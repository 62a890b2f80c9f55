// The Holidays dialog: which weekdays are holidays (Sunday alone at first),
// and for which dates: the shown year (at first), all years, or a period
// between the From and To dates, which only "Apply to a period" enables. Laid
// out in dialog units of its font, at the top left of the owner's client area.
#pragma once

#include <QDialog>
#include <QString>
#include <array>

#include "calendar/HolidayChoice.h"

class QAbstractButton;
class QLineEdit;

class HolidaysDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxDateChars = 10;

    // The period fields show `from` and `to`, the texts of the last
    // confirmed choice.
    HolidaysDialog(const QString& from, const QString& to, QWidget* owner);

    // The choice shown; the period as typed.
    tembrik::HolidayChoice choice() const;
    QString fromText() const;
    QString toText() const;

    // OK and Enter: a period text longer than ten characters (set by the
    // program; typing stops at ten) is refused with a message, and the dialog
    // stays open with that text selected.
    void accept() override;

private:
    void enablePeriod(bool enable);

    std::array<QAbstractButton*, tembrik::kWeekdays> m_weekdays{};  // Sunday first
    std::array<QAbstractButton*, 3> m_scopes{};  // the shown year, all years, a period
    QLineEdit* m_from = nullptr;
    QLineEdit* m_to = nullptr;
};
