// The main window: status bar with the date pane, toolbar with the year field,
// which shows the document's year and chooses it, and the date bar on the
// left with the period calculation ("Calculate Period" counts the days between
// the two dates of the date bar).
#pragma once

#include <QTimer>
#include <QToolBar>
#include <cstdint>
#include <optional>
#include <vector>

#include "calendar/Calendar.h"
#include "frame/DateBar.h"
#include "framework/FrameWindow.h"
#include "framework/StatusBar.h"

class CalendarDocument;
class YearField;

class MainWindow : public FrameWindow {
    Q_OBJECT
public:
    // Builds the frame with its three bars. Handles
    // IDC_CALC_PERIOD, ID_OPTIONS_HOLIDAYS and ID_OPTIONS_HOLIDAY_RULES besides
    // the framework's commands.
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The largest size the user may give the window (its menu, bars and view,
    // without the window manager's frame); 700 x 550 until start-up sets it.
    // Where the platform cannot bound a maximized window (Wayland) it is only
    // the size the window opens at and returns to.
    void SetMaxTrackSize(std::int32_t width, std::int32_t height);
    QSize GetMaxTrackSize() const;

    // Also shows what a year view reports: the date under the pointer in the
    // status bar, picked days in the date bar.
    void SetActiveView(View* view) override;
    // The calendar the window works (or none): its commands come after the
    // view's, the year field shows its year whenever it changes, the caption
    // marks its unsaved changes, and its changes update the command states.
    void SetDocument(CalendarDocument* document);

    // ID_OPTIONS_HOLIDAYS: the Holidays dialog, opened with its preset choice
    // and the period texts last confirmed; a confirmed choice goes to the
    // calendar, and a refused one is explained.
    void OnOptionsHolidays();
    // ID_OPTIONS_HOLIDAY_RULES: the Holiday Rules dialog, marking the rule that
    // decides the outlined day, or else the day last picked.
    void OnOptionsHolidayRules();
    // Makes the date a holiday or a working day with its single-day rule; a
    // full rule table is explained.
    void SetSingleDay(const tembrik::Date& date, bool holiday);
    // The menu of a day: "Holiday" and "Working day".
    void ShowDayMenu(const tembrik::Date& date, const QPoint& globalPosition);

    YearField* m_yearField = nullptr;  // child of the toolbar
    DateBar* m_dateBar = nullptr;      // child of its dock
    std::int32_t m_maxTrackWidth = 700;
    std::int32_t m_maxTrackHeight = 550;
    StatusBar m_statusBar;
    QToolBar m_toolBar;

private:
    void OnCreate();
    // Makes the size limit the window's maximum size where the platform allows.
    void ApplyMaxTrackSize();
    // The status bar's date pane shows `text`.
    void ShowDatePaneText(const QString& text);
    // Writes a picked day into the date field whose turn it is.
    void ShowPickedDay(const std::optional<tembrik::Date>& day);
    void CreateStatusBar();
    // Width of the date pane: enough for every date it shows.
    int DatePaneWidth() const;
    void CreateToolBar();
    QWidget* CreateYearField(int width);
    // The year field shows the active document's year.
    void ShowDocumentYear();

    CalendarDocument* GetTembrikDoc() const;
    // ID_EDIT_UNDO and ID_EDIT_REDO: in a text field with the focus on its
    // text, elsewhere on the calendar.
    void UndoOrRedo(bool undo);
    // The rule table is full: says what was not done and how to make room.
    void ExplainFullTable(const QString& notDone);
    // The date bar on the left, which cannot be moved, floated or closed.
    void CreateDateBar();
    // "Calculate Period": writes the number of days between the two dates into
    // the date bar, and below it the holidays and working days they span.
    void CalculatePeriod();
    // The day number of the day picked into a date-bar field, or else of the
    // date its text reads as; false (after telling the user) when the field
    // holds no valid date.
    bool ReadDateField(const CalendarDocument& document, DateBar::Field field, std::int32_t& dayNumber);

    // The keyboard offers no news of its locks: the status bar asks every 100 ms.
    QTimer m_keyLockTimer;
    QMetaObject::Connection m_viewPane;  // the active view's reports to the bars
    QMetaObject::Connection m_viewPick;
    QMetaObject::Connection m_viewDayMenu;
    CalendarDocument* m_document = nullptr;
    std::vector<QMetaObject::Connection> m_documentReports;
    // Which date field the next picked day goes to: First Date, then Second Date.
    bool m_firstDateNext = true;
    // The period texts of the last confirmed Holidays dialog.
    QString m_holidaysFrom;
    QString m_holidaysTo;
};
