/*
 * Builds the main window's status bar, fixed toolbar with the year field, and docked date bar, and
 * connects the MainActions commands to the document, the active view and the focused text field.
 * SetDocument and SetActiveView each drop their stored connections before making new ones, so
 * signals only come from the current document and view. The window keeps the Holidays dialog's
 * From and To texts between openings and rewrites them when the document's date format changes. A
 * timer polls the key locks for the status bar.
 */
#include "frame/MainWindow.h"

#include <algorithm>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPixmap>
#include <QScrollArea>

#include "calendar/Calendar.h"
#include "calendar/WorkingDays.h"
#include "document/CalendarDocument.h"
#include "frame/DateFieldText.h"
#include "frame/HolidayRulesDialog.h"
#include "frame/HolidaysDialog.h"
#include "frame/MonthCountsDialog.h"
#include "frame/PlanLeaveDialog.h"
#include "frame/YearField.h"
#include "frame/MessageBox.h"
#include "view/HolidayWords.h"
#include "view/YearView.h"

namespace {

// The status bar's key-lock panes are refreshed by polling at this interval, not on key events.
constexpr int kKeyLockInterval = 100;  // milliseconds
// The prompt of every entry of the recent-file list.
constexpr const char* kRecentFilePrompt = "Open this document";
constexpr int kYearFieldWidth = 100;
// The toolbar's images, side by side in one strip in the order of the buttons.
constexpr int kToolbarImageWidth = 16;
// Image i of the strip starts at x = i * kToolbarImageWidth.
constexpr int kToolbarImageHeight = 15;
// The gaps of the toolbar: between Open, Save and Print, and on either side
// of the year field.
constexpr int kButtonGap = 8;
constexpr int kYearFieldGap = 12;

// Under Wayland's xdg-shell a maximized or full-screen window must take the
// size the compositor configures: a maximum size below it is a protocol error
// that ends the connection, and with it the program. There the size limit is
// the size the window opens at and returns to, not a bound.
bool HasHardMaxTrackSize()
{
    // Matches every platform name that begins with "wayland", including its variants.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QWidget* MakeGap(int width)
{
    // It has no parent; the toolbar takes it when it is added with addWidget.
    auto* gap = new QWidget;
    gap->setFixedWidth(width);
    return gap;
}

// The name's bytes of the one local file that `data` carries; none when it
// carries no file, several, or one of another computer.
std::optional<QByteArray> DroppedFile(const QMimeData& data)
{
    const QList<QUrl> urls = data.urls();
    // With no URLs, or more than one, the list size is not 1.
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return std::nullopt;
    const QUrl& url = urls.front();
    // A file URL whose host is neither empty nor localhost names a file on another computer.
    if (!url.host().isEmpty() && url.host() != QLatin1String("localhost"))
        return std::nullopt;
    // The path's %HH escapes are the name's bytes, also those that are not UTF-8.
    const QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    // A file name cannot hold a NUL byte, and an empty path names no file.
    if (path.isEmpty() || path.contains('\0'))
        return std::nullopt;
    return path;
}

// A period the calendar could not read: the dialog lets none through.
void ShowPeriodError(QWidget* owner)
{
    ShowMessage(owner, QStringLiteral("The period is not two dates in order: nothing was changed."),
                QMessageBox::Warning);
}

}  // namespace

// m_actions is built in the initializer list, so the actions exist before the steps below use
// them. The status bar must come before DatePaneWidth and UpdateKeyLocks, the toolbar before
// ConnectCommands ties viewToolbar to it, and the date bar before SetDocument passes the document
// to it.
MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), m_actions(*this)
{
    setObjectName(QStringLiteral("mainWindow"));
    setAcceptDrops(true);
    ApplyMaxTrackSize();
    CreateStatusBar();
    CreateToolBar();
    CreateDateBar();
    UpdateKeyLocks();
    ConnectCommands();
    ShowRecentFiles({});
    // With no document, the commands that need one start disabled.
    SetDocument(nullptr);

    connect(&m_keyLockTimer, &QTimer::timeout, this, &MainWindow::UpdateKeyLocks);
    m_keyLockTimer.start(kKeyLockInterval);
}

