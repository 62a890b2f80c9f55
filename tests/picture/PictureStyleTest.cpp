// The picture as an export asks for it: the locale's names in the forms that
// fit, the first weekday, the week numbers and a scale.
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "calendar/Calendar.h"
#include "picture/CalendarNames.h"
#include "picture/CalendarPicture.h"
#include "picture/DeviceContext.h"
#include "picture/PictureStyle.h"
#include "tests/picture/PicturePixels.h"

namespace {

const QRgb kWeekNumberPixel = qRgb(0, 0, 128);

QImage Render(const ViewGeometry& view, const tembrik::YearGrid& grid)
{
    QImage image(PictureSize(view), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawYearPicture(painter, view, grid);
    return image;
}

PictureOptions OptionsOf(const char* locale, int firstWeekday, std::optional<tembrik::WeekNumbering> numbering)
{
    PictureOptions options;
    options.names = NamesOf(QLocale(QString::fromLatin1(locale)));
    options.firstWeekday = firstWeekday;
    options.weekNumbers = numbering;
    return options;
}

// The first of `count` steps from `from` by `step` that lands on a black pixel.
QPoint FirstBlack(const QImage& image, QPoint from, QPoint step, int count)
{
    for (int i = 0; i < count; ++i, from += step) {
        if (image.pixel(from) == kBlackPixel)
            return from;
    }
    return {-1, -1};
}

}  // namespace

class PictureStyleTest : public QObject {
    Q_OBJECT

private slots:
    // With the English names of the C and en_US locales, weeks from Sunday and no
    // week numbers, an export draws the view's picture, pixel for pixel.
    void englishPictureIsTheViewsPicture()
    {
        const tembrik::YearGrid grid = GridOf(2026, tembrik::kSunday);
        const QImage view = Render(ViewGeometry(), grid);
        for (const char* locale : {"C", "en_US"}) {
            const ViewGeometry exported(OptionsOf(locale, tembrik::kSunday, std::nullopt), 2026);
            QCOMPARE(exported.layout.totalWidth, ViewGeometry().layout.totalWidth);
            QVERIFY2(Render(exported, grid) == view, locale);
        }
    }

