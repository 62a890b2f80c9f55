#include "frame/MainWindow.h"

#include <algorithm>

#include <QApplication>
#include <QDockWidget>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <cstdlib>
#include <string>

#include "calendar/Calendar.h"
#include "document/CalendarDocument.h"
#include "frame/HolidayRulesDialog.h"
#include "frame/HolidaysDialog.h"
#include "frame/YearField.h"
#include "framework/Prompts.h"
#include "resources/Resource.h"
#include "resources/ToolbarImages.h"
#include "view/YearView.h"

namespace {

constexpr int kKeyLockInterval = 100;  // milliseconds
// The most characters taken from a date field.
constexpr int kMaxDateFieldRead = 98;

// One entry of the toolbar: a button with the next image of the toolbar
// bitmap, or a gap of `width` pixels; the gap with id IDC_YEAR_SPIN is the
// year field.
struct ToolbarItem {
    int id;
    int width;
};

constexpr ToolbarItem kToolbarItems[] = {
    {res::ID_FILE_OPEN, 0}, {0, 8},  {res::ID_FILE_SAVE, 0},      {0, 8},
    {res::ID_FILE_PRINT, 0}, {0, 12}, {res::IDC_YEAR_SPIN, 100}, {0, 12},
    {res::ID_APP_ABOUT, 0},
};

// Under Wayland's xdg-shell a maximized or full-screen window must take the
// size the compositor configures: a maximum size below it is a protocol error
// that ends the connection, and with it the program. There the size limit is
// the size the window opens at and returns to, not a bound.
bool HasHardMaxTrackSize()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QWidget* MakeGap(int width)
{
    auto* gap = new QWidget;
    gap->setFixedWidth(width);
    return gap;
}

// A date the user gave cannot be read.
void ShowDateError()
{
    AfxMessageBox(QStringLiteral("Error date"), QMessageBox::NoIcon, QMessageBox::Ok, QStringLiteral("Error"));
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : FrameWindow(parent)
{
    setObjectName(QStringLiteral("mainWindow"));
    ApplyMaxTrackSize();
    OnCreate();
}

MainWindow::~MainWindow() = default;

void MainWindow::OnCreate()
{
    CreateStatusBar();
    CreateToolBar();
    CreateDateBar();

    AddCommands({
        {res::ID_OPTIONS_HOLIDAYS, [this] { OnOptionsHolidays(); }, [this] { return GetTembrikDoc() != nullptr; }, {}},
        {res::ID_OPTIONS_HOLIDAY_RULES, [this] { OnOptionsHolidayRules(); },
         [this] { return GetTembrikDoc() != nullptr; }, {}},
        {res::ID_EDIT_UNDO, [this] { UndoOrRedo(true); }, [this] { return GetTembrikDoc() != nullptr; }, {}},
        {res::ID_EDIT_REDO, [this] { UndoOrRedo(false); }, [this] { return GetTembrikDoc() != nullptr; }, {}},
    });

    connect(&m_keyLockTimer, &QTimer::timeout, this, &MainWindow::UpdateKeyLocks);
    m_keyLockTimer.start(kKeyLockInterval);
}

int MainWindow::DatePaneWidth() const
{
    // 100 pixels, or wider when the status bar's font needs more for the longest
    // date the pane shows, so that no date is cut off.
    const QFontMetrics metrics(m_statusBar.font());
    int width = 100;
    for (const char* month : tembrik::kMonthNames)
        width = std::max(width, metrics.horizontalAdvance(QStringLiteral("30  %1  2999").arg(QLatin1String(month))) + 4);
    return width;
}

void MainWindow::CreateStatusBar()
{
    m_statusBar.setObjectName(QStringLiteral("statusBar"));
    AddControlBar(res::AFX_IDW_STATUS_BAR, &m_statusBar);
    setStatusBar(&m_statusBar);
    m_statusBar.SetIndicators({res::ID_SEPARATOR, res::ID_INDICATOR_DATE, res::ID_INDICATOR_CAPS,
                                  res::ID_INDICATOR_NUM, res::ID_INDICATOR_SCRL});
    m_statusBar.SetPaneInfo(1, res::ID_INDICATOR_DATE, DatePaneWidth());
    m_statusBar.SetPaneText(m_statusBar.CommandToIndex(res::ID_INDICATOR_DATE), QStringLiteral("Date"));
}

void MainWindow::CreateToolBar()
{
    m_toolBar.setObjectName(QStringLiteral("toolBar"));
    AddControlBar(res::AFX_IDW_TOOLBAR, &m_toolBar);
    m_toolBar.setMovable(false);
    m_toolBar.setFloatable(false);
    m_toolBar.setIconSize(QSize(res::kToolbarImageWidth, res::kToolbarImageHeight));
    // The gaps of the item table alone part the buttons.
    m_toolBar.layout()->setSpacing(0);
    addToolBar(Qt::TopToolBarArea, &m_toolBar);

    const QImage images = res::LoadToolbarBitmap();
    int nextImage = 0;
    for (const ToolbarItem& item : kToolbarItems) {
        if (item.id == res::IDC_YEAR_SPIN) {
            m_toolBar.addWidget(CreateYearField(item.width));
        } else if (item.id == 0) {
            m_toolBar.addWidget(MakeGap(item.width));
        } else {
            QAction* action = CommandAction(item.id);
            const QImage image = images.copy(nextImage++ * res::kToolbarImageWidth, 0, res::kToolbarImageWidth,
                                             res::kToolbarImageHeight);
            action->setIcon(QIcon(QPixmap::fromImage(image)));
            // The image belongs to the toolbar: the menus show the text alone.
            action->setIconVisibleInMenu(false);
            m_toolBar.addAction(action);
            // Reachable with Tab (a click leaves the focus where it was), and
            // named by its tooltip, as it shows no text.
            QWidget* button = m_toolBar.widgetForAction(action);
            button->setObjectName(action->objectName().replace(QLatin1String("action_"), QLatin1String("toolButton_")));
            button->setFocusPolicy(Qt::TabFocus);
            button->setAccessibleName(action->toolTip());
        }
    }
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
    dock->setTitleBarWidget(new QWidget(dock));
    dock->setWidget(m_dateBar);
    addDockWidget(Qt::LeftDockWidgetArea, dock);
    connect(m_dateBar, &DateBar::calculateRequested, this, &MainWindow::CalculatePeriod);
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
    if (HasHardMaxTrackSize())
        setMaximumSize(m_maxTrackWidth, m_maxTrackHeight);
}

void MainWindow::SetActiveView(View* view)
{
    FrameWindow::SetActiveView(view);
    disconnect(m_viewPane);
    disconnect(m_viewPick);
    disconnect(m_viewDayMenu);
    if (auto* yearView = qobject_cast<YearView*>(view)) {
        m_viewPane = connect(yearView, &YearView::datePaneTextChanged, this, &MainWindow::ShowDatePaneText);
        m_viewPick = connect(yearView, &YearView::dayPicked, this, &MainWindow::ShowPickedDay);
        m_viewDayMenu = connect(yearView, &YearView::dayMenuRequested, this, &MainWindow::ShowDayMenu);
    }
}

void MainWindow::SetDocument(CalendarDocument* document)
{
    for (const QMetaObject::Connection& connection : m_documentReports)
        disconnect(connection);
    m_documentReports.clear();
    m_document = document;
    SetDocumentTarget(document);
    if (document) {
        m_documentReports = {
            connect(document, &CalendarDocument::updated, this, &MainWindow::ShowDocumentYear),
            connect(document, &CalendarDocument::updated, this, &FrameWindow::ScheduleIdleUpdate),
            connect(document, &CalendarDocument::modifiedChanged, this,
                    [this](bool modified) {
                        setWindowModified(modified);
                        ScheduleIdleUpdate();
                    }),
        };
        ShowDocumentYear();
    }
    setWindowModified(document && document->IsModified());
    OnIdleUpdateCmdUI();
}

void MainWindow::UndoOrRedo(bool undo)
{
    // The window takes these keys before a text field can: give them back to it.
    if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        undo ? field->undo() : field->redo();
        return;
    }
    undo ? m_document->Undo() : m_document->Redo();
}

void MainWindow::ShowDatePaneText(const QString& text)
{
    m_statusBar.SetPaneText(m_statusBar.CommandToIndex(res::ID_INDICATOR_DATE), text);
}

void MainWindow::ShowPickedDay(const std::optional<tembrik::Date>& day)
{
    // The First and Second Date fields take turns; an empty cell takes its turn
    // and writes nothing.
    const DateBar::Field field = m_firstDateNext ? DateBar::FirstDate : DateBar::SecondDate;
    m_firstDateNext = !m_firstDateNext;
    const CalendarDocument* document = GetTembrikDoc();
    std::string dateText;
    if (!day || !document || !document->FormatDate(dateText, *day))
        return;
    m_dateBar->showPickedDate(field, *day, DateTextToField(dateText));
}

void MainWindow::OnOptionsHolidays()
{
    CalendarDocument* document = GetTembrikDoc();
    if (!document)
        return;
    HolidaysDialog dialog(m_holidaysFrom, m_holidaysTo, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_holidaysFrom = dialog.fromText();
    m_holidaysTo = dialog.toText();
    switch (document->ApplyHolidayChoice(dialog.choice())) {
    case tembrik::HolidayChoiceOutcome::kTableFull:
        ExplainFullTable(QStringLiteral("The new holiday choice was not applied."));
        break;
    case tembrik::HolidayChoiceOutcome::kBadPeriod:
        ShowDateError();
        break;
    case tembrik::HolidayChoiceOutcome::kApplied:
    case tembrik::HolidayChoiceOutcome::kNoScope:
        break;
    }
}

void MainWindow::ExplainFullTable(const QString& notDone)
{
    AfxMessageBox(QStringLiteral("The holiday rule table is full: it holds %1 rules. %2\n\n"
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
    if (const auto* yearView = qobject_cast<const YearView*>(GetActiveView()))
        day = yearView->OutlinedDay() ? yearView->OutlinedDay() : yearView->PickedDay();
    HolidayRulesDialog dialog(*document, day, this);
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
    QAction* holiday = menu.addAction(QStringLiteral("Holiday"));
    holiday->setObjectName(QStringLiteral("action_DayHoliday"));
    QAction* workingDay = menu.addAction(QStringLiteral("Working day"));
    workingDay->setObjectName(QStringLiteral("action_DayWorkingDay"));
    const QAction* chosen = menu.exec(globalPosition);
    if (chosen == holiday || chosen == workingDay)
        SetSingleDay(date, chosen == holiday);
}

CalendarDocument* MainWindow::GetTembrikDoc() const
{
    return m_document;
}

void MainWindow::CalculatePeriod()
{
    const CalendarDocument* document = GetTembrikDoc();
    if (!document)
        return;
    std::int32_t first = 0;
    std::int32_t second = 0;
    const bool valid =
        ReadDateField(*document, DateBar::FirstDate, first) && ReadDateField(*document, DateBar::SecondDate, second);
    const std::int32_t period = valid ? std::abs(first - second) : 0;
    const QString days = QStringLiteral("Period: %1 Days").arg(period);
    // The holidays and working days from the earlier date to the later one,
    // both included; none for an invalid period.
    QString counts;
    if (valid) {
        const tembrik::DayCounts days =
            tembrik::CountDays(document->GetRuleTable(), std::min(first, second), std::max(first, second));
        counts = QStringLiteral("Holidays: %1\nWorking days: %2").arg(days.holidays).arg(days.workingDays);
    }
    m_dateBar->showPeriod(days, counts);
}

bool MainWindow::ReadDateField(const CalendarDocument& document, DateBar::Field field, std::int32_t& dayNumber)
{
    // A picked day counts as picked; only typed text is read in the document's order.
    std::optional<tembrik::Date> date = m_dateBar->pickedDate(field);
    if (!date) {
        const std::string text = DateTextFromField(m_dateBar->dateText(field).left(kMaxDateFieldRead));
        if (!document.ParseDate(text, date.emplace())) {
            ShowDateError();
            return false;
        }
    }
    dayNumber = tembrik::GetDayNumber(*date);
    return true;
}