MainWindow::~MainWindow()
{
    // The focus moves while the window's widgets go: the window follows it no more.
    disconnect(m_focusReport);
}

// One table of order values serves both connecting the actions and checking the one that matches.
std::array<std::pair<QAction*, std::int32_t>, 3> MainWindow::DateOrderActions() const
{
    return {{{m_actions.dateFormatDMY, tembrik::kOrderDayMonthYear},
             {m_actions.dateFormatMDY, tembrik::kOrderMonthDayYear},
             {m_actions.dateFormatYMD, tembrik::kOrderYearMonthDay}}};
}

void MainWindow::ConnectCommands()
{
    // The structured bindings are copied into init-captures because a C++17 lambda cannot capture
    // them directly.
    for (const auto& [action, undo] : {std::pair{m_actions.editUndo, true}, std::pair{m_actions.editRedo, false}})
        connect(action, &QAction::triggered, this, [this, undo = undo] { UndoOrRedo(undo); });
    for (const auto& [action, order] : DateOrderActions()) {
        connect(action, &QAction::triggered, this, [this, order = order] {
            if (CalendarDocument* document = GetTembrikDoc())
                document->SetDateOrder(order);
        });
    }
    // A bar shown again comes back in its old place.
    for (const auto& [action, bar] : {std::pair<QAction*, QWidget*>{m_actions.viewToolbar, &m_toolBar},
                                      std::pair<QAction*, QWidget*>{m_actions.viewStatusBar, m_statusBar}}) {
        // It is checked before toggled is connected, so this setChecked call does not run
        // setVisible.
        action->setChecked(true);
        connect(action, &QAction::toggled, bar, &QWidget::setVisible);
    }
    ConnectClipboardCommands();
    // The connection is kept so that the destructor can cut it.
    m_focusReport =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FollowFocus(now); });
    connect(m_actions.optionsHolidays, &QAction::triggered, this, &MainWindow::OnOptionsHolidays);
    connect(m_actions.optionsHolidayRules, &QAction::triggered, this, &MainWindow::OnOptionsHolidayRules);
    connect(m_actions.toolsPlanLeave, &QAction::triggered, this, &MainWindow::OnToolsPlanLeave);
}

void MainWindow::SetViewWindow(YearView* view)
{
    auto* edge = new QScrollArea(this);
    edge->setObjectName(QStringLiteral("viewEdge"));
    edge->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    // The view takes the keyboard focus, not its edge.
    edge->setFocusPolicy(Qt::NoFocus);
    edge->setWidgetResizable(true);
    edge->setWidget(view);
    setCentralWidget(edge);
}

void MainWindow::RecalcLayout()
{
    // Runs the layout now instead of waiting for the next event.
    layout()->activate();
}

void MainWindow::SetDocumentTitle(const QString& title)
{
    // "[*]" is where the toolkit shows the unsaved-changes mark.
    setWindowTitle(title + QStringLiteral("[*] - ") + QCoreApplication::applicationName());
}

void MainWindow::ShowDateOrder(std::int32_t order)
{
    for (const auto& [action, itsOrder] : DateOrderActions())
        action->setChecked(itsOrder == order);
}

int MainWindow::DatePaneWidth() const
{
    // 100 pixels, or wider when the status bar's font needs more for the longest
    // date the pane shows, so that no date is cut off.
    const QFontMetrics metrics(m_statusBar->font());
    // Each month name is measured in the pattern "30  month  2999", with 4 pixels of margin added,
    // and the widest result is kept.
    int width = 100;
    for (const char* month : tembrik::kMonthNames)
        width = std::max(width, metrics.horizontalAdvance(QStringLiteral("30  %1  2999").arg(QLatin1String(month))) + 4);
    return width;
}