    void headsFollowTheFirstWeekday()
    {
        const struct {
            int firstWeekday;
            QStringList heads;
        } cases[] = {
            {tembrik::kSunday, {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}},
            {tembrik::kMonday, {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"}},
            {tembrik::kSaturday, {"Sat", "Sun", "Mon", "Tue", "Wed", "Thu", "Fri"}},
        };
        for (const auto& c : cases) {
            const ViewGeometry view(OptionsOf("en_US", c.firstWeekday, std::nullopt), 2026);
            QCOMPARE(QStringList(view.style.heads.begin(), view.style.heads.end()), c.heads);
            QCOMPARE(view.style.titles[8], QStringLiteral("September"));
        }
    }

    // Whatever the locale, first weekday and week numbers, each name is at most
    // as wide as its room, and nothing is drawn outside the month boxes.
    void localeNamesFitTheirCells()
    {
        const char* const locales[] = {"de", "fr", "es", "it", "pt_BR", "nl", "pl", "cs", "sl", "sv", "ar", "he"};
        for (const char* locale : locales) {
            const int localeFirst = FirstWeekdayOf(QLocale(QString::fromLatin1(locale)));
            for (const int firstWeekday : {localeFirst, tembrik::kSunday, tembrik::kMonday, tembrik::kSaturday}) {
                for (const auto numbering : {std::optional<tembrik::WeekNumbering>(),
                                             std::optional(tembrik::WeekNumbering::Iso)}) {
                    const QByteArray what = QByteArray(locale) + " from weekday " +
                                            QByteArray::number(firstWeekday) +
                                            (numbering ? " with week numbers" : "");
                    const ViewGeometry view(OptionsOf(locale, firstWeekday, numbering), 2026);
                    VerifyTextsFit(view, what);
                    VerifyInkInsideTheBoxes(Render(view, GridOf(2026, firstWeekday)), view.layout, what);
                }
            }
        }
    }

    // Names that fit in full are shown in full; where the short forms are too
    // wide for the heads (Arabic), all heads take the narrow one.
    void longestFormThatFits()
    {
        const ViewGeometry german(OptionsOf("de", tembrik::kMonday, std::nullopt), 2026);
        QCOMPARE(german.style.titles[0], QStringLiteral("Januar"));
        QCOMPARE(german.style.heads[0], QStringLiteral("Mo"));
        const QLocale arabic(QStringLiteral("ar"));
        const ViewGeometry view(OptionsOf("ar", tembrik::kSaturday, std::nullopt), 2026);
        for (int column = 0; column < tembrik::kWeekdays; ++column) {
            const int qtDay = (tembrik::WeekdayAtColumn(column, tembrik::kSaturday) + 6) % 7 + 1;
            QCOMPARE(view.style.heads[static_cast<std::size_t>(column)],
                     arabic.standaloneDayName(qtDay, QLocale::NarrowFormat));
        }
    }

    // Each row that holds days of its month shows its week's number beside it,
    // in its own colour; other rows show none.
    void rowsShowTheirWeekNumbers()
    {
        const ViewGeometry view(OptionsOf("C", tembrik::kMonday, tembrik::WeekNumbering::Iso), 2026);
        QVERIFY(view.layout.totalWidth > ViewGeometry().layout.totalWidth);
        // January 2026 from Monday: 29 December to 4 January is ISO week 1.
        const std::array<std::int32_t, tembrik::kWeekRows> january = {1, 2, 3, 4, 5, 0};
        QCOMPARE(view.style.weekNumbers[0], january);
        // March 2026 begins on a Sunday: six rows, the last of 30 and 31 March.
        const std::array<std::int32_t, tembrik::kWeekRows> march = {9, 10, 11, 12, 13, 14};
        QCOMPARE(view.style.weekNumbers[2], march);

        const QImage image = Render(view, GridOf(2026, tembrik::kMonday));
        for (int row = 0; row < tembrik::kWeekRows; ++row) {
            const QRect cell = ToQRect(view.layout.GetWeekNumberRect(0, row));
            QCOMPARE(CountPixels(image, cell, kWeekNumberPixel) > 0, january[static_cast<std::size_t>(row)] > 0);
            QVERIFY(view.layout.GetBoxOrigin(0).left < cell.left());
            QVERIFY(cell.right() < view.layout.GetDayCellRect({0, 0, row}).left);
        }
        const QImage without =
            Render(ViewGeometry(OptionsOf("C", tembrik::kMonday, std::nullopt), 2026), GridOf(2026, tembrik::kMonday));
        QCOMPARE(CountPixels(without, QRect(QPoint(0, 0), without.size()), kWeekNumberPixel), 0);
    }

    // At scale 2 the picture is twice as large, its boxes at twice the
    // coordinates with lines twice as thick, its text drawn at twice the size
    // (not the small picture stretched), and still in the picture's colours alone.
    void scaleTwoDoublesEverything()
    {
        const tembrik::YearGrid grid = GridOf(2026, tembrik::kSunday);
        const ViewGeometry plain;
        PictureOptions options;
        options.scale = 2;
        const ViewGeometry doubled(options, 2026);
        const QImage small = Render(plain, grid);
        const QImage large = Render(doubled, grid);
        QCOMPARE(large.size(), small.size() * 2);
        for (int month = 0; month < tembrik::kMonths; ++month) {
            const BoxOrigin box = plain.layout.GetBoxOrigin(month);
            const int left = 2 * box.left, top = 2 * box.top;
            const int right = 2 * (box.left + plain.layout.boxWidth) - 1;
            const int bottom = 2 * (box.top + plain.layout.boxHeight) - 1;
            const int middleY = (top + bottom) / 2, middleX = (left + right) / 2;
            QVERIFY(std::abs(FirstBlack(large, {left - 4, middleY}, {1, 0}, 8).x() - left) <= 1);
            QVERIFY(std::abs(FirstBlack(large, {middleX, top - 4}, {0, 1}, 8).y() - top) <= 1);
            QVERIFY(std::abs(FirstBlack(large, {right + 4, middleY}, {-1, 0}, 8).x() - right) <= 1);
            QVERIFY(std::abs(FirstBlack(large, {middleX, bottom + 4}, {0, -1}, 8).y() - bottom) <= 1);
            const QPoint edge = FirstBlack(large, {left - 4, middleY}, {1, 0}, 8);
            QCOMPARE(large.pixel(edge + QPoint(1, 0)), kBlackPixel);
            QCOMPARE(large.pixel(edge + QPoint(2, 0)), kGreyPixel);
        }
        QVERIFY(large != small.scaled(small.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        const QRect all(QPoint(0, 0), large.size());
        QCOMPARE(CountPixels(large, all, kGreyPixel) + CountPixels(large, all, kBlackPixel) +
                     CountPixels(large, all, kRedPixel),
                 large.width() * large.height());
    }

private:
    static void VerifyTextsFit(const ViewGeometry& view, const QByteArray& what)
    {
        const QFontMetrics metrics(view.font);
        for (int month = 0; month < tembrik::kMonths; ++month) {
            const QString& title = view.style.titles[static_cast<std::size_t>(month)];
            QVERIFY2(!title.isEmpty(), what);
            // Within the box's one-pixel border.
            QVERIFY2(metrics.horizontalAdvance(title) <= view.layout.boxWidth - 2, what + " " + title.toUtf8());
        }
        for (int column = 0; column < tembrik::kWeekdays; ++column) {
            const QString& head = view.style.heads[static_cast<std::size_t>(column)];
            const CellRect room = view.layout.GetHeadRoom(0, column);
            QVERIFY2(!head.isEmpty(), what);
            QVERIFY2(metrics.horizontalAdvance(head) <= room.right - room.left, what + " " + head.toUtf8());
        }
    }

    static void VerifyInkInsideTheBoxes(const QImage& image, const CalendarLayout& layout, const QByteArray& what)
    {
        QRegion boxes;
        for (int month = 0; month < tembrik::kMonths; ++month) {
            const BoxOrigin box = layout.GetBoxOrigin(month);
            boxes += QRect(box.left, box.top, layout.boxWidth, layout.boxHeight);
        }
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (!boxes.contains(QPoint(x, y)) && image.pixel(x, y) != kGreyPixel)
                    QFAIL(what + " draws outside the boxes at " + QByteArray::number(x) + "," + QByteArray::number(y));
            }
        }
    }
};

QTEST_MAIN(PictureStyleTest)
#include "PictureStyleTest.moc"
