// The picture of a year, drawn into an image and checked pixel by pixel. Every
// position comes from the measured w and h of the view font.
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "calendar/Calendar.h"
#include "calendar/CalendarHolidays.h"
#include "picture/CalendarPicture.h"
#include "picture/DeviceContext.h"
#include "picture/ViewFont.h"
#include "tests/picture/PicturePixels.h"

namespace {

QImage Render(const CalendarLayout& layout, const tembrik::YearGrid& grid, const QFont& font, TextRunCache* cache)
{
    QImage image(PictureSize(layout), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawYearPicture(painter, layout, grid, font, cache);
    return image;
}

// Pixels of `image` inside `area` that are not light grey.
QRect InkBounds(const QImage& image, const QRect& area)
{
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != kGreyPixel)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

}  // namespace

class CalendarPictureTest : public QObject {
    Q_OBJECT

private:
    QFont m_font = CreateViewFont();
    TextUnits m_units;
    CalendarLayout m_layout;
    tembrik::YearGrid m_grid{};
    TextRunCache m_cache;
    QImage m_image;

    // Every day cell of the year, empty or not.
    static QList<tembrik::GridCell> AllCells()
    {
        QList<tembrik::GridCell> cells;
        for (int month = 0; month < tembrik::kMonths; ++month)
            for (int column = 0; column < tembrik::kWeekdays; ++column)
                for (int row = 0; row < tembrik::kWeekRows; ++row)
                    cells.append({month, column, row});
        return cells;
    }

private slots:
    void initTestCase()
    {
        m_units = MeasureTextUnits(m_font);
        m_layout.ComputeLayout(m_units.w, m_units.h);
        m_grid = GridOf(2000);
        m_image = Render(m_layout, m_grid, m_font, &m_cache);
        qInfo("view font %s %s, w = %d, h = %d", qPrintable(QFontInfo(m_font).family()),
              qPrintable(QFontInfo(m_font).styleName()), m_units.w, m_units.h);
        QVERIFY(m_units.w > 0 && m_units.h > 0);
    }

    void pictureIsTotalSizePlusGreyStrip()
    {
        QCOMPARE(m_image.size(), QSize(m_layout.totalWidth, m_layout.totalHeight + 50));
        const QRect strip(0, m_layout.totalHeight - 10, m_image.width(), 60);
        QCOMPARE(CountPixels(m_image, strip, kGreyPixel), strip.width() * strip.height());
        const QRect leftMargin(0, 0, 10, m_image.height());
        QCOMPARE(CountPixels(m_image, leftMargin, kGreyPixel), leftMargin.width() * leftMargin.height());
    }

    void boxOutlinesAreBlackWithRightAndBottomOutside()
    {
        for (int month = 0; month < 12; ++month) {
            const BoxOrigin box = m_layout.GetBoxOrigin(month);
            const int right = box.left + m_layout.boxWidth - 1;
            const int bottom = box.top + m_layout.boxHeight - 1;
            for (int x = box.left; x <= right; ++x) {
                QCOMPARE(m_image.pixel(x, box.top), kBlackPixel);
                QCOMPARE(m_image.pixel(x, bottom), kBlackPixel);
                QCOMPARE(m_image.pixel(x, box.top - 1), kGreyPixel);
                QCOMPARE(m_image.pixel(x, bottom + 1), kGreyPixel);
            }
            for (int y = box.top; y <= bottom; ++y) {
                QCOMPARE(m_image.pixel(box.left, y), kBlackPixel);
                QCOMPARE(m_image.pixel(right, y), kBlackPixel);
                QCOMPARE(m_image.pixel(box.left - 1, y), kGreyPixel);
                QCOMPARE(m_image.pixel(right + 1, y), kGreyPixel);
            }
            // Filled light grey inside: the top margin and a row below the last week row.
            const QRect topMargin(box.left + 1, box.top + 1, m_layout.boxWidth - 2, 4);
            QCOMPARE(CountPixels(m_image, topMargin, kGreyPixel), topMargin.width() * topMargin.height());
        }
    }