void MainWindow::CreateStatusBar()
{
    m_statusBar = new StatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("statusBar"));
    setStatusBar(m_statusBar);
    m_statusBar->SetDateWidth(DatePaneWidth());
}

void MainWindow::CreateToolBar()
{
    m_toolBar.setObjectName(QStringLiteral("toolBar"));
    m_toolBar.setMovable(false);
    m_toolBar.setFloatable(false);
    m_toolBar.setIconSize(QSize(kToolbarImageWidth, kToolbarImageHeight));
    // The gaps of the item table alone part the buttons.
    m_toolBar.layout()->setSpacing(0);
    addToolBar(Qt::TopToolBarArea, &m_toolBar);

    const QImage images(QStringLiteral(":/images/toolbar.png"));
    int nextImage = 0;
    // A button with the next image of the toolbar bitmap.
    const auto addButton = [&](QAction* action) {
        const QImage image =
            images.copy(nextImage++ * kToolbarImageWidth, 0, kToolbarImageWidth, kToolbarImageHeight);
        action->setIcon(QIcon(QPixmap::fromImage(image)));
        // The image belongs to the toolbar: the menus show the text alone.
        action->setIconVisibleInMenu(false);
        m_toolBar.addAction(action);
        // Reachable with Tab (a click leaves the focus where it was), and
        // named by its tooltip, as it shows no text.
        QWidget* button = m_toolBar.widgetForAction(action);
        // For example, "action_FileOpen" becomes "toolButton_FileOpen"; objectName() returns a
        // copy, so the action's own name stays unchanged.
        button->setObjectName(action->objectName().replace(QLatin1String("action_"), QLatin1String("toolButton_")));
        button->setFocusPolicy(Qt::TabFocus);
        button->setAccessibleName(action->toolTip());
    };
    addButton(m_actions.fileOpen);
    m_toolBar.addWidget(MakeGap(kButtonGap));
    addButton(m_actions.fileSave);
    m_toolBar.addWidget(MakeGap(kButtonGap));
    addButton(m_actions.filePrint);
    m_toolBar.addWidget(MakeGap(kYearFieldGap));
    m_toolBar.addWidget(CreateYearField(kYearFieldWidth));
    m_toolBar.addWidget(MakeGap(kYearFieldGap));
    addButton(m_actions.appAbout);
}

void MainWindow::CreateDateBar()
{
    m_dateBar = new DateBar;
    // A dock with no features and no title: it stays where the frame's layout
    // puts it, and nothing lets the user move, float or close it.
    auto* dock = new QDockWidget(this);
    dock->setObjectName(QStringLiteral("dateBarDock"));
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dock->setAllowedAreas(Qt::LeftDockWidgetArea);
    // An empty widget set as the title bar hides the dock's title.
    dock->setTitleBarWidget(new QWidget(dock));
    dock->setWidget(m_dateBar);
    addDockWidget(Qt::LeftDockWidgetArea, dock);
    connect(m_dateBar, &DateBar::byMonthRequested, this, &MainWindow::ShowCountsByMonth);
    connect(m_dateBar, &DateBar::addWorkingDaysRequested, this, &MainWindow::AddWorkingDays);
    // Only the active view is marked, and with no view the result is not shown.
    connect(m_dateBar, &DateBar::workingDaysResultChanged, this, [this](const std::optional<tembrik::Date>& day) {
        if (m_activeView)
            m_activeView->MarkResultDay(day);
    });
    // The Second Date field is filled: the next picked day goes to the first.
    connect(m_dateBar, &DateBar::resultTakenAsSecondDate, this, [this] { m_firstDateNext = true; });
}

QWidget* MainWindow::CreateYearField(int width)
{
    m_yearField = new YearField;
    m_yearField->setFixedWidth(width);
    connect(m_yearField, &YearField::yearEdited, this, [this](int year) {
        if (CalendarDocument* document = GetTembrikDoc())
            document->SetYear(year);
    });
    return m_yearField;
}

