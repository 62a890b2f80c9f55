// The year view as a widget: what its window shows, the hover frame and the
// date pane while the pointer moves or the arrow keys move it, the date fields
// a click or Enter fills, and what assistive technology reads of the view.
#include <QPushButton>
#include <QAccessible>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QContextMenuEvent>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

#include "document/CalendarDocument.h"
#include "frame/MainWindow.h"
#include "picture/CalendarPicture.h"
#include "picture/ViewFont.h"
#include "tests/frame/FrameFixture.h"
#include "tests/support/TestSupport.h"
#include "view/YearView.h"
#include "tests/support/Named.h"

namespace {

const QRgb kGreyPixel = qRgb(192, 192, 192);
const QRgb kBlackPixel = qRgb(0, 0, 0);
const QRgb kRedPixel = qRgb(255, 0, 0);
const QRgb kBluePixel = qRgb(0, 0, 255);

using Cell = tembrik::GridCell;

// The key to press: an arrow moves the outline, Space and Enter pick the day.
using Keys = QList<int>;

// The pixels of the outline around a cell: columns left and right, rows top
// and bottom, w + 1 by h + 1.
QVector<QPoint> OutlinePixels(const CellRect& cell)
{
    QVector<QPoint> points;
    for (int x = cell.left; x <= cell.right; ++x)
        points << QPoint(x, cell.top) << QPoint(x, cell.bottom);
    for (int y = cell.top + 1; y < cell.bottom; ++y)
        points << QPoint(cell.left, y) << QPoint(cell.right, y);
    return points;
}

}  // namespace

class YearViewTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<FrameFixture> m_f;

    const CalendarLayout& Layout() const { return m_f->view->GetLayout(); }

    // The cell that holds `day` of month `monthIndex` (0-based) in the shown year.
    Cell CellOfDay(int monthIndex, int day) const
    {
        return m_f->document.GetYearGrid().CellOf(monthIndex, day).value_or(Cell{-1, -1, -1});
    }

    CellRect RectOf(const Cell& cell) const { return Layout().GetDayCellRect(cell); }

    QPoint CentreOf(const Cell& cell) const
    {
        const CellRect rect = RectOf(cell);
        return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }

    void MoveTo(const QPoint& point)
    {
        QMouseEvent move(QEvent::MouseMove, point, m_f->view->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(m_f->view, &move);
    }

    // The pointer arrives at `point` without a move, as when it jumps onto the view.
    void EnterAt(const QPoint& point)
    {
        QEnterEvent enter(point, point, m_f->view->mapToGlobal(point));
        QCoreApplication::sendEvent(m_f->view, &enter);
    }

    // The pointer leaves the view.
    void Leave()
    {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(m_f->view, &leave);
    }

    // The day line of the Holiday Rules dialog, opened from the window.
    QString RulesDialogDay()
    {
        QString text;
        const bool shown =
            WorkModalDialog([&] { NamedAction(m_f->frame, "action_OptionsHolidayRules")->trigger(); },
                            [&](QDialog& dialog) {
                                const auto* label = Named<QLabel>(dialog, "dayLabel");
                                text = label->isVisibleTo(&dialog) ? label->text() : QString();
                                dialog.reject();
                            });
        return shown ? text : QStringLiteral("(the dialog was not shown)");
    }

    void ClickAt(const QPoint& point)
    {
        QTest::mouseClick(m_f->view, Qt::LeftButton, Qt::NoModifier, point);
    }

    // What the window shows once pending paints are done.
    QImage Screen() const
    {
        QCoreApplication::processEvents();
        return m_f->view->screen()->grabWindow(m_f->view->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    QImage Picture(std::int32_t year) const
    {
        CalendarDocument document;
        document.SetYear(year);
        QImage image(PictureSize(Layout()), QImage::Format_RGB32);
        QPainter painter(&image);
        DrawYearPicture(painter, Layout(), document.GetYearGrid(), CreateViewFont());
        return image;
    }

    QString DatePane() const
    {
        return PaneText(m_f->frame, "datePane");
    }

    QString Field(const char* name) const { return Named<QLineEdit>(m_f->frame, name)->text(); }

    void Press(const Keys& keys)
    {
        // A key may carry modifiers: (Qt::CTRL | Qt::Key_Home).toCombined().
        for (int key : keys)
            QTest::keyClick(m_f->view, static_cast<Qt::Key>(key & ~Qt::KeyboardModifierMask),
                            Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
    }

    QString AccessibleText(QAccessible::Text kind) const
    {
        return QAccessible::queryAccessibleInterface(m_f->view)->text(kind);
    }

    QAccessibleInterface* ViewAccessible() const { return QAccessible::queryAccessibleInterface(m_f->view); }

    // The names of the day children that have the focus state.
    QStringList FocusedDays() const
    {
        QStringList names;
        QAccessibleInterface* view = ViewAccessible();
        for (int i = 0; i < view->childCount(); ++i) {
            if (view->child(i)->state().focused)
                names << view->child(i)->text(QAccessible::Name);
        }
        return names;
    }

    // The window shows the outline of `cell` in `color`, and the view names
    // `day` as the outlined day.
    void VerifyOutlined(const Cell& cell, QRgb color, const QString& day)
    {
        QCOMPARE(AccessibleText(QAccessible::Value), day);
        QCOMPARE(CountOnOutline(Screen(), RectOf(cell), color), OutlinePixels(RectOf(cell)).size());
    }

    static int CountOnOutline(const QImage& image, const CellRect& cell, QRgb color)
    {
        int count = 0;
        for (const QPoint& point : OutlinePixels(cell))
            count += image.pixel(point) == color ? 1 : 0;
        return count;
    }

private slots:
    void init()
    {
        m_f = std::make_unique<FrameFixture>(ViewPlace::OwnWindow);
        QVERIFY(QTest::qWaitForWindowExposed(m_f->view));
    }

    void cleanup() { m_f.reset(); }

    // Nothing is outlined at first, the view asks for the calendar with a grey
    // strip of 50 pixels below it, and the first click fills the First Date field.
    void startsWithNothingOutlinedAndFirstDateNext()
    {
        QCOMPARE(AccessibleText(QAccessible::Value), QString());
        const QImage screen = Screen();
        QCOMPARE(screen, Picture(2000));
        QCOMPARE(m_f->view->sizeHint(), QSize(Layout().totalWidth, Layout().totalHeight + 50));
        for (int y = Layout().totalHeight; y < screen.height(); ++y) {
            for (int x = 0; x < screen.width(); ++x)
                QCOMPARE(screen.pixel(x, y), kGreyPixel);
        }
        ClickAt(CentreOf(CellOfDay(2, 5)));
        QCOMPARE(Field("firstDateEdit"), QStringLiteral("3.5.2000"));
        QCOMPARE(Field("secondDateEdit"), QString());
    }

    void windowShowsThePictureAndGreyBeyond_data()
    {
        QTest::addColumn<int>("extraWidth");
        QTest::addColumn<int>("extraHeight");
        QTest::newRow("larger window") << 40 << 30;
        QTest::newRow("smaller window") << -200 << -100;
    }

    void windowShowsThePictureAndGreyBeyond()
    {
        QFETCH(int, extraWidth);
        QFETCH(int, extraHeight);
        const QImage picture = Picture(2000);
        m_f->view->resize(picture.width() + extraWidth, picture.height() + extraHeight);
        const QImage screen = Screen();
        QCOMPARE(screen.size(), m_f->view->size());
        const QRect shared = screen.rect() & picture.rect();
        QCOMPARE(screen.copy(shared), picture.copy(shared));
        for (int y = 0; y < screen.height(); ++y) {
            for (int x = shared.right() + 1; x < screen.width(); ++x)
                QCOMPARE(screen.pixel(x, y), kGreyPixel);
        }
        for (int y = shared.bottom() + 1; y < screen.height(); ++y)
            QCOMPARE(screen.pixel(0, y), kGreyPixel);
    }

    void updateRepaintsTheNewYear()
    {
        QCOMPARE(Screen(), Picture(2000));
        m_f->document.SetYear(2015);
        QCOMPARE(Screen(), Picture(2015));
    }

    void hoverOutlinesTheDayAndShowsItsDate_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<bool>("holiday");
        QTest::addColumn<QString>("pane");
        QTest::addColumn<QString>("outlined");
        QTest::newRow("6 March, a Monday") << 2 << 6 << false << QStringLiteral("6  March  2000")
                                           << QStringLiteral("6 March 2000");
        QTest::newRow("5 March, a Sunday") << 2 << 5 << true << QStringLiteral("5  March  2000")
                                           << QStringLiteral("5 March 2000, holiday");
        QTest::newRow("31 December, row 5") << 11 << 31 << true << QStringLiteral("31  December  2000")
                                            << QStringLiteral("31 December 2000, holiday");
        QTest::newRow("1 January, Saturday") << 0 << 1 << false << QStringLiteral("1  January  2000")
                                             << QStringLiteral("1 January 2000");
    }

    void hoverOutlinesTheDayAndShowsItsDate()
    {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(bool, holiday);
        QFETCH(QString, pane);
        QFETCH(QString, outlined);
        const Cell cell = CellOfDay(month, day);
        MoveTo(CentreOf(cell));
        QCOMPARE(DatePane(), pane);
        QCOMPARE(AccessibleText(QAccessible::Value), outlined);
        const QImage screen = Screen();
        const CellRect rect = RectOf(cell);
        QCOMPARE(CountOnOutline(screen, rect, holiday ? kRedPixel : kBlackPixel), OutlinePixels(rect).size());
        // Just outside and just inside the outline the picture is untouched.
        const QImage picture = Picture(2000);
        for (const QPoint& point : {QPoint(rect.left - 1, rect.top - 1), QPoint(rect.right + 1, rect.bottom + 1),
                                    QPoint(rect.left + 1, rect.top + 1)})
            QCOMPARE(screen.pixel(point), picture.pixel(point));
    }

    void movingToANeighbourMovesTheFrame()
    {
        const Cell monday = CellOfDay(2, 6);
        const Cell tuesday = CellOfDay(2, 7);
        MoveTo(CentreOf(monday));
        QCOMPARE(CountOnOutline(Screen(), RectOf(monday), kBlackPixel), OutlinePixels(RectOf(monday)).size());
        MoveTo(CentreOf(tuesday));
        QCOMPARE(DatePane(), QStringLiteral("7  March  2000"));
        const QImage screen = Screen();
        // Monday's left column is grey again; the shared column is Tuesday's left edge now.
        const CellRect old = RectOf(monday);
        for (int y = old.top; y <= old.bottom; ++y)
            QCOMPARE(screen.pixel(old.left, y), kGreyPixel);
        for (int x = old.left; x < old.right; ++x) {
            QCOMPARE(screen.pixel(x, old.top), kGreyPixel);
            QCOMPARE(screen.pixel(x, old.bottom), kGreyPixel);
        }
        QCOMPARE(CountOnOutline(screen, RectOf(tuesday), kBlackPixel), OutlinePixels(RectOf(tuesday)).size());
    }

    // Places in a box but outside its day area, and empty cells, erase the frame
    // and empty the pane.
    void erasingPlaces_data()
    {
        QTest::addColumn<QPoint>("offset");  // from the box origin, in units of w and h plus pixels
        QTest::addColumn<QPoint>("pixels");
        QTest::newRow("title") << QPoint(3, 0) << QPoint(0, 5 + 1);
        QTest::newRow("upper heads line") << QPoint(1, 1) << QPoint(5 + 2, 5 + 1);
        QTest::newRow("lower heads line") << QPoint(0, 2) << QPoint(5 + 2, 5 + 1);
        QTest::newRow("first pixel column of column 0") << QPoint(0, 3) << QPoint(5, 5 + 2);
        QTest::newRow("first pixel row of row 0") << QPoint(3, 3) << QPoint(5 + 2, 5);
        QTest::newRow("left margin") << QPoint(0, 5) << QPoint(2, 5);
        QTest::newRow("empty cell, January row 0") << QPoint(0, 3) << QPoint(5 + 2, 5 + 2);
    }

    void erasingPlaces()
    {
        QFETCH(QPoint, offset);
        QFETCH(QPoint, pixels);
        const Cell monday = CellOfDay(0, 3);
        MoveTo(CentreOf(monday));
        QCOMPARE(AccessibleText(QAccessible::Value), QStringLiteral("3 January 2000"));
        const BoxOrigin box = Layout().GetBoxOrigin(0);
        const QPoint point(box.left + offset.x() * Layout().columnStep + pixels.x(),
                           box.top + offset.y() * Layout().lineHeight + pixels.y());
        MoveTo(point);
        QCOMPARE(DatePane(), QString());
        QCOMPARE(AccessibleText(QAccessible::Value), QString());
        QCOMPARE(Screen(), Picture(2000));
        // The day is forgotten: coming back outlines it again.
        MoveTo(CentreOf(monday));
        VerifyOutlined(monday, kBlackPixel, QStringLiteral("3 January 2000"));
    }

    // Outside every box nothing is erased, but the pane is emptied.
    void leavingAllBoxesKeepsTheFrame()
    {
        const BoxOrigin february = Layout().GetBoxOrigin(1);
        const QPoint outside[] = {
            {february.left - 5, 50},                  // gap between January and February
            {50, 5},                                  // outer top margin
            {50, Layout().totalHeight + 20},       // strip below the calendar
        };
        for (const QPoint& point : outside) {
            MoveTo(CentreOf(CellOfDay(0, 3)));
            const QImage framed = Screen();
            MoveTo(point);
            QCOMPARE(DatePane(), QString());
            QCOMPARE(AccessibleText(QAccessible::Value), QStringLiteral("3 January 2000"));
            QCOMPARE(Screen(), framed);
        }
    }

    // The pointer leaving the view takes its outline and its date away; an
    // outline the keys put stays, with its date.
    void leavingTheViewEndsTheHover()
    {
        MoveTo(CentreOf(CellOfDay(0, 3)));
        QCOMPARE(DatePane(), QStringLiteral("3  January  2000"));
        Leave();
        QCOMPARE(DatePane(), QString());
        QCOMPARE(AccessibleText(QAccessible::Value), QString());
        QCOMPARE(Screen(), Picture(2000));

        Press({Qt::Key_Right});
        QCOMPARE(DatePane(), QStringLiteral("1  January  2000"));
        Leave();
        QCOMPARE(DatePane(), QStringLiteral("1  January  2000"));
        QCOMPARE(AccessibleText(QAccessible::Value), QStringLiteral("1 January 2000"));
    }

    // The Holiday Rules dialog tells of the day the keys outlined, or else of
    // the day last picked; never of a day the pointer only passes over.
    void rulesDialogTellsOfTheKeysOrThePickNeverTheHover()
    {
        MoveTo(CentreOf(CellOfDay(5, 4)));
        QCOMPARE(RulesDialogDay(), QString());
        ClickAt(CentreOf(CellOfDay(2, 6)));
        MoveTo(CentreOf(CellOfDay(5, 4)));
        QCOMPARE(RulesDialogDay(), QStringLiteral("\u25B6 decides 6 March 2000"));
        // The dialog over the view may have ended the hover: the keys start from the pointer's day.
        MoveTo(CentreOf(CellOfDay(5, 4)));
        Press({Qt::Key_Right});
        QCOMPARE(RulesDialogDay(), QStringLiteral("\u25B6 decides 5 June 2000"));
        MoveTo(CentreOf(CellOfDay(7, 1)));
        QCOMPARE(RulesDialogDay(), QStringLiteral("\u25B6 decides 6 March 2000"));
        // New: the day picked before is no day of the new calendar.
        m_f->document.New();
        QCOMPARE(RulesDialogDay(), QString());
    }

    // The pointer entering at a point, without moving, leaves the outline, the
    // date pane and the outlined day as a move to that point does.
    void enterActsAsAMoveToThePoint_data()
    {
        QTest::addColumn<QPoint>("point");
        // The points of a fresh calendar, which each row starts with; the
        // rows are listed before the first row's init().
        m_f = std::make_unique<FrameFixture>();
        const BoxOrigin january = Layout().GetBoxOrigin(0);
        QTest::newRow("a day") << CentreOf(CellOfDay(2, 6));
        QTest::newRow("another day than before") << CentreOf(CellOfDay(11, 31));
        QTest::newRow("a box's title") << QPoint(january.left + 3 * Layout().columnStep, january.top + 6);
        QTest::newRow("below the calendar") << QPoint(50, Layout().totalHeight + 20);
        m_f.reset();
    }

    void enterActsAsAMoveToThePoint()
    {
        QFETCH(QPoint, point);
        const QPoint before = CentreOf(CellOfDay(2, 6));
        struct Seen {
            QString pane, outlined;
            QImage screen;
        };
        const auto arrive = [&](const std::function<void(const QPoint&)>& how) {
            m_f->view->EraseHoverFrame();
            MoveTo(before);
            how(point);
            return Seen{DatePane(), AccessibleText(QAccessible::Value), Screen()};
        };
        const Seen moved = arrive([this](const QPoint& at) { MoveTo(at); });
        const Seen entered = arrive([this](const QPoint& at) { EnterAt(at); });
        QCOMPARE(entered.pane, moved.pane);
        QCOMPARE(entered.outlined, moved.outlined);
        QCOMPARE(entered.screen, moved.screen);
    }

    // An update repaints without the frame but keeps the pointer state: a move
    // within the same cell draws nothing, a move to another day draws again.
    void updateWipesTheFrameButKeepsTheHoverCell()
    {
        const Cell monday = CellOfDay(2, 6);
        MoveTo(CentreOf(monday));
        emit m_f->document.updated();
        QCOMPARE(Screen(), Picture(2000));
        QCOMPARE(AccessibleText(QAccessible::Value), QString());
        MoveTo(CentreOf(monday) + QPoint(1, 1));
        QCOMPARE(Screen(), Picture(2000));
        QCOMPARE(DatePane(), QStringLiteral("6  March  2000"));
        const Cell tuesday = CellOfDay(2, 7);
        MoveTo(CentreOf(tuesday));
        QCOMPARE(CountOnOutline(Screen(), RectOf(tuesday), kBlackPixel), OutlinePixels(RectOf(tuesday)).size());
    }

    // Hovering draws on the window only: the calendar picture is not drawn again.
    void hoverDoesNotRedrawTheCalendar()
    {
        QCOMPARE(Screen(), Picture(2000));
        // The view reads another year from now on without being told.
        CalendarDocument other;
        other.SetYear(2015);
        m_f->view->SetDocument(&other);
        const Cell day = CellOfDay(5, 10);
        MoveTo(CentreOf(day));
        QImage expected = Picture(2000);
        const QImage screen = Screen();
        m_f->view->SetDocument(&m_f->document);
        for (const QPoint& point : OutlinePixels(RectOf(day)))
            expected.setPixel(point, screen.pixel(point));
        QCOMPARE(screen, expected);
    }

    // A view that outlives its document shows none, rather than one that is gone.
    void viewOutlivingItsDocumentIsDetached()
    {
        YearView view;
        {
            CalendarDocument document;
            view.SetDocument(&document);
            QCOMPARE(view.GetDocument(), &document);
        }
        QCOMPARE(view.GetDocument(), nullptr);
    }

    void clicksFillTheDateFieldsInTurn()
    {
        ClickAt(CentreOf(CellOfDay(2, 5)));
        QCOMPARE(Field("firstDateEdit"), QStringLiteral("3.5.2000"));
        QCOMPARE(Field("secondDateEdit"), QString());
        ClickAt(CentreOf(CellOfDay(11, 31)));
        QCOMPARE(Field("firstDateEdit"), QStringLiteral("3.5.2000"));
        QCOMPARE(Field("secondDateEdit"), QStringLiteral("12.31.2000"));
        ClickAt(CentreOf(CellOfDay(0, 1)));
        QCOMPARE(Field("firstDateEdit"), QStringLiteral("1.1.2000"));
        QCOMPARE(Field("secondDateEdit"), QStringLiteral("12.31.2000"));
    }

    // Whatever byte a calendar file gives as separator (any but a digit or
    // NUL), the clicked dates show it and read back in Calculate Period.
    void clickedDatesReadBackWithTheFileSeparator_data()
    {
        QTest::addColumn<char>("separator");
        for (const char separator : {'.', '\n', '\x80', '\xFF'})
            QTest::addRow("0x%02X", static_cast<unsigned char>(separator)) << separator;
    }

    void clickedDatesReadBackWithTheFileSeparator()
    {
        QFETCH(char, separator);
        MessageBoxRecorder messages;
        tembrik::CalendarFile calendar = m_f->document.GetCalendar();
        calendar.separator = separator;
        m_f->document.SetCalendar(calendar);
        ClickAt(CentreOf(CellOfDay(2, 5)));
        ClickAt(CentreOf(CellOfDay(11, 31)));
        const QString shown(QChar::fromLatin1(separator));
        QCOMPARE(Field("firstDateEdit"), "3" + shown + "5" + shown + "2000");
        QCOMPARE(Field("secondDateEdit"), "12" + shown + "31" + shown + "2000");

        Named<QPushButton>(m_f->frame, "calculatePeriodButton")->click();
        QCOMPARE(messages.Texts(), std::vector<QString>{});
        QCOMPARE(qobject_cast<QLabel*>(Named(m_f->frame, "daysLabel"))->text(),
                 "301 days from 3" + shown + "5" + shown + "2000 to 12" + shown + "31" + shown + "2000");
    }

    // The picked days are counted as picked: a change of the date order or
    // the separator writes them in the new ones, and the count stays; a field
    // the user typed into is read as typed, in the order of the moment.
    void pickedDaysCountAsPickedTypedTextIsRead_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("order");
        QTest::addColumn<char>("separator");
        QTest::addColumn<QPoint>("firstPick");  // month (1-based), day
        QTest::addColumn<QPoint>("secondPick");
        QTest::addColumn<int>("orderAfter");
        QTest::addColumn<char>("separatorAfter");
        QTest::addColumn<QString>("typedFirst");  // typed over the First Date field; none when empty
        QTest::addColumn<QString>("days");
        QTest::addColumn<int>("messages");
        const int dmy = tembrik::kOrderDayMonthYear;
        const int mdy = tembrik::kOrderMonthDayYear;
        const int ymd = tembrik::kOrderYearMonthDay;
        // "5.3.2000" would read as 3 May, "20.3.2000" as no date.
        QTest::newRow("order changed") << 2000 << dmy << '.' << QPoint(3, 5) << QPoint(3, 20) << mdy << '.' << ""
                                       << "15 days from 3.5.2000 to 3.20.2000" << 0;
        // "1.12.31" would read as 1 December 31.
        QTest::newRow("year 1, year first, then day first")
            << 1 << ymd << '.' << QPoint(1, 1) << QPoint(12, 31) << dmy << '.' << ""
            << "364 days from 1.1.1 to 31.12.1" << 0;
        // "12.31.2999" would read as year 12, month 31.
        QTest::newRow("year 2999, month first, then year first")
            << 2999 << mdy << '.' << QPoint(12, 31) << QPoint(1, 1) << ymd << '.' << ""
            << "364 days from 2999.1.1 to 2999.12.31" << 0;
        // "5,3,2000" would not read with the separator ".".
        QTest::newRow("separator changed") << 2000 << dmy << ',' << QPoint(3, 5) << QPoint(3, 20) << dmy << '.' << ""
                                           << "15 days from 5.3.2000 to 20.3.2000" << 0;
        QTest::newRow("typed over a pick") << 2000 << dmy << '.' << QPoint(3, 5) << QPoint(3, 20) << dmy << '.'
                                           << "1.3.2000" << "19 days from 1.3.2000 to 20.3.2000" << 0;
        // The picked text typed again reads in the new order: 3 May.
        QTest::newRow("the picked text typed again") << 2000 << dmy << '.' << QPoint(3, 5) << QPoint(3, 20) << mdy
                                                     << '.' << "5.3.2000" << "44 days from 3.20.2000 to 5.3.2000" << 0;
        QTest::newRow("typed text that is no date") << 2000 << dmy << '.' << QPoint(3, 5) << QPoint(3, 20) << dmy
                                                    << '.' << "x" << "Days:" << 1;
    }

    void pickedDaysCountAsPickedTypedTextIsRead()
    {
        QFETCH(int, year);
        QFETCH(int, order);
        QFETCH(char, separator);
        QFETCH(QPoint, firstPick);
        QFETCH(QPoint, secondPick);
        QFETCH(int, orderAfter);
        QFETCH(char, separatorAfter);
        QFETCH(QString, typedFirst);
        QFETCH(QString, days);
        QFETCH(int, messages);
        MessageBoxRecorder recorder;
        tembrik::CalendarFile calendar = m_f->document.GetCalendar();
        calendar.year = year;
        calendar.dateOrder = order;
        calendar.separator = separator;
        m_f->document.SetCalendar(calendar);
        ClickAt(CentreOf(CellOfDay(firstPick.x() - 1, firstPick.y())));
        ClickAt(CentreOf(CellOfDay(secondPick.x() - 1, secondPick.y())));
        QVERIFY(!Field("firstDateEdit").isEmpty() && !Field("secondDateEdit").isEmpty());
        const QString counts = qobject_cast<QLabel*>(Named(m_f->frame, "holidaysCounterLabel"))->text();

        calendar.dateOrder = orderAfter;
        calendar.separator = separatorAfter;
        m_f->document.SetCalendar(calendar);
        if (typedFirst.isEmpty())
            QCOMPARE(qobject_cast<QLabel*>(Named(m_f->frame, "holidaysCounterLabel"))->text(), counts);
        if (!typedFirst.isEmpty()) {
            auto* first = Named<QLineEdit>(m_f->frame, "firstDateEdit");
            first->selectAll();
            QTest::keyClicks(first, typedFirst);
            QCOMPARE(first->text(), typedFirst);
        }
        Named<QPushButton>(m_f->frame, "calculatePeriodButton")->click();
        QCOMPARE(qobject_cast<QLabel*>(Named(m_f->frame, "daysLabel"))->text(), days);
        QCOMPARE(static_cast<int>(recorder.Texts().size()), messages);
    }

    // A click on an empty cell writes nothing but passes the turn: the next
    // day clicked goes to the Second Date field.
    void clickOnAnEmptyCellOnlyPassesTheTurn()
    {
        const BoxOrigin january = Layout().GetBoxOrigin(0);
        const QPoint emptyCell(january.left + 5 + Layout().columnStep / 2,
                               january.top + 5 + 3 * Layout().lineHeight + Layout().lineHeight / 2);
        ClickAt(emptyCell);
        QCOMPARE(Field("firstDateEdit"), QString());
        QCOMPARE(Field("secondDateEdit"), QString());
        ClickAt(CentreOf(CellOfDay(0, 3)));
        QCOMPARE(Field("firstDateEdit"), QString());
        QCOMPARE(Field("secondDateEdit"), QStringLiteral("1.3.2000"));
    }

    void clicksOutsideDayAreasChangeNothing()
    {
        const BoxOrigin january = Layout().GetBoxOrigin(0);
        const BoxOrigin february = Layout().GetBoxOrigin(1);
        for (const QPoint& point : {QPoint(january.left + 60, january.top + 7),            // title
                                    QPoint(january.left + 30, january.top + 6 + Layout().lineHeight * 2),  // heads
                                    QPoint(february.left - 4, 60),                          // gap
                                    QPoint(3, 3)})                                          // outer margin
            ClickAt(point);
        QCOMPARE(Field("firstDateEdit"), QString());
        QCOMPARE(Field("secondDateEdit"), QString());
        // The turn is still the First Date field's.
        ClickAt(CentreOf(CellOfDay(0, 3)));
        QCOMPARE(Field("firstDateEdit"), QStringLiteral("1.3.2000"));
        QCOMPARE(Field("secondDateEdit"), QString());
    }

    // ---- Keyboard ----------------------------------------------------------------

    // Arrow, page and Home/End keys from a day the pointer outlined, or from none.
    void arrowKeysMoveTheOutline_data()
    {
        QTest::addColumn<int>("startMonth");  // -1: nothing outlined
        QTest::addColumn<int>("startDay");
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("pane");
        QTest::newRow("first key outlines 1 January") << -1 << 0 << Keys{Qt::Key_Down} << 0 << 1
                                                      << QStringLiteral("1  January  2000");
        QTest::newRow("31 January to 1 February") << 0 << 31 << Keys{Qt::Key_Right} << 1 << 1
                                                  << QStringLiteral("1  February  2000");
        QTest::newRow("1 March back to 29 February") << 2 << 1 << Keys{Qt::Key_Left} << 1 << 29
                                                     << QStringLiteral("29  February  2000");
        QTest::newRow("a week up across months") << 2 << 5 << Keys{Qt::Key_Up} << 1 << 27
                                                 << QStringLiteral("27  February  2000");
        QTest::newRow("a week down across months") << 0 << 30 << Keys{Qt::Key_Down} << 1 << 6
                                                   << QStringLiteral("6  February  2000");
        QTest::newRow("stops at 1 January") << 0 << 3 << Keys{Qt::Key_Up, Qt::Key_Left} << 0 << 1
                                            << QStringLiteral("1  January  2000");
        QTest::newRow("stops at 31 December") << 11 << 28 << Keys{Qt::Key_Down, Qt::Key_Right} << 11 << 31
                                              << QStringLiteral("31  December  2000");
        QTest::newRow("round trip") << 5 << 15 << Keys{Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}
                                    << 5 << 15 << QStringLiteral("15  June  2000");

        const int ctrlHome = (Qt::CTRL | Qt::Key_Home).toCombined();
        const int ctrlEnd = (Qt::CTRL | Qt::Key_End).toCombined();
        QTest::newRow("a month down") << 0 << 15 << Keys{Qt::Key_PageDown} << 1 << 15
                                      << QStringLiteral("15  February  2000");
        QTest::newRow("a month up to a shorter month") << 2 << 31 << Keys{Qt::Key_PageUp} << 1 << 29
                                                       << QStringLiteral("29  February  2000");
        QTest::newRow("eleven months down") << 0 << 1 << Keys(11, Qt::Key_PageDown) << 11 << 1
                                            << QStringLiteral("1  December  2000");
        QTest::newRow("no month before January") << 0 << 20 << Keys{Qt::Key_PageUp} << 0 << 20
                                                 << QStringLiteral("20  January  2000");
        QTest::newRow("no month after December") << 11 << 20 << Keys{Qt::Key_PageDown} << 11 << 20
                                                 << QStringLiteral("20  December  2000");
        QTest::newRow("Home: first of the month") << 3 << 17 << Keys{Qt::Key_Home} << 3 << 1
                                                  << QStringLiteral("1  April  2000");
        QTest::newRow("End: last of the month") << 3 << 17 << Keys{Qt::Key_End} << 3 << 30
                                                << QStringLiteral("30  April  2000");
        QTest::newRow("End in a leap February") << 1 << 2 << Keys{Qt::Key_End} << 1 << 29
                                                << QStringLiteral("29  February  2000");
        QTest::newRow("Ctrl+Home: 1 January") << 7 << 9 << Keys{ctrlHome} << 0 << 1
                                              << QStringLiteral("1  January  2000");
        QTest::newRow("Ctrl+End: 31 December") << 7 << 9 << Keys{ctrlEnd} << 11 << 31
                                               << QStringLiteral("31  December  2000");
    }

    void arrowKeysMoveTheOutline()
    {
        QFETCH(int, startMonth);
        QFETCH(int, startDay);
        QFETCH(Keys, keys);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QString, pane);
        if (startMonth >= 0)
            MoveTo(CentreOf(CellOfDay(startMonth, startDay)));
        Press(keys);
        QCOMPARE(DatePane(), pane);
        const Cell cell = CellOfDay(month, day);
        const bool holiday = m_f->document.GetYearGrid().HolidayAt(cell) != 0;
        VerifyOutlined(cell, holiday ? kRedPixel : kBlackPixel,
                       pane.simplified() + (holiday ? QStringLiteral(", holiday") : QString()));
        // Only the one outline is on the window.
        QImage expected = Picture(2000);
        const QImage screen = Screen();
        for (const QPoint& point : OutlinePixels(RectOf(cell)))
            expected.setPixel(point, screen.pixel(point));
        QCOMPARE(screen, expected);
    }

    // Without an outline the first key starts at the first of the month last outlined.
    void firstKeyStartsInTheMonthLastOutlined()
    {
        MoveTo(CentreOf(CellOfDay(6, 20)));
        const BoxOrigin july = Layout().GetBoxOrigin(6);
        MoveTo(QPoint(july.left + 2, july.top + 2));  // the box's margin erases the frame
        QCOMPARE(AccessibleText(QAccessible::Value), QString());
        Press({Qt::Key_Right});
        VerifyOutlined(CellOfDay(6, 1), kBlackPixel, QStringLiteral("1 July 2000"));
        QCOMPARE(DatePane(), QStringLiteral("1  July  2000"));
    }

    // An update hides the frame; the next key draws it again, even on the same cell.
    void keyAfterAnUpdateDrawsTheOutlineAgain()
    {
        const Cell first = CellOfDay(0, 1);
        Press({Qt::Key_Right});
        emit m_f->document.updated();
        QCOMPARE(Screen(), Picture(2000));
        Press({Qt::Key_Right});
        VerifyOutlined(first, kBlackPixel, QStringLiteral("1 January 2000"));
    }

    // Space and Enter put the outlined day into the date fields in turn, exactly
    // as clicks on the same days do.
    void enterAndSpacePickTheOutlinedDayLikeClicks()
    {
        Press({Qt::Key_Right, Qt::Key_Return, Qt::Key_Right, Qt::Key_Space});
        const QString keyedFirst = Field("firstDateEdit");
        const QString keyedSecond = Field("secondDateEdit");
        QCOMPARE(keyedFirst, QStringLiteral("1.1.2000"));
        QCOMPARE(keyedSecond, QStringLiteral("1.2.2000"));

        // Two picks hand the turn back to the First Date field.
        for (const char* id : {"firstDateEdit", "secondDateEdit"})
            qobject_cast<QLineEdit*>(Named(m_f->frame, id))->clear();
        ClickAt(CentreOf(CellOfDay(0, 1)));
        ClickAt(CentreOf(CellOfDay(0, 2)));
        QCOMPARE(Field("firstDateEdit"), keyedFirst);
        QCOMPARE(Field("secondDateEdit"), keyedSecond);

        // From 2 January a week down and the keypad's Enter pick 9 January, into
        // the First Date field again.
        MoveTo(CentreOf(CellOfDay(0, 2)));
        Press({Qt::Key_Down, Qt::Key_Enter});
        QCOMPARE(Field("firstDateEdit"), QStringLiteral("1.9.2000"));
        QCOMPARE(Field("secondDateEdit"), keyedSecond);
    }

    // The menu of a day: the right button asks for the day under it, at the
    // pointer, the keyboard for the outlined day, below it; empty cells and no
    // outline ask nothing.
    void dayMenuIsAskedForTheDay()
    {
        // Only the report is checked here: the frame's menu would wait for a person.
        QObject::disconnect(m_f->view, &YearView::dayMenuRequested, nullptr, nullptr);
        QSignalSpy asked(m_f->view, &YearView::dayMenuRequested);
        const auto askWith = [&](QContextMenuEvent::Reason reason, const QPoint& point) {
            QContextMenuEvent event(reason, point, m_f->view->mapToGlobal(point));
            QCoreApplication::sendEvent(m_f->view, &event);
        };
        askWith(QContextMenuEvent::Keyboard, QPoint());
        QCOMPARE(asked.count(), 0);
        askWith(QContextMenuEvent::Mouse, CentreOf(CellOfDay(4, 3)));
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.at(0).at(0).value<tembrik::Date>(), (tembrik::Date{2000, 5, 3}));
        askWith(QContextMenuEvent::Mouse, CentreOf({0, 0, 0}));  // before 1 January
        QCOMPARE(asked.count(), 1);
        Press({Qt::Key_Right, Qt::Key_Right});
        askWith(QContextMenuEvent::Keyboard, QPoint());
        QCOMPARE(asked.count(), 2);
        QCOMPARE(asked.at(1).at(0).value<tembrik::Date>(), (tembrik::Date{2000, 1, 2}));
        // From the keyboard the menu opens below the outlined day, wherever the pointer is.
        const CellRect outlined = RectOf(CellOfDay(0, 2));
        QCOMPARE(asked.at(1).at(1).toPoint(), m_f->view->mapToGlobal(QPoint(outlined.left, outlined.bottom)));
        // A pick is remembered for the Holiday Rules dialog.
        ClickAt(CentreOf(CellOfDay(11, 31)));
        QCOMPARE(m_f->view->PickedDay(), (std::optional<tembrik::Date>{tembrik::Date{2000, 12, 31}}));
    }

    void enterWithoutAnOutlineChangesNothing()
    {
        Press({Qt::Key_Return, Qt::Key_Space});
        QCOMPARE(Field("firstDateEdit"), QString());
        QCOMPARE(Field("secondDateEdit"), QString());
        // With a day outlined the same key picks it, into the First Date field.
        Press({Qt::Key_Right, Qt::Key_Return});
        QCOMPARE(Field("firstDateEdit"), QStringLiteral("1.1.2000"));
        QCOMPARE(Field("secondDateEdit"), QString());
    }

    // ---- Assistive technology --------------------------------------------------

    void accessibleNameAndOutlinedDayAsValue()
    {
        QCOMPARE(AccessibleText(QAccessible::Name), QStringLiteral("Year calendar"));
        QCOMPARE(AccessibleText(QAccessible::Value), QString());
        QSignalSpy changes(m_f->view, &YearView::outlinedDayChanged);

        MoveTo(CentreOf(CellOfDay(2, 5)));
        QCOMPARE(AccessibleText(QAccessible::Value), QStringLiteral("5 March 2000, holiday"));
        MoveTo(CentreOf(CellOfDay(2, 5)) + QPoint(1, 0));  // same day: no change
        Press({Qt::Key_Right});
        QCOMPARE(AccessibleText(QAccessible::Value), QStringLiteral("6 March 2000"));
        const BoxOrigin march = Layout().GetBoxOrigin(2);
        MoveTo(QPoint(march.left + 2, march.top + 2));
        QCOMPARE(AccessibleText(QAccessible::Value), QString());
        MoveTo(QPoint(march.left - 4, march.top + 2));  // gap: no change
        QCOMPARE(changes.size(), 3);
    }

    // An update takes the frame off the window: nothing is outlined any more.
    void updateClearsTheValue()
    {
        MoveTo(CentreOf(CellOfDay(2, 6)));
        QSignalSpy changes(m_f->view, &YearView::outlinedDayChanged);
        emit m_f->document.updated();
        QCOMPARE(AccessibleText(QAccessible::Value), QString());
        QCOMPARE(changes.size(), 1);
    }

    // One child for each day of the shown year, named by its date and placed
    // on its cell.
    void dayChildrenNameTheDaysOfTheYear()
    {
        QAccessibleInterface* view = ViewAccessible();
        QCOMPARE(view->childCount(), 366);
        const struct {
            int index, month, day;
            const char* name;
        } days[] = {
            {0, 0, 1, "1 January 2000"},
            {1, 0, 2, "2 January 2000, holiday"},
            {59, 1, 29, "29 February 2000"},
            {64, 2, 5, "5 March 2000, holiday"},
            {365, 11, 31, "31 December 2000, holiday"},
        };
        for (const auto& day : days) {
            QAccessibleInterface* child = view->child(day.index);
            QVERIFY(child);
            QCOMPARE(child->text(QAccessible::Name), QString::fromUtf8(day.name));
            QCOMPARE(child->role(), QAccessible::Cell);
            QCOMPARE(child->parent(), view);
            QCOMPARE(view->indexOfChild(child), day.index);
            QCOMPARE(view->child(day.index), child);  // one interface for each day
            const QPoint centre = m_f->view->mapToGlobal(CentreOf(CellOfDay(day.month, day.day)));
            QVERIFY(child->rect().contains(centre));
            QCOMPARE(view->childAt(centre.x(), centre.y()), child);
        }
        QCOMPARE(view->child(366), nullptr);
        QCOMPARE(view->child(-1), nullptr);

        // Another year: its days, and the children of the old one are gone.
        const QAccessible::Id leapDay = QAccessible::uniqueId(view->child(59));
        m_f->document.SetYear(2001);
        QCOMPARE(view->childCount(), 365);
        QCOMPARE(QAccessible::accessibleInterface(leapDay), nullptr);
        QCOMPARE(view->child(59)->text(QAccessible::Name), QStringLiteral("1 March 2001"));
        QCOMPARE(view->child(364)->text(QAccessible::Name), QStringLiteral("31 December 2001"));
    }

    // While the view has the keyboard focus the outlined day's child has it
    // too, whether the keys or the pointer moved the outline.
    void outlinedDayHasTheAccessibleFocus()
    {
        m_f->view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_f->view));
        m_f->view->clearFocus();  // the active window gave it the focus
        m_f->view->setFocus(Qt::TabFocusReason);
        QCOMPARE(FocusedDays(), QStringList{QStringLiteral("1 January 2000")});

        const struct {
            Keys keys;
            const char* focused;
        } moves[] = {
            {{Qt::Key_Right}, "2 January 2000, holiday"},
            {{Qt::Key_Down, Qt::Key_Left}, "8 January 2000"},
            {{Qt::Key_Space}, "8 January 2000"},
            {{Qt::Key_Up, Qt::Key_Up}, "1 January 2000"},
        };
        for (const auto& move : moves) {
            Press(move.keys);
            QCOMPARE(FocusedDays(), QStringList{QString::fromUtf8(move.focused)});
            QCOMPARE(ViewAccessible()->focusChild()->text(QAccessible::Name), QString::fromUtf8(move.focused));
        }
        MoveTo(CentreOf(CellOfDay(2, 6)));
        QCOMPARE(FocusedDays(), QStringList{QStringLiteral("6 March 2000")});

        // An update takes the outline off: no day is focused until a key
        // outlines the first of the month again.
        emit m_f->document.updated();
        QCOMPARE(FocusedDays(), QStringList());
        QCOMPARE(ViewAccessible()->focusChild(), ViewAccessible());
        Press({Qt::Key_Right});
        QCOMPARE(FocusedDays(), QStringList{QStringLiteral("1 March 2000")});

        // Without the keyboard focus no day has it; the value still names the day.
        m_f->view->clearFocus();
        QCOMPARE(FocusedDays(), QStringList());
        QCOMPARE(AccessibleText(QAccessible::Value), QStringLiteral("1 March 2000"));
    }

    // With no frame showing its reports the view still outlines days, and a
    // click still takes its turn: with the frame back, the next day goes to
    // Second Date.
    // ---- Today ---------------------------------------------------------------------

    // Today carries a blue outline in its own year only, under the hover frame;
    // otherwise the window shows the export's picture.
    void todayIsMarkedInItsYearOnly()
    {
        const TodayIs today("2000-03-06");
        const Cell monday6 = CellOfDay(2, 6);
        const int ring = static_cast<int>(OutlinePixels(RectOf(monday6)).size());
        m_f->view->ShowToday(true);
        QImage expected = Picture(2000);
        for (const QPoint& point : OutlinePixels(RectOf(monday6)))
            expected.setPixel(point, kBluePixel);
        QCOMPARE(Screen(), expected);

        MoveTo(CentreOf(monday6));
        VerifyOutlined(monday6, kBlackPixel, QStringLiteral("6 March 2000"));
        MoveTo(CentreOf(CellOfDay(2, 20)));
        QCOMPARE(CountOnOutline(Screen(), RectOf(monday6), kBluePixel), ring);

        m_f->document.SetYear(2001);
        const QImage other = Screen();
        for (int y = 0; y < other.height(); ++y) {
            for (int x = 0; x < other.width(); ++x)
                QVERIFY(other.pixel(x, y) != kBluePixel);
        }
        m_f->document.SetYear(2000);
        m_f->view->ShowToday(false);
        QCOMPARE(CountOnOutline(Screen(), RectOf(monday6), kBluePixel), 0);
    }

    // Just after midnight the mark moves to the new day.
    void todayMarkMovesAtMidnight()
    {
        const TodayIs monday("2000-03-06");
        m_f->view->ShowToday(true);
        QCOMPARE(CountOnOutline(Screen(), RectOf(CellOfDay(2, 6)), kBluePixel),
                 static_cast<int>(OutlinePixels(RectOf(CellOfDay(2, 6))).size()));
        const TodayIs tuesday("2000-03-07");
        m_f->view->RefreshToday();
        const QImage screen = Screen();
        // The two cells share a column of pixels: the new day's outline holds it.
        QCOMPARE(CountOnOutline(screen, RectOf(CellOfDay(2, 7)), kBluePixel),
                 static_cast<int>(OutlinePixels(RectOf(CellOfDay(2, 7))).size()));
        QCOMPARE(CountOnOutline(screen, RectOf(CellOfDay(2, 6)), kBluePixel),
                 RectOf(CellOfDay(2, 6)).bottom - RectOf(CellOfDay(2, 6)).top + 1);
    }

    void viewWorksWithoutAFrame()
    {
        m_f->frame.SetActiveView(nullptr);
        MoveTo(CentreOf(CellOfDay(2, 6)));
        VerifyOutlined(CellOfDay(2, 6), kBlackPixel, QStringLiteral("6 March 2000"));
        ClickAt(CentreOf(CellOfDay(2, 6)));
        m_f->frame.SetActiveView(m_f->view);
        QCOMPARE(Field("firstDateEdit"), QString());
        // The frame keeps the fields' turn: a pick it did not see takes none.
        ClickAt(CentreOf(CellOfDay(2, 7)));
        QCOMPARE(Field("firstDateEdit"), QStringLiteral("3.7.2000"));
        QCOMPARE(Field("secondDateEdit"), QString());
    }
};

QTEST_MAIN(YearViewTest)
#include "YearViewTest.moc"