    void dayNumbers_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("holiday");
        QTest::newRow("1 January, Saturday") << 0 << 1 << 6 << 0 << false;
        QTest::newRow("2 January, Sunday") << 0 << 2 << 0 << 1 << true;
        QTest::newRow("31 January") << 0 << 31 << 1 << 5 << false;
        QTest::newRow("29 February") << 1 << 29 << 2 << 4 << false;
        QTest::newRow("1 October starts on Sunday") << 9 << 1 << 0 << 0 << true;
        QTest::newRow("31 December in row 5") << 11 << 31 << 0 << 5 << true;
        QTest::newRow("30 December") << 11 << 30 << 6 << 4 << false;
    }

    // Right-aligned at the top of its cell, red on a holiday and black otherwise.
    void dayNumbers()
    {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(bool, holiday);
        QCOMPARE(m_grid.CellOf(month, day), std::optional(tembrik::GridCell{month, column, row}));
        const QRect cell = ToQRect(m_layout.GetDayCellRect({month, column, row}));
        QVERIFY(CountPixels(m_image, cell, holiday ? kRedPixel : kBlackPixel) > 0);
        QCOMPARE(CountPixels(m_image, cell, holiday ? kBlackPixel : kRedPixel), 0);
        const QRect ink = InkBounds(m_image, cell);
        QVERIFY2(ink.right() >= cell.right() - 2, "the number ends at the right edge of its cell");
        // The cell's first pixel column and row stay free (the hover frame runs there).
        QVERIFY(ink.left() > cell.left());
        QVERIFY(ink.top() > cell.top());
    }