void MainWindow::ShowDocumentYear()
{
    if (const CalendarDocument* document = GetTembrikDoc())
        m_yearField->setYear(document->GetYear());
}

void MainWindow::SetMaxTrackSize(std::int32_t width, std::int32_t height)
{
    // The size is stored even where it is not applied, so GetMaxTrackSize returns it on every
    // platform.
    m_maxTrackWidth = width;
    m_maxTrackHeight = height;
    ApplyMaxTrackSize();
}

QSize MainWindow::GetMaxTrackSize() const
{
    return {m_maxTrackWidth, m_maxTrackHeight};
}

void MainWindow::ApplyMaxTrackSize()
{
    // On Wayland no maximum size is set, and the stored size is only returned.
    if (HasHardMaxTrackSize())
        setMaximumSize(m_maxTrackWidth, m_maxTrackHeight);
}

void MainWindow::SetActiveView(YearView* view)
{
    // The old view's connections are cut first, so a view that is no longer active sends no more
    // reports.
    for (const QMetaObject::Connection& report : m_viewReports)
        disconnect(report);
    m_viewReports.clear();
    m_activeView = view;
    m_actions.viewToday->setEnabled(view != nullptr);
    if (view) {
        // The check is set to match the view before its todayShownChanged signal takes over.
        m_actions.viewToday->setChecked(view->IsTodayShown());
        m_viewReports = {
            connect(view, &YearView::todayShownChanged, m_actions.viewToday, &QAction::setChecked),
            connect(view, &YearView::datePaneTextChanged, this, &MainWindow::ShowDatePaneText),
            connect(view, &YearView::dayPicked, this, &MainWindow::ShowPickedDay),
            connect(view, &YearView::dayMenuRequested, this, &MainWindow::ShowDayMenu),
            connect(view, &YearView::outlinedDayChanged, this, &MainWindow::ShowOutlinedHoliday),
        };
    }
}

void MainWindow::SetDocument(CalendarDocument* document)
{
    for (const QMetaObject::Connection& connection : m_documentReports)
        disconnect(connection);
    m_documentReports.clear();
    m_document = document;
    // These commands need a document, so they are enabled exactly when one is set.
    for (QAction* action : {m_actions.fileSave, m_actions.fileSaveAs, m_actions.editUndo, m_actions.editRedo,
                            m_actions.dateFormatDMY, m_actions.dateFormatMDY, m_actions.dateFormatYMD,
                            m_actions.optionsHolidays, m_actions.optionsHolidayRules,
                            m_actions.optionsPublicHolidays, m_actions.fileImportHolidays, m_actions.toolsPlanLeave})
        action->setEnabled(document != nullptr);
    setWindowModified(document && document->IsModified());
    m_dateBar->SetDocument(document);
    // With no document, the window stops after clearing and disabling, and keeps no connections.
    if (!document)
        return;
    ShowDateOrder(document->GetDateOrder());
    // The format is remembered here so that RewriteHolidayPeriod has the old format to convert
    // from.
    m_holidaysFormat = DateFormatOf(*document);
    m_documentReports = {
        connect(document, &CalendarDocument::modifiedChanged, this, &QWidget::setWindowModified),
        connect(document, &CalendarDocument::dateOrderChanged, this, &MainWindow::ShowDateOrder),
        connect(document, &CalendarDocument::updated, this, &MainWindow::ShowDocumentYear),
        connect(document, &CalendarDocument::calendarChanged, this, &MainWindow::RewriteHolidayPeriod),
        connect(document, &CalendarDocument::renewed, this, &MainWindow::ForgetCalendar),
        connect(document, &CalendarDocument::undoTextsChanged, this, &MainWindow::UpdateEditCommands),
    };
    ShowDocumentYear();
    UpdateEditCommands();
}

void MainWindow::UndoOrRedo(bool undo)
{
    // The window takes these keys before a text field can: give them back to it.
    if (m_textField) {
        // A focused field gets its own undo and redo; the document's undo runs only when no text
        // field has the focus.
        undo ? m_textField->undo() : m_textField->redo();
        return;
    }
    if (m_document)
        undo ? m_document->Undo() : m_document->Redo();
}

