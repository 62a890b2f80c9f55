// The date bar on the left of the main window: the First Date and Second Date
// fields, which picked days fill in turn, "Calculate Period", and below it the
// period and the holidays and working days it spans. Laid out in dialog units
// of its font; the period and its counts can be selected and copied.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class DateBar : public QWidget {
    Q_OBJECT
public:
    enum Field { FirstDate, SecondDate };

    explicit DateBar(QWidget* parent = nullptr);

    QString dateText(Field field) const;
    void setDateText(Field field, const QString& text);
    // Shows the period and, on a second line below it, its counts; each label
    // grows as far as the bar reaches so that its text is not cut off.
    void showPeriod(const QString& days, const QString& counts);

signals:
    // "Calculate Period" was pressed.
    void calculateRequested();

private:
    QLineEdit* m_firstDate;
    QLineEdit* m_secondDate;
    QLabel* m_days = nullptr;
    QLabel* m_counts = nullptr;
};