    // A public holiday of the region differs from another holiday by a red
    // mark alone, before its number within its cell.
    void regionHolidayCarriesAMark()
    {
        const tembrik::GridCell thirtieth{11, 6, 4};  // 30 December 2000, a Saturday
        tembrik::YearGrid holiday = m_grid;
        holiday.SetCell(thirtieth, 30, 1);
        tembrik::YearGrid marked = m_grid;
        marked.SetCell(thirtieth, 30, tembrik::kRegionHoliday);
        const QImage plain = Render(m_layout, holiday, m_font, nullptr);
        const QImage withMark = Render(m_layout, marked, m_font, nullptr);
        QRect changed;
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x) {
                if (plain.pixel(x, y) != withMark.pixel(x, y)) {
                    QCOMPARE(withMark.pixel(x, y), kRedPixel);
                    changed |= QRect(x, y, 1, 1);
                }
            }
        }
        const QRect cell = ToQRect(m_layout.GetDayCellRect(thirtieth));
        QVERIFY(!changed.isEmpty());
        QVERIFY(cell.contains(changed));
        const QRect number = InkBounds(plain, cell);
        QVERIFY(changed.right() < number.left());
        QVERIFY(changed.top() >= number.top() && changed.bottom() <= number.bottom());
        // Nearer to its own number than to the one on its left, which ends at the cell's edge.
        QVERIFY(number.left() - changed.right() < changed.left() - cell.left());
    }

    // Empty cells draw nothing, not "0", even where their holiday flag is set.
    void emptyCellsShowNothing()
    {
        tembrik::YearGrid grid = m_grid;
        QList<tembrik::GridCell> emptyCells;
        for (const tembrik::GridCell& cell : AllCells()) {
            if (grid.DayAt(cell) == 0) {
                grid.SetCell(cell, 0, 1);
                emptyCells.append(cell);
            }
        }
        const QImage image = Render(m_layout, grid, m_font, &m_cache);
        for (const tembrik::GridCell& cell : emptyCells) {
            const QString where =
                QStringLiteral("month %1 column %2 row %3").arg(cell.monthIndex).arg(cell.column).arg(cell.row);
            QVERIFY2(InkBounds(image, ToQRect(m_layout.GetDayCellRect(cell))).isEmpty(), qPrintable(where));
        }
        QVERIFY(!emptyCells.isEmpty());
    }

    // "Mon", "Wed", "Fri" one line above the others, each ending at the right
    // edge of its own column. A head wider than its column runs to the left;
    // the left half of a column stays free on the other line.
    void weekdayHeadsStandOnTwoLines()
    {
        for (int month : {0, 6, 11}) {
            const BoxOrigin box = m_layout.GetBoxOrigin(month);
            const int upperTop = box.top + 5 + m_units.h;
            const int lowerTop = upperTop + m_units.h;
            for (int d = 0; d < 7; ++d) {
                const QString where = QStringLiteral("month %1 head %2").arg(month).arg(d);
                const int columnLeft = box.left + 5 + d * m_units.w;
                const int columnRight = columnLeft + m_units.w;  // just outside
                const int lineTop = d % 2 ? upperTop : lowerTop;
                const int otherTop = d % 2 ? lowerTop : upperTop;
                // Up to half a column to the right, but short of the box outline.
                const int scanRight = std::min(columnRight + m_units.w / 2, box.left + m_layout.boxWidth - 2);
                const QRect around(QPoint(columnLeft - m_units.w / 2, lineTop), QPoint(scanRight, lineTop + m_units.h - 1));
                const QRect ink = InkBounds(m_image, around);
                QVERIFY2(!ink.isEmpty(), qPrintable(where));
                QVERIFY2(ink.right() < columnRight && ink.right() >= columnRight - 3, qPrintable(where));
                QVERIFY2(ink.left() < columnLeft + m_units.w / 2, qPrintable(where));
                const QRect otherLeftHalf(columnLeft + 1, otherTop, m_units.w / 2 - 1, m_units.h);
                QVERIFY2(InkBounds(m_image, otherLeftHalf).isEmpty(), qPrintable(where));
            }
        }
    }

    // The month name is centred over the whole box, on the first line.
    void titleIsCentredOnTheFirstLine()
    {
        for (int month = 0; month < 12; ++month) {
            const BoxOrigin box = m_layout.GetBoxOrigin(month);
            const QRect inside(box.left + 1, box.top + 1, m_layout.boxWidth - 2, 4 + m_units.h);
            const QRect ink = InkBounds(m_image, inside);
            QVERIFY(!ink.isEmpty());
            QVERIFY(ink.top() >= box.top + 5);
            QVERIFY(ink.bottom() < box.top + 5 + m_units.h);
            const int leftGap = ink.left() - box.left;
            const int rightGap = box.left + m_layout.boxWidth - 1 - ink.right();
            QVERIFY2(std::abs(leftGap - rightGap) <= 3,
                     qPrintable(QStringLiteral("month %1: %2 vs %3").arg(month).arg(leftGap).arg(rightGap)));
            QCOMPARE(CountPixels(m_image, inside, kRedPixel), 0);
        }
    }

    void partOfThePicture_data()
    {
        QTest::addColumn<QRect>("area");
        const BoxOrigin january = m_layout.GetBoxOrigin(0);
        const BoxOrigin february = m_layout.GetBoxOrigin(1);
        const int headsTop = january.top + 5 + m_units.h;
        QTest::newRow("a day cell") << ToQRect(m_layout.GetDayCellRect({0, 3, 2}));
        QTest::newRow("across two boxes")
            << QRect(QPoint(february.left - 15, headsTop), QPoint(february.left + 15, headsTop + 3 * m_units.h));
        QTest::newRow("the left edge of the heads")
            << QRect(january.left - 2, headsTop, m_units.w + 4, 2 * m_units.h);
        QTest::newRow("between the box rows") << QRect(0, m_layout.GetBoxOrigin(4).top - 12, m_image.width(), 14);
        QTest::newRow("the whole picture") << m_image.rect();
    }

    // A repaint of part of the window gives there the pixels of the whole picture.
    void partOfThePicture()
    {
        QFETCH(QRect, area);
        QImage image(m_image.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setClipRect(area);
            DrawYearPictureArea(painter, m_layout, m_grid, m_font, &m_cache, area);
        }
        QCOMPARE(image.copy(area), m_image.copy(area));
        QCOMPARE(CountPixels(image, image.rect(), qRgb(255, 255, 255)), image.width() * image.height() - area.width() * area.height());
    }

    // Glyph runs kept between paints give exactly the pixels of plain text drawing.
    void cachedTextLooksLikePlainText()
    {
        const QImage plain = Render(m_layout, m_grid, m_font, nullptr);
        QCOMPARE(plain, m_image);
        QCOMPARE(Render(m_layout, GridOf(2015), m_font, nullptr), Render(m_layout, GridOf(2015), m_font, &m_cache));
    }
};

QTEST_MAIN(CalendarPictureTest)
#include "CalendarPictureTest.moc"