void MainWindow::ConnectClipboardCommands()
{
    // The edits are captureless lambdas, so they convert to plain function pointers.
    const auto onField = [this](QAction* action, void (*edit)(QLineEdit&)) {
        connect(action, &QAction::triggered, this, [this, edit] {
            if (m_textField)
                edit(*m_textField);
        });
    };
    onField(m_actions.editCut, [](QLineEdit& field) { field.cut(); });
    onField(m_actions.editCopy, [](QLineEdit& field) { field.copy(); });
    onField(m_actions.editPaste, [](QLineEdit& field) { field.paste(); });
}

void MainWindow::FollowFocus(QWidget* now)
{
    // Focus moving into another top-level window, such as a dialog, leaves m_textField as it was;
    // a null now, when focus leaves the application, clears it.
    if (now && now->window() != this)
        return;
    // Any widget that is not a QLineEdit gives null, which disables Cut, Copy and Paste.
    m_textField = qobject_cast<QLineEdit*>(now);
    UpdateEditCommands();
}

void MainWindow::UpdateEditCommands()
{
    const QLineEdit* field = m_textField;
    // A field whose echo mode is not Normal, such as a password field, never allows Cut or Copy.
    const bool selected = field && field->hasSelectedText() && field->echoMode() == QLineEdit::Normal;
    const bool writable = field && !field->isReadOnly();
    m_actions.editCut->setEnabled(selected && writable);
    m_actions.editCopy->setEnabled(selected);
    m_actions.editPaste->setEnabled(writable);
    const auto named = [this, field](const QString& command, QString (CalendarDocument::*step)() const) {
        // While a field has the focus, the plain command text is used. Otherwise, a document
        // UndoText of "X" gives "&Undo X", and an empty one gives just "&Undo".
        const QString what = field || !m_document ? QString() : (m_document->*step)();
        return what.isEmpty() ? command : command + QLatin1Char(' ') + what;
    };
    m_actions.editUndo->setText(named(QStringLiteral("&Undo"), &CalendarDocument::UndoText));
    m_actions.editRedo->setText(named(QStringLiteral("&Redo"), &CalendarDocument::RedoText));
}

void MainWindow::ShowOutlinedHoliday()
{
    const std::optional<tembrik::Date> day = m_activeView ? m_activeView->OutlinedDay() : std::nullopt;
    const CalendarDocument* document = GetTembrikDoc();
    m_statusBar->ShowHoliday(day && document ? HolidayWords(*document, *day) : QString());
}

void MainWindow::ShowDatePaneText(const QString& text)
{
    m_statusBar->ShowDate(text);
}

void MainWindow::SetRecentFileMenu(QMenu* menu, QAction* before)
{
    // The menu and the insertion point are kept so that entries added later by ShowRecentFiles go
    // to the same place.
    m_recentFileMenu = menu;
    m_recentFilesBefore = before;
    for (QAction* action : m_recentFiles)
        menu->insertAction(before, action);
}

