// The main window: its commands, the status bar with the date pane, the
// toolbar with the year field, which shows the document's year and chooses it,
// the date bar on the left with the period calculation ("Calculate Period"
// counts the days between the two dates of the date bar), and the year view in
// the middle.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QToolBar>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "calendar/Calendar.h"
#include "frame/DateBar.h"
#include "frame/MainActions.h"
#include "frame/StatusBar.h"

class CalendarDocument;
class QLineEdit;
class QMenu;
class YearField;
class YearView;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window with its commands and its three bars. The commands of
    // the window, the view and the document are connected here: Undo, Redo,
    // the bars, the date orders, Holidays and Holiday Rules.
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    const MainActions& Actions() const { return m_actions; }

    // Puts the view in the middle of the window, inside a sunken edge that
    // parts it from the bars around it. The view fills the edge, but never
    // shrinks below its minimum size hint: where the edge is smaller, scroll
    // bars reach the rest.
    void SetViewWindow(YearView* view);
    // Lays out the bars and the view now rather than at the next pass of the
    // event loop, so that their sizes can be read.
    void RecalcLayout();
    YearView* GetActiveView() const { return m_activeView; }
    // Makes `view` (or none) the view the window shows: the date under the
    // pointer shows in the status bar, picked days in the date bar.
    void SetActiveView(YearView* view);
    // The calendar the window works (or none): the year field shows its year
    // whenever it changes, the caption marks its unsaved changes, the date
    // order's mark sits on its order, and the document's commands are enabled
    // only while there is one.
    void SetDocument(CalendarDocument* document);
    CalendarDocument* GetTembrikDoc() const;
    // The caption becomes "<title> - <application title>", with the toolkit's
    // unsaved-changes mark (setWindowModified) after the document's title.
    void SetDocumentTitle(const QString& title);

    // The recent-file list goes into `menu` before `before`.
    void SetRecentFileMenu(QMenu* menu, QAction* before);
    // The entries of the recent-file list, "&1 name" to "&4 name" for the
    // files' names as shown, one action each; while the list is empty, the
    // disabled placeholder "Recent File".
    void ShowRecentFiles(const QStringList& names);
    // The status bar shows which keyboard locks are on.
    void UpdateKeyLocks();
    // Undo and Redo name the calendar's step they would take, or act on the
    // text field with the focus; Cut, Copy and Paste are enabled as that
    // field's text and selection allow.
    void UpdateEditCommands();

    // The bars cannot be hidden by a right click: no bar menu.
    QMenu* createPopupMenu() override;

    // The largest size the user may give the window (its menu, bars and view,
    // without the window manager's frame); 700 x 550 until start-up sets it.
    // Where the platform cannot bound a maximized window (Wayland) it is only
    // the size the window opens at and returns to.
    void SetMaxTrackSize(std::int32_t width, std::int32_t height);
    QSize GetMaxTrackSize() const;

    // Options > Holidays: the Holidays dialog, opened on the choice the rules
    // hold for the shown year, with the period texts last confirmed unless a
    // period rule decides the year; a changed choice goes to the calendar, and
    // a refused one is explained.
    void OnOptionsHolidays();
    // Options > Holiday Rules: the Holiday Rules dialog, marking the rule that
    // decides the day the keys outlined, or else the day last picked.
    void OnOptionsHolidayRules();
    // Tools > Plan Leave: the Plan Leave dialog, its planned leave marked on
    // the active view while it is open.
    void OnToolsPlanLeave();
    // Makes the date a holiday or a working day with its single-day rule; a
    // full rule table is explained.
    void SetSingleDay(const tembrik::Date& date, bool holiday);
    // The menu of a day: "Holiday" and "Working day".
    void ShowDayMenu(const tembrik::Date& date, const QPoint& globalPosition);

signals:
    // The entry `index` of the recent-file list was chosen.
    void recentFileChosen(int index);
    // One file of this computer was dropped on the window: its name's bytes.
    void fileDropped(const QByteArray& path);

public:
    YearField* m_yearField = nullptr;  // child of the toolbar
    DateBar* m_dateBar = nullptr;      // child of its dock
    std::int32_t m_maxTrackWidth = 700;
    std::int32_t m_maxTrackHeight = 550;
    StatusBar* m_statusBar = nullptr;
    QToolBar m_toolBar;

protected:
    void showEvent(QShowEvent* event) override;
    // A file dragged from a file manager is taken when it is one file of
    // this computer; dropped, it is opened as Open opens it.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Connects the commands the window, its view and its document carry out.
    void ConnectCommands();
    void ShowDateOrder(std::int32_t order);
    // The date-order actions with the order each chooses.
    std::array<std::pair<QAction*, std::int32_t>, 3> DateOrderActions() const;
    // Makes the size limit the window's maximum size where the platform allows.
    void ApplyMaxTrackSize();
    // The status bar's date pane shows `text`.
    void ShowDatePaneText(const QString& text);
    // The status bar names the holiday of the outlined day, if it has one.
    void ShowOutlinedHoliday();
    // Writes a picked day into the date field whose turn it is.
    void ShowPickedDay(const std::optional<tembrik::Date>& day);
    void CreateStatusBar();
    // Width of the date pane: enough for every date it shows.
    int DatePaneWidth() const;
    void CreateToolBar();
    QWidget* CreateYearField(int width);
    // The year field shows the active document's year.
    void ShowDocumentYear();
    // Undo and Redo: in a text field with the focus, on its text; elsewhere
    // on the calendar.
    void UndoOrRedo(bool undo);
    // Cut, Copy and Paste act on the text field with the focus.
    void ConnectClipboardCommands();
    // The focus moved to `now`: a text field of this window is the one the
    // edit commands act on; a menu or a dialog opened over it leaves that so.
    void FollowFocus(QWidget* now);
    // The rule table is full: says what was not done and how to make room.
    void ExplainFullTable(const QString& notDone);
    // The date bar on the left, which cannot be moved, floated or closed.
    void CreateDateBar();
    // The document's date order or separator changed: the kept period texts
    // of the Holidays dialog are written in the new ones.
    void RewriteHolidayPeriod();
    // New: nothing of the old calendar stays in the window.
    void ForgetCalendar();
    // "By Month...": the days, holidays and working days of each month of the
    // period the date bar counts.
    void ShowCountsByMonth();
    // "Add": the date the date bar's number of working days comes to from its
    // first date, shown in the date bar and outlined in the view.
    void AddWorkingDays();

    MainActions m_actions;
    // The entries of the recent-file list and where they go.
    std::vector<QAction*> m_recentFiles;
    QPointer<QMenu> m_recentFileMenu;
    QPointer<QAction> m_recentFilesBefore;
    YearView* m_activeView = nullptr;
    // The window's text field with the focus, if any, and the report of the
    // focus that tells.
    QPointer<QLineEdit> m_textField;
    QMetaObject::Connection m_focusReport;
    // The keyboard offers no news of its locks: the status bar asks every 100 ms.
    QTimer m_keyLockTimer;
    // The active view's reports to the window.
    std::vector<QMetaObject::Connection> m_viewReports;
    CalendarDocument* m_document = nullptr;
    std::vector<QMetaObject::Connection> m_documentReports;
    // Which date field the next picked day goes to: First Date, then Second Date.
    bool m_firstDateNext = true;
    // The period texts of the last confirmed Holidays dialog, and the order
    // and separator they are written in.
    QString m_holidaysFrom;
    QString m_holidaysTo;
    tembrik::DateTextFormat m_holidaysFormat;
};
