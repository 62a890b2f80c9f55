// The year picture at two device pixels per pixel (this test runs with
// QT_SCALE_FACTOR=2, as on such a screen): twice the pixels in each direction,
// lines one pixel wide cover two device pixels, and text is drawn crisp at the
// device's resolution.
#include <QMap>
#include <QtTest>

#include "calendar/CalendarFile.h"
#include "tests/picture/PictureAtRatio.h"

namespace {

const QRgb kGreyPixel = qRgb(192, 192, 192);
const QRgb kBlackPixel = qRgb(0, 0, 0);
const QRgb kRedPixel = qRgb(255, 0, 0);

}  // namespace

class HighDpiPictureTest : public QObject {
    Q_OBJECT

private:
    CalendarLayout m_layout;
    tembrik::YearGrid m_grid{};

private slots:
    void initTestCase()
    {
        const TextUnits units = MeasureTextUnits(CreateViewFont());
        m_layout.ComputeLayout(units.w, units.h);
        // The calendar of a new file: this year, with the base rule.
        const tembrik::CalendarFile calendar = tembrik::NewCalendar();
        tembrik::BuildYearGrid(calendar.table, calendar.year, m_grid);
    }

    void pictureAtRatioTwo_data()
    {
        QTest::addColumn<bool>("cached");
        QTest::newRow("kept text layouts") << true;
        QTest::newRow("plain text") << false;
    }

    void pictureAtRatioTwo()
    {
        QFETCH(bool, cached);
        TextRunCache cache;
        const QImage picture = RenderAtRatio(m_layout, m_grid, kRatio, cached ? &cache : nullptr);
        QCOMPARE(picture.size(), PictureSize(m_layout) * kRatio);

        // Box outlines: a grey ground around them and inside their margins.
        QImage grey(picture.size(), QImage::Format_RGB32);
        grey.fill(kGreyPixel);
        for (int month = 0; month < tembrik::kMonths; ++month) {
            const BoxOrigin box = m_layout.GetBoxOrigin(month);
            VerifyOutline(picture, QRect(box.left, box.top, m_layout.boxWidth, m_layout.boxHeight), kBlackPixel,
                          grey);
        }

        // Crisp: no pixel blends the text into the ground.
        QMap<QRgb, int> colors;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                ++colors[picture.pixel(x, y)];
        }
        QCOMPARE(colors.keys(), (QList<QRgb>{kBlackPixel, kGreyPixel, kRedPixel}));

        // The text is drawn at the device's resolution, not enlarged from a
        // picture of one device pixel per pixel.
        const QImage enlarged = RenderAtRatio(m_layout, m_grid, 1, nullptr)
                                    .scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QVERIFY(picture.convertToFormat(QImage::Format_RGB32) != enlarged.convertToFormat(QImage::Format_RGB32));
    }

    void keptLayoutsAndPlainTextGiveTheSamePicture()
    {
        TextRunCache cache;
        QCOMPARE(RenderAtRatio(m_layout, m_grid, kRatio, &cache), RenderAtRatio(m_layout, m_grid, kRatio, nullptr));
    }
};

QTEST_MAIN(HighDpiPictureTest)
#include "HighDpiPictureTest.moc"