void MainWindow::ShowRecentFiles(const QStringList& names)
{
    // At least one entry is kept: an empty list shows a single disabled "Recent File" entry.
    const std::size_t shown = std::max<std::size_t>(static_cast<std::size_t>(names.size()), 1);
    while (m_recentFiles.size() > shown) {
        // Deleting an action also removes it from every menu it was in.
        delete m_recentFiles.back();
        m_recentFiles.pop_back();
    }
    while (m_recentFiles.size() < shown) {
        const int index = static_cast<int>(m_recentFiles.size());
        auto* action = new QAction(this);
        action->setObjectName(QStringLiteral("action_RecentFile%1").arg(index + 1));
        action->setStatusTip(QString::fromUtf8(kRecentFilePrompt));
        // Entries are reused by position, so the captured index stays right when the list changes.
        connect(action, &QAction::triggered, this, [this, index] { emit recentFileChosen(index); });
        addAction(action);
        if (m_recentFileMenu)
            m_recentFileMenu->insertAction(m_recentFilesBefore, action);
        m_recentFiles.push_back(action);
    }
    for (qsizetype index = 0; index < static_cast<qsizetype>(shown); ++index) {
        QAction* action = m_recentFiles[static_cast<std::size_t>(index)];
        const bool listed = index < names.size();
        // "&" in a name stands for itself, not for a mnemonic.
        QString text = listed ? names.at(index) : QString();
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // For example, name "A&B" at index 0 gives "&1 A&&B", shown as "1 A&B" with 1 as the
        // mnemonic.
        action->setText(listed ? QStringLiteral("&%1 %2").arg(index + 1).arg(text) : QStringLiteral("Recent File"));
        action->setEnabled(listed);
    }
}

void MainWindow::UpdateKeyLocks()
{
    m_statusBar->ShowKeyLocks(QueryKeyLocks());
}

QMenu* MainWindow::createPopupMenu()
{
    // Returning null means no context menu is offered for hiding the toolbar or the dock.
    return nullptr;
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Only a drag that carries a single local file is accepted; any other drag is refused.
    if (event->mimeData() && DroppedFile(*event->mimeData()))
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const std::optional<QByteArray> path = event->mimeData() ? DroppedFile(*event->mimeData()) : std::nullopt;
    if (!path)
        return;
    event->acceptProposedAction();
    // The name is passed on as raw bytes, not as text decoded from them.
    emit fileDropped(*path);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The keyboard focus starts in the view, not in the first control of a bar.
    if (m_activeView && !focusWidget())
        m_activeView->setFocus();
    UpdateKeyLocks();
}

void MainWindow::ShowPickedDay(const std::optional<tembrik::Date>& day)
{
    // The First and Second Date fields take turns; an empty cell takes its turn
    // and writes nothing.
    const DateBar::Field field = m_firstDateNext ? DateBar::FirstDate : DateBar::SecondDate;
    m_firstDateNext = !m_firstDateNext;
    if (day && GetTembrikDoc())
        m_dateBar->showPickedDate(field, *day);
}

void MainWindow::RewriteHolidayPeriod()
{
    // This is connected only while a document is set, so GetTembrikDoc is not null here.
    const tembrik::DateTextFormat format = DateFormatOf(*GetTembrikDoc());
    if (format == m_holidaysFormat)
        return;
    // The texts were typed in the old format, so they are rewritten in the new one; an unchanged
    // format returns early above.
    m_holidaysFrom = RewriteDateText(m_holidaysFrom, m_holidaysFormat, format);
    m_holidaysTo = RewriteDateText(m_holidaysTo, m_holidaysFormat, format);
    m_holidaysFormat = format;
}

void MainWindow::ForgetCalendar()
{
    // A renewed document starts the pick turns and the remembered period over.
    m_firstDateNext = true;
    m_holidaysFrom.clear();
    m_holidaysTo.clear();
}

