// The scenarios the snapshot driver plays in the window program it is loaded
// into (LD_PRELOAD): TEMBRIK_SNAPSHOT_SCENARIO names one, TEMBRIK_SNAPSHOT_OUT
// the folder for what it writes, TEMBRIK_SNAPSHOT_YEARS the years it shows.
// Each scenario sees the program only as a user does, through the widgets,
// actions and dialogs Qt lists, found by their object names.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QStringList>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <map>
#include <unistd.h>

#include "Hands.h"
#include "Record.h"

namespace snapshot {

namespace {

// Places in the year view, in its pixels: the picture is the same for every
// year, so each falls in the same cell of the month boxes.
constexpr QPoint kSundayCell{29, 68};     // January, second row
constexpr QPoint kWednesdayCell{83, 81};  // January, third row
constexpr QPoint kFirstPeriodDay{47, 68};
constexpr QPoint kSecondPeriodDay{520, 326};  // December
constexpr QPoint kTuesdayCell{65, 68};  // January, second row: 6 January 2026

// The longest a scenario may take before the program is ended.
constexpr unsigned kScenarioSeconds = 240;

QWidget& View()
{
    return Named(MainWindow(), QStringLiteral("yearView"));
}

void Trigger(const QString& action)
{
    NamedAction(action).trigger();
    Settle();
}

// The year typed into the year field and taken with Enter.
void ShowYear(int year)
{
    auto& field = Named<QLineEdit>(MainWindow(), QStringLiteral("yearEdit"));
    Click(field);
    Key(field, Qt::Key_A, Qt::ControlModifier);
    Type(field, QString::number(year));
    Key(field, Qt::Key_Return);
}

QList<int> Years()
{
    QList<int> years;
    for (const QString& year : qEnvironmentVariable("TEMBRIK_SNAPSHOT_YEARS").split(QLatin1Char(' '), Qt::SkipEmptyParts))
        years << year.toInt();
    return years;
}

// A picture and a dump of a dialog or message box, which then gets `button`.
std::function<void(QWidget&)> Record(const QString& name, QMessageBox::StandardButton button)
{
    return [=](QWidget& box) {
        Grab(box, name);
        DumpWidgets(box, name);
        Answer(box, button);
    };
}

QString Relative(const QString& path)
{
    return QDir::current().relativeFilePath(path);
}

// What a file dialog asks, then `name` chosen in it (relative to the current
// folder); an empty name cancels it.
std::function<void(QWidget&)> ChooseFile(const QString& record, const QString& name)
{
    return [=](QWidget& widget) {
        auto* dialog = qobject_cast<QFileDialog*>(&widget);
        if (!dialog)
            Fail(record + QStringLiteral(": no file dialog"));
        QByteArray text = "title " + dialog->windowTitle().toUtf8() + '\n';
        text += dialog->acceptMode() == QFileDialog::AcceptOpen ? "open\n" : "save\n";
        text += "filters " + dialog->nameFilters().join(QLatin1String(";;")).toUtf8() + '\n';
        text += "folder " + Relative(dialog->directory().absolutePath()).toUtf8() + '\n';
        for (const QString& selected : dialog->selectedFiles())
            text += "selected " + Relative(selected).toUtf8() + '\n';
        WriteText(record, text);
        if (name.isEmpty()) {
            dialog->reject();
            return;
        }
        // Typed into the name field, as the dialog reads its choice from there.
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!field)
            Fail(record + QStringLiteral(": the file dialog has no name field"));
        field->setText(QDir::current().absoluteFilePath(name));
        static_cast<QDialog*>(dialog)->accept();
    };
}

// Each menu of the menu bar opened with a click on its title, and each submenu
// with the pointer on its item.
void GrabMenus(const QString& name)
{
    QMenuBar& menuBar = *MainWindow().menuBar();
    for (QAction* title : menuBar.actions()) {
        if (!title->menu() || !title->isVisible())
            continue;
        const QString menuName = name + QLatin1Char('-') + title->menu()->objectName();
        WithModal(menuName, [&] { Click(menuBar, menuBar.actionGeometry(title).center()); },
                  [&](QWidget& popup) {
                      Grab(popup, menuName);
                      auto& menu = static_cast<QMenu&>(popup);
                      for (QAction* item : menu.actions()) {
                          if (!item->menu() || !item->isVisible())
                              continue;
                          const QString subName = menuName + QLatin1Char('-') + item->menu()->objectName();
                          WithModal(subName, [&] { MoveTo(menu, menu.actionGeometry(item).center()); },
                                    [&](QWidget& submenu) {
                                        Grab(submenu, subName);
                                        Key(submenu, Qt::Key_Escape);
                                    });
                      }
                      Key(popup, Qt::Key_Escape);
                  });
        // The menu bar keeps the keyboard after Esc; a second Esc gives it back.
        if (menuBar.hasFocus())
            Key(menuBar, Qt::Key_Escape);
    }
}

// The day menu at `cell`, with `item` chosen in it (its text; Esc for none),
// and `then` expected on the message the choice shows, if any.
void DayMenu(QPoint cell, const QString& item, const QString& record = {},
             const std::function<void(QWidget&)>& then = {})
{
    WithModal(QStringLiteral("day menu"), [=] { MouseDown(View(), cell, Qt::RightButton); },
              [=](QWidget& popup) {
                  MouseUp(View(), cell, Qt::RightButton);
                  auto& menu = static_cast<QMenu&>(popup);
                  if (!record.isEmpty()) {
                      Grab(menu, record);
                      DumpMenu(menu, record);
                  }
                  for (QAction* action : menu.actions()) {
                      if (QString(action->text()).remove(QLatin1Char('&')) == item) {
                          if (then)
                              Expect(QStringLiteral("after the day menu"), then);
                          Click(menu, menu.actionGeometry(action).center());
                          return;
                      }
                  }
                  Key(menu, Qt::Key_Escape);
              });
}

// The Holidays dialog, worked by `fill`, then closed with OK; a dialog that
// stays open after OK (it refused what was typed) is recorded as `refused`
// and closed with Cancel.
void Holidays(const QString& what, const std::function<void(QWidget&)>& fill, const QString& refused = {})
{
    WithModal(what, [] { Trigger(QStringLiteral("action_OptionsHolidays")); },
              [=](QWidget& dialog) {
                  fill(dialog);
                  Click(Named(dialog, QStringLiteral("okButton")));
                  if (!dialog.isVisible())
                      return;
                  if (refused.isEmpty())
                      Fail(what + QStringLiteral(": the dialog stayed open"));
                  Grab(dialog, refused);
                  DumpWidgets(dialog, refused);
                  Click(Named(dialog, QStringLiteral("cancelButton")));
              });
}

// The weekday boxes of the Holidays dialog clicked where needed for exactly
// `ticked` to be ticked, whatever the dialog opened with.
void Tick(QWidget& dialog, const QStringList& ticked)
{
    for (const char* weekday : {"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"}) {
        auto& box = Named<QAbstractButton>(dialog, QLatin1String(weekday) + QStringLiteral("CheckBox"));
        if (box.isChecked() != ticked.contains(QLatin1String(weekday)))
            Click(box);
    }
}

void Exit()
{
    Trigger(QStringLiteral("action_AppExit"));
}

void GrabBars(const QString& name)
{
    QMainWindow& main = MainWindow();
    Grab(Named(main, QStringLiteral("toolBar")), name + QStringLiteral("-toolbar"));
    Grab(Named(main, QStringLiteral("dateBar")), name + QStringLiteral("-datebar"));
    Grab(*main.statusBar(), name + QStringLiteral("-statusbar"));
}

// Whether the program has the widget or action called `name`: steps for a
// control that an older build lacks are left out there.
bool Has(const QString& name)
{
    return MainWindow().findChild<QObject*>(name) != nullptr;
}

// ---- The scenarios -------------------------------------------------------------

// The window as it starts with the calendar of the command line, then in each
// year: as it is, with the pointer on a day, with a period counted.
void ShowYears()
{
    QMainWindow& main = MainWindow();
    MoveAway();
    Grab(main, QStringLiteral("start"));
    GrabBars(QStringLiteral("start"));
    DumpMenus(*main.menuBar(), QStringLiteral("menus"));
    DumpKeys(main, QStringLiteral("keys"));
    for (const int year : Years()) {
        const QString name = QString::number(year);
        ShowYear(year);
        MoveAway();
        Grab(main, name);
        MoveTo(View(), kSundayCell);
        Grab(main, name + QStringLiteral("-outline"));
        MoveTo(View(), kWednesdayCell);
        Grab(View(), name + QStringLiteral("-outline-weekday"));
        Click(View(), kFirstPeriodDay);
        Click(View(), kSecondPeriodDay);
        Click(Named(main, QStringLiteral("calculatePeriodButton")));
        MoveAway();
        Grab(main, name + QStringLiteral("-period"));
    }
    Trigger(QStringLiteral("action_ViewToday"));
    Grab(main, QStringLiteral("today-off"));
    DumpWidgets(main, QStringLiteral("widgets"));
    Exit();
}

// The year field: a year typed and left with Tab, one that is no year, the
// arrows.
void WorkYearField()
{
    QMainWindow& main = MainWindow();
    auto& field = Named<QLineEdit>(main, QStringLiteral("yearEdit"));
    Click(field);
    Key(field, Qt::Key_A, Qt::ControlModifier);
    Type(field, QStringLiteral("1999"));
    Grab(main, QStringLiteral("year-typed"));
    Key(field, Qt::Key_Tab);
    Grab(main, QStringLiteral("year-left"));
    Click(field);
    Key(field, Qt::Key_A, Qt::ControlModifier);
    Type(field, QStringLiteral("30x0"));
    Key(field, Qt::Key_Return);
    Grab(main, QStringLiteral("year-not-a-year"));
    Click(Named(main, QStringLiteral("yearUpButton")));
    Grab(main, QStringLiteral("year-up"));
    Click(Named(main, QStringLiteral("yearDownButton")));
    Click(Named(main, QStringLiteral("yearDownButton")));
    Grab(main, QStringLiteral("year-down"));
    ShowYear(2026);
}

// The outline moved with the keys, and the day menu of the outlined day
// opened with the Menu key.
void WorkKeys()
{
    QWidget& view = View();
    Click(view, kWednesdayCell);
    MoveAway();
    const std::pair<const char*, std::pair<Qt::Key, Qt::KeyboardModifiers>> keys[] = {
        {"right", {Qt::Key_Right, Qt::NoModifier}},  {"down", {Qt::Key_Down, Qt::NoModifier}},
        {"page-down", {Qt::Key_PageDown, Qt::NoModifier}}, {"end", {Qt::Key_End, Qt::NoModifier}},
        {"ctrl-end", {Qt::Key_End, Qt::ControlModifier}}, {"home", {Qt::Key_Home, Qt::NoModifier}},
        {"ctrl-home", {Qt::Key_Home, Qt::ControlModifier}}, {"left", {Qt::Key_Left, Qt::NoModifier}},
    };
    for (const auto& [name, key] : keys) {
        Key(view, key.first, key.second);
        Grab(MainWindow(), QStringLiteral("key-") + QLatin1String(name));
    }
    Key(view, Qt::Key_Return);
    Grab(MainWindow(), QStringLiteral("key-return"));
    WithModal(QStringLiteral("day menu by key"), [&] { MenuKey(view); },
              [](QWidget& menu) {
                  Grab(menu, QStringLiteral("key-menu"));
                  Key(menu, Qt::Key_Escape);
              });
}

// The bars hidden and shown again from the View menu.
void ToggleBars()
{
    QMainWindow& main = MainWindow();
    for (const char* bar : {"action_ViewToolbar", "action_ViewStatusBar"}) {
        Trigger(QLatin1String(bar));
        Grab(main, QStringLiteral("hidden-") + QLatin1String(bar));
        DumpMenus(*main.menuBar(), QStringLiteral("menus-hidden-") + QLatin1String(bar));
        Trigger(QLatin1String(bar));
    }
    Grab(main, QStringLiteral("bars-back"));
}

// The date bar's working-day sum and the months of a counted period, then
// Plan Leave with its proposal marked on the view; closed without a change.
void WorkLeaveTools()
{
    QMainWindow& main = MainWindow();
    if (!Has(QStringLiteral("addWorkingDaysButton")))
        return;
    Click(View(), kFirstPeriodDay);
    Click(View(), kSecondPeriodDay);
    Click(Named(main, QStringLiteral("calculatePeriodButton")));
    WithModal(QStringLiteral("By Month"), [&] { Click(Named(main, QStringLiteral("byMonthButton"))); },
              [](QWidget& dialog) {
                  Grab(dialog, QStringLiteral("by-month"));
                  DumpWidgets(dialog, QStringLiteral("by-month"));
                  Click(Named(dialog, QStringLiteral("closeButton")));
              });
    QWidget& days = Named(main, QStringLiteral("workingDaysSpinBox"));
    Click(days);
    Key(days, Qt::Key_A, Qt::ControlModifier);
    Type(days, QStringLiteral("10"));
    Click(Named(main, QStringLiteral("addWorkingDaysButton")));
    MoveAway();
    Grab(main, QStringLiteral("working-days-sum"));
    Click(Named(main, QStringLiteral("useAsSecondDateButton")));
    Grab(Named(main, QStringLiteral("dateBar")), QStringLiteral("working-days-second-date"));
    WithModal(QStringLiteral("Plan Leave"), [] { Trigger(QStringLiteral("action_ToolsPlanLeave")); },
              [](QWidget& dialog) {
                  Grab(dialog, QStringLiteral("plan-leave"));
                  DumpWidgets(dialog, QStringLiteral("plan-leave"));
                  Click(Named(dialog, QStringLiteral("planButton")));
                  Grab(dialog, QStringLiteral("plan-leave-planned"));
                  DumpWidgets(dialog, QStringLiteral("plan-leave-planned"));
                  Grab(MainWindow(), QStringLiteral("plan-leave-marks"));
                  Click(Named(dialog, QStringLiteral("closeButton")));
              });
    Grab(main, QStringLiteral("plan-leave-closed"));
}

// Every dialog and message box of a new calendar, each closed without a
// change; the year field, the keys and the bars.
void ShowDialogs()
{
    QMainWindow& main = MainWindow();
    GrabMenus(QStringLiteral("menu"));
    WithModal(QStringLiteral("Holidays"), [] { Trigger(QStringLiteral("action_OptionsHolidays")); },
              [](QWidget& dialog) {
                  Grab(dialog, QStringLiteral("holidays"));
                  DumpWidgets(dialog, QStringLiteral("holidays"));
                  for (const char* scope : {"allYearsRadioButton", "periodRadioButton", "currentYearRadioButton"}) {
                      Click(Named(dialog, QLatin1String(scope)));
                      Grab(dialog, QStringLiteral("holidays-") + QLatin1String(scope));
                  }
                  Click(Named(dialog, QStringLiteral("periodRadioButton")));
                  DumpWidgets(dialog, QStringLiteral("holidays-period"));
                  Click(Named(dialog, QStringLiteral("cancelButton")));
              });
    WithModal(QStringLiteral("About"), [] { Trigger(QStringLiteral("action_AppAbout")); },
              [](QWidget& dialog) {
                  Grab(dialog, QStringLiteral("about"));
                  DumpWidgets(dialog, QStringLiteral("about"));
                  Click(Named(dialog, QStringLiteral("okButton")));
              });
    MoveTo(View(), kSundayCell);
    WithModal(QStringLiteral("Holiday Rules"), [] { Trigger(QStringLiteral("action_OptionsHolidayRules")); },
              [](QWidget& dialog) {
                  Grab(dialog, QStringLiteral("rules"));
                  DumpWidgets(dialog, QStringLiteral("rules"));
                  WithModal(QStringLiteral("Reset"), [&] { Click(Named(dialog, QStringLiteral("resetButton"))); },
                            Record(QStringLiteral("rules-reset-question"), QMessageBox::No));
                  Click(Named(dialog, QStringLiteral("closeButton")));
              });
    DayMenu(kSundayCell, QString(), QStringLiteral("day-menu"));
    // No dates in the date bar yet.
    WithModal(QStringLiteral("Calculate Period"), [&] { Click(Named(main, QStringLiteral("calculatePeriodButton"))); },
              Record(QStringLiteral("error-date"), QMessageBox::Ok));
    Grab(main, QStringLiteral("after-error-date"));
    Holidays(QStringLiteral("Holidays with a bad period"), [](QWidget& dialog) {
        Click(Named(dialog, QStringLiteral("periodRadioButton")));
        Type(Named(dialog, QStringLiteral("fromEdit")), QStringLiteral("2.30.2026"));
        Type(Named(dialog, QStringLiteral("toEdit")), QStringLiteral("3.1.2026"));
        Expect(QStringLiteral("bad period"), Record(QStringLiteral("holidays-error-date"), QMessageBox::Ok));
    }, QStringLiteral("holidays-refused"));
    WithModal(QStringLiteral("Save As"), [] { Trigger(QStringLiteral("action_FileSaveAs")); },
              ChooseFile(QStringLiteral("save-as-dialog"), QString()));
    WithModal(QStringLiteral("Open"), [] { Trigger(QStringLiteral("action_FileOpen")); },
              ChooseFile(QStringLiteral("open-dialog"), QString()));
    WorkYearField();
    WorkKeys();
    ToggleBars();
    WorkLeaveTools();
    Exit();
}

// Rules added and removed, undone and redone, the date order changed, saved,
// another file opened, a change left unsaved: then the program ends without
// a word, as in a crash, and leaves its copy of the unsaved change.
void EditAndCrash()
{
    QMainWindow& main = MainWindow();
    Holidays(QStringLiteral("Holidays for this year"), [](QWidget& dialog) {
        Click(Named(dialog, QStringLiteral("currentYearRadioButton")));
        Tick(dialog, {QStringLiteral("sunday"), QStringLiteral("saturday")});
    });
    Holidays(QStringLiteral("Holidays for all years"), [](QWidget& dialog) {
        Click(Named(dialog, QStringLiteral("allYearsRadioButton")));
        Tick(dialog, {QStringLiteral("sunday"), QStringLiteral("friday")});
    });
    Holidays(QStringLiteral("Holidays for a period"), [](QWidget& dialog) {
        Click(Named(dialog, QStringLiteral("periodRadioButton")));
        Type(Named(dialog, QStringLiteral("fromEdit")), QStringLiteral("3.1.2026"));
        Type(Named(dialog, QStringLiteral("toEdit")), QStringLiteral("3.15.2026"));
        Tick(dialog, {QStringLiteral("sunday"), QStringLiteral("monday")});
    });
    DayMenu(kWednesdayCell, QStringLiteral("Holiday"));
    DayMenu(kSundayCell, QStringLiteral("Working day"));
    Grab(main, QStringLiteral("edited"));
    MoveTo(View(), kWednesdayCell);
    WithModal(QStringLiteral("Holiday Rules"), [] { Trigger(QStringLiteral("action_OptionsHolidayRules")); },
              [](QWidget& dialog) {
                  Grab(dialog, QStringLiteral("rules"));
                  DumpWidgets(dialog, QStringLiteral("rules"));
                  QWidget& list = Named(dialog, QStringLiteral("ruleList"));
                  Key(list, Qt::Key_Down);
                  Click(Named(dialog, QStringLiteral("removeButton")));
                  Key(list, Qt::Key_Delete);
                  Grab(dialog, QStringLiteral("rules-removed"));
                  DumpWidgets(dialog, QStringLiteral("rules-removed"));
                  Click(Named(dialog, QStringLiteral("closeButton")));
              });
    Grab(main, QStringLiteral("removed"));
    Click(View(), kFirstPeriodDay);
    Key(View(), Qt::Key_Z, Qt::ControlModifier);
    Grab(main, QStringLiteral("undone-once"));
    Key(View(), Qt::Key_Z, Qt::ControlModifier);
    Key(View(), Qt::Key_Z, Qt::ControlModifier);
    Grab(main, QStringLiteral("undone-thrice"));
    Key(View(), Qt::Key_Y, Qt::ControlModifier);
    Grab(main, QStringLiteral("redone"));
    Trigger(QStringLiteral("action_DateFormatDMY"));
    DumpMenus(*main.menuBar(), QStringLiteral("menus-edited"));
    WithModal(QStringLiteral("Save"), [] { Key(View(), Qt::Key_S, Qt::ControlModifier); },
              ChooseFile(QStringLiteral("save-dialog"), QStringLiteral("saved.cal")));
    Grab(main, QStringLiteral("saved"));
    ShowYear(2015);
    Trigger(QStringLiteral("action_ViewToday"));
    WithModal(QStringLiteral("Open"), [] { Trigger(QStringLiteral("action_FileOpen")); },
              ChooseFile(QStringLiteral("open-dialog"), QStringLiteral("other.cal")));
    Grab(main, QStringLiteral("opened"));
    DayMenu(kWednesdayCell, QStringLiteral("Holiday"));
    DumpMenus(*main.menuBar(), QStringLiteral("menus-opened"));
    GrabMenus(QStringLiteral("menu-opened"));
    Grab(main, QStringLiteral("unsaved"));
    std::_Exit(0);
}

// The start after EditAndCrash: the unsaved change offered back and taken,
// then saved when the second recent file is opened from the File menu.
void Restore()
{
    ExpectAtStart(QStringLiteral("recovery question"), Record(QStringLiteral("recovery-question"), QMessageBox::Yes));
    WhenStarted([] {
        QMainWindow& main = MainWindow();
        Grab(main, QStringLiteral("restored"));
        DumpWidgets(main, QStringLiteral("restored"));
        DumpMenus(*main.menuBar(), QStringLiteral("menus"));
        WithModal(QStringLiteral("Open a recent file"), [] { Trigger(QStringLiteral("action_RecentFile2")); },
                  Record(QStringLiteral("save-question"), QMessageBox::Yes));
        Grab(main, QStringLiteral("recent-opened"));
        DumpMenus(*main.menuBar(), QStringLiteral("menus-recent-opened"));
        Exit();
    });
}

// The calendar file of the command line changed by another program while it
// is open: reloading refused and accepted, a save over it refused; then a
// save onto a pipe, which fails.
void ChangedOnDisk()
{
    QMainWindow& main = MainWindow();
    const QString path = QStringLiteral("disk.cal");
    if (!QFile::remove(path) || !QFile::copy(QStringLiteral("disk-changed.cal"), path))
        Fail(QStringLiteral("cannot replace disk.cal"));
    WithModal(QStringLiteral("Open the changed file"), [] { Trigger(QStringLiteral("action_FileOpen")); },
              [=](QWidget& dialog) {
                  Expect(QStringLiteral("reload question"), Record(QStringLiteral("reload-question"), QMessageBox::No));
                  ChooseFile(QStringLiteral("open-dialog"), path)(dialog);
              });
    Trigger(QStringLiteral("action_DateFormatYMD"));
    WithModal(QStringLiteral("Save over it"), [] { Key(View(), Qt::Key_S, Qt::ControlModifier); },
              Record(QStringLiteral("overwrite-question"), QMessageBox::No));
    WithModal(QStringLiteral("Open it again"), [] { Trigger(QStringLiteral("action_FileOpen")); },
              [=](QWidget& dialog) {
                  Expect(QStringLiteral("reload question with changes"),
                         Record(QStringLiteral("reload-question-changed"), QMessageBox::Yes));
                  ChooseFile(QStringLiteral("open-dialog-again"), path)(dialog);
              });
    Grab(main, QStringLiteral("reloaded"));
    Trigger(QStringLiteral("action_DateFormatDMY"));
    WithModal(QStringLiteral("Save As onto a pipe"), [] { Trigger(QStringLiteral("action_FileSaveAs")); },
              [](QWidget& dialog) {
                  Expect(QStringLiteral("replace question"), [](QWidget& box) {
                      Expect(QStringLiteral("save failure"), Record(QStringLiteral("save-failure"), QMessageBox::Ok));
                      Answer(box, QMessageBox::Yes);
                  });
                  ChooseFile(QStringLiteral("save-as-dialog"), QStringLiteral("pipe.cal"))(dialog);
              });
    WithModal(QStringLiteral("Exit"), [] { Exit(); }, Record(QStringLiteral("save-question"), QMessageBox::No));
}

// The row of `list` that reads `text`, clicked.
void ClickRow(QListWidget& list, const QString& text)
{
    const QList<QListWidgetItem*> found = list.findItems(text, Qt::MatchExactly);
    if (found.isEmpty())
        Fail(list.objectName() + QStringLiteral(" has no row ") + text);
    list.scrollToItem(found.first());
    // Near the row's left end: a long row reaches beyond the list.
    const QRect row = list.visualItemRect(found.first());
    Click(*list.viewport(), QPoint(row.left() + 10, row.center().y()));
}

// Whether the program has public holidays: a program from before them plays
// their scenarios as far as it can, and its snapshot says so.
bool HasPublicHolidays()
{
    if (MainWindow().findChild<QAction*>(QStringLiteral("action_OptionsPublicHolidays")))
        return true;
    WriteText(QStringLiteral("no-public-holidays"), "the program has no public holidays\n");
    return false;
}

// Options > Public Holidays: Germany found by a part of its name, Bavaria
// chosen; 2026 with its days marked and a holiday named under the pointer, a
// year beyond the table's; then an iCalendar file's holidays imported.
void PublicHolidays()
{
    QMainWindow& main = MainWindow();
    if (!HasPublicHolidays()) {
        Exit();
        return;
    }
    ShowYear(2026);
    WithModal(QStringLiteral("Public Holidays"), [] { Trigger(QStringLiteral("action_OptionsPublicHolidays")); },
              [](QWidget& dialog) {
                  Grab(dialog, QStringLiteral("public-holidays"));
                  DumpWidgets(dialog, QStringLiteral("public-holidays"));
                  Type(Named(dialog, QStringLiteral("countryFilter")), QStringLiteral("germ"));
                  ClickRow(Named<QListWidget>(dialog, QStringLiteral("countryList")),
                           QStringLiteral("Germany (Deutschland)"));
                  ClickRow(Named<QListWidget>(dialog, QStringLiteral("regionList")), QStringLiteral("Bayern"));
                  Grab(dialog, QStringLiteral("public-holidays-bavaria"));
                  DumpWidgets(dialog, QStringLiteral("public-holidays-bavaria"));
                  Click(Named(dialog, QStringLiteral("okButton")));
              });
    MoveAway();
    Grab(main, QStringLiteral("bavaria-2026"));
    // An update hides the outline until the pointer comes to another day.
    MoveTo(View(), kSundayCell);
    MoveTo(View(), kTuesdayCell);
    Grab(main, QStringLiteral("bavaria-epiphany"));
    ShowYear(2250);
    MoveTo(View(), kSundayCell);
    MoveTo(View(), kTuesdayCell);
    Grab(main, QStringLiteral("bavaria-2250"));
    ShowYear(2026);
    WithModal(QStringLiteral("Import Holidays"), [] { Trigger(QStringLiteral("action_FileImportHolidays")); },
              [](QWidget& dialog) {
                  Expect(QStringLiteral("import question"), Record(QStringLiteral("import-question"), QMessageBox::Yes));
                  ChooseFile(QStringLiteral("import-dialog"), QStringLiteral("feed.ics"))(dialog);
              });
    MoveAway();
    Grab(main, QStringLiteral("imported"));
    DumpMenus(*main.menuBar(), QStringLiteral("menus-imported"));
    WithModal(QStringLiteral("Exit"), [] { Exit(); }, Record(QStringLiteral("save-question"), QMessageBox::No));
}

// A calendar file damaged after its rules: the start tells of it and shows the rules.
void DamagedBlocks()
{
    if (HasPublicHolidays())
        ExpectAtStart(QStringLiteral("damaged blocks"), Record(QStringLiteral("damaged-blocks"), QMessageBox::Ok));
    WhenStarted([] {
        Grab(MainWindow(), QStringLiteral("damaged-opened"));
        Exit();
    });
}

// A calendar whose rule table is full refuses new rules with a message.
void FullTable()
{
    Holidays(QStringLiteral("Holidays on a full table"), [](QWidget& dialog) {
        Click(Named(dialog, QStringLiteral("currentYearRadioButton")));
        Click(Named(dialog, QStringLiteral("saturdayCheckBox")));
        Expect(QStringLiteral("full table"), Record(QStringLiteral("full-table-holidays"), QMessageBox::Ok));
    });
    DayMenu(kWednesdayCell, QStringLiteral("Holiday"), {}, Record(QStringLiteral("full-table-day"), QMessageBox::Ok));
    if (Has(QStringLiteral("action_ToolsPlanLeave"))) {
        WithModal(QStringLiteral("Plan Leave on a full table"), [] { Trigger(QStringLiteral("action_ToolsPlanLeave")); },
                  [](QWidget& dialog) {
                      Click(Named(dialog, QStringLiteral("planButton")));
                      Expect(QStringLiteral("full table"),
                             Record(QStringLiteral("full-table-plan-leave"), QMessageBox::Ok));
                      Click(Named(dialog, QStringLiteral("applyButton")));
                      Click(Named(dialog, QStringLiteral("closeButton")));
                  });
    }
    Exit();
}

// A calendar of the command line counted, edited and left unsaved, then New:
// what the new calendar shows and holds, its history, the Holidays dialog on
// it confirmed unchanged and over a year rule, and the pointer leaving the
// view.
void NewAfterEdits()
{
    QMainWindow& main = MainWindow();
    Click(View(), kFirstPeriodDay);
    Click(View(), kSecondPeriodDay);
    Click(Named(main, QStringLiteral("calculatePeriodButton")));
    DayMenu(kWednesdayCell, QStringLiteral("Holiday"));
    Trigger(QStringLiteral("action_DateFormatYMD"));
    MoveAway();
    Grab(main, QStringLiteral("edited"));
    WithModal(QStringLiteral("New"), [] { Key(View(), Qt::Key_N, Qt::ControlModifier); },
              Record(QStringLiteral("save-question"), QMessageBox::No));
    Grab(main, QStringLiteral("new"));
    DumpWidgets(main, QStringLiteral("new"));
    DumpMenus(*main.menuBar(), QStringLiteral("menus-new"));
    Key(View(), Qt::Key_Z, Qt::ControlModifier);
    Grab(main, QStringLiteral("new-undone"));
    Holidays(QStringLiteral("Holidays unchanged"), [](QWidget&) {});
    Grab(main, QStringLiteral("holidays-unchanged"));
    Holidays(QStringLiteral("Holidays for this year"), [](QWidget& dialog) {
        Click(Named(dialog, QStringLiteral("currentYearRadioButton")));
        Tick(dialog, {QStringLiteral("saturday")});
    });
    WithModal(QStringLiteral("Holidays over a year rule"), [] { Trigger(QStringLiteral("action_OptionsHolidays")); },
              [](QWidget& dialog) {
                  Grab(dialog, QStringLiteral("holidays-year-rule"));
                  Click(Named(dialog, QStringLiteral("allYearsRadioButton")));
                  Grab(dialog, QStringLiteral("holidays-all-years-hidden"));
                  DumpWidgets(dialog, QStringLiteral("holidays-all-years-hidden"));
                  Click(Named(dialog, QStringLiteral("cancelButton")));
              });
    MoveTo(View(), kSundayCell);
    Grab(main, QStringLiteral("hover"));
    // Onto the date bar: the pointer leaves the view for another part of the window.
    MoveTo(Named(main, QStringLiteral("dateBar")), QPoint(5, 5));
    Grab(main, QStringLiteral("hover-left"));
    WithModal(QStringLiteral("Exit"), [] { Exit(); }, Record(QStringLiteral("exit-question"), QMessageBox::No));
}

// The message the start shows for a calendar file it cannot open; the
// program then ends.
// A calendar file the start cannot read: its message, then the window on a
// new calendar, which Exit ends. An empty name ends the start after its message.
void StartFailure()
{
    ExpectAtStart(QStringLiteral("start failure"), Record(QStringLiteral("start-failure"), QMessageBox::Ok));
    WhenStarted([] {
        Grab(MainWindow(), QStringLiteral("new-calendar"));
        Exit();
    });
}

void Start()
{
    const QString scenario = qEnvironmentVariable("TEMBRIK_SNAPSHOT_SCENARIO");
    if (scenario.isEmpty() || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    // A scenario that hangs ends by the alarm's signal, which the script reports.
    alarm(kScenarioSeconds);
    // A text cursor that blinks would be drawn or not by the moment of a picture.
    QApplication::setCursorFlashTime(0);
    WatchForStrayDialogs();
    static const std::map<QString, std::function<void()>> scenarios{
        {QStringLiteral("years"), [] { WhenStarted(ShowYears); }},
        {QStringLiteral("dialogs"), [] { WhenStarted(ShowDialogs); }},
        {QStringLiteral("edit"), [] { WhenStarted(EditAndCrash); }},
        {QStringLiteral("restore"), Restore},
        {QStringLiteral("disk"), [] { WhenStarted(ChangedOnDisk); }},
        {QStringLiteral("full"), [] { WhenStarted(FullTable); }},
        {QStringLiteral("new"), [] { WhenStarted(NewAfterEdits); }},
        {QStringLiteral("start-failure"), StartFailure},
        {QStringLiteral("regions"), [] { WhenStarted(PublicHolidays); }},
        {QStringLiteral("damaged"), DamagedBlocks},
    };
    const auto found = scenarios.find(scenario);
    if (found == scenarios.end())
        Fail(QStringLiteral("no scenario %1").arg(scenario));
    // Once the program has made its window and runs its event loop.
    QTimer::singleShot(0, qApp, found->second);
}

}  // namespace

}  // namespace snapshot

namespace {
void StartSnapshotDriver()
{
    snapshot::Start();
}
}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartSnapshotDriver)