void MainWindow::OnOptionsHolidays()
{
    CalendarDocument* document = GetTembrikDoc();
    if (!document)
        return;
    HolidaysDialog dialog(*document, m_holidaysFrom, m_holidaysTo, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The texts are kept even for an unchanged choice, so the next opening shows them again.
    m_holidaysFrom = dialog.fromText();
    m_holidaysTo = dialog.toText();
    if (!dialog.IsChanged())
        return;
    switch (document->ApplyHolidayChoice(dialog.choice())) {
    case tembrik::HolidayChoiceOutcome::kTableFull:
        ExplainFullTable(QStringLiteral("The new holiday choice was not applied."));
        break;
    case tembrik::HolidayChoiceOutcome::kBadPeriod:
        ShowPeriodError(this);
        break;
    case tembrik::HolidayChoiceOutcome::kApplied:
    // Nothing more is shown for an applied choice or for kNoScope.
    case tembrik::HolidayChoiceOutcome::kNoScope:
        break;
    }
}

void MainWindow::ExplainFullTable(const QString& notDone)
{
    ShowMessage(this, QStringLiteral("The holiday rule table is full: it holds %1 rules. %2\n\n"
                                 "To make room, remove rules you no longer need under "
                                 "Options > Holiday Rules, or choose \"Apply to all years\", "
                                 "which changes the base rule.")
                      .arg(tembrik::kRuleCount)
                      .arg(notDone),
                  QMessageBox::Warning);
}

void MainWindow::OnOptionsHolidayRules()
{
    CalendarDocument* document = GetTembrikDoc();
    if (!document)
        return;
    std::optional<tembrik::Date> day;
    if (m_activeView)
        day = m_activeView->KeyOutlinedDay() ? m_activeView->KeyOutlinedDay() : m_activeView->PickedDay();
    HolidayRulesDialog dialog(*document, day, this);
    dialog.exec();
}

void MainWindow::OnToolsPlanLeave()
{
    CalendarDocument* document = GetTembrikDoc();
    if (!document)
        return;
    PlanLeaveDialog dialog(*document, m_activeView, this);
    dialog.exec();
}

void MainWindow::SetSingleDay(const tembrik::Date& date, bool holiday)
{
    CalendarDocument* document = GetTembrikDoc();
    if (document && document->SetSingleDay(date, holiday) == tembrik::SingleDayOutcome::kTableFull)
        ExplainFullTable(QStringLiteral("The day was not changed."));
}

void MainWindow::ShowDayMenu(const tembrik::Date& date, const QPoint& globalPosition)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("dayMenu"));
    QAction* holiday = menu.addAction(QStringLiteral("&Holiday"));
    holiday->setObjectName(QStringLiteral("action_DayHoliday"));
    QAction* workingDay = menu.addAction(QStringLiteral("&Working day"));
    workingDay->setObjectName(QStringLiteral("action_DayWorkingDay"));
    // exec returns null when the menu is dismissed, which matches neither action, so nothing
    // changes.
    const QAction* chosen = menu.exec(globalPosition);
    if (chosen == holiday || chosen == workingDay)
        SetSingleDay(date, chosen == holiday);
}

CalendarDocument* MainWindow::GetTembrikDoc() const
{
    return m_document;
}

void MainWindow::ShowCountsByMonth()
{
    const CalendarDocument* document = GetTembrikDoc();
    const std::optional<std::pair<tembrik::Date, tembrik::Date>> period = m_dateBar->countedPeriod();
    // It needs both a document and a period from the date bar; without either, nothing opens.
    if (!document || !period)
        return;
    const auto& [first, last] = *period;
    MonthCountsDialog dialog(tembrik::CountDaysByMonth(document->Counter(), first, last),
                             QStringLiteral("From %1 to %2, both included:")
                                 .arg(WriteDateText(first, DateFormatOf(*document)), WriteDateText(last, DateFormatOf(*document))),
                             this);
    dialog.exec();
}

void MainWindow::AddWorkingDays()
{
    const CalendarDocument* document = GetTembrikDoc();
    if (!document)
        return;
    const std::optional<tembrik::Date> start = m_dateBar->askDate(DateBar::FirstDate);
    if (!start)
        return;
    const std::int32_t days = m_dateBar->workingDays();
    const std::optional<tembrik::Date> result =
        tembrik::AddWorkingDays(document->Counter(), *start, days);
    if (!result) {
        // The old result is cleared before the message, so no stale date stays marked.
        m_dateBar->showWorkingDaysResult(std::nullopt);
        ShowMessage(this,
                    QStringLiteral("No date %1 working days from %2 lies within the years 1 to 2999.")
                        .arg(days)
                        .arg(WriteDateText(*start, DateFormatOf(*document))),
                    QMessageBox::Warning);
        return;
    }
    m_dateBar->showWorkingDaysResult(result);
}
