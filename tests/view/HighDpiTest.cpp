// The year view on a screen of two device pixels per pixel (this test runs
// with QT_SCALE_FACTOR=2): the picture has twice the pixels in each direction,
// lines one pixel wide cover two device pixels, text is drawn crisp at the
// device's resolution, and the layout stays in pixels.
#include <QMouseEvent>
#include <QPainter>
#include <QtTest>

#include "document/CalendarDocument.h"
#include "view/CalendarPicture.h"
#include "view/DeviceContext.h"
#include "view/YearView.h"
#include "view/ViewFont.h"

namespace {

const QRgb kGreyPixel = qRgb(192, 192, 192);
const QRgb kBlackPixel = qRgb(0, 0, 0);
const QRgb kRedPixel = qRgb(255, 0, 0);
constexpr int kRatio = 2;

QImage Render(const CalendarLayout& layout, const tembrik::YearGrid& grid, qreal ratio, TextRunCache* cache)
{
    QImage image(PictureSize(layout) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawYearPicture(painter, layout, grid, CreateViewFont(), cache);
    return image;
}

// Device pixels of the run from `from`, `count` long, in direction `step`, that
// are not `color`.
int CountOther(const QImage& image, QPoint from, QPoint step, int count, QRgb color)
{
    int other = 0;
    for (int i = 0; i < count; ++i)
        other += image.pixel(from + i * step) == color ? 0 : 1;
    return other;
}

// Checks that the one-pixel outline of the pixels left..right x top..bottom
// (all included) covers exactly two device pixels on each side: the two rows
// or columns inside the edge are `color`, the device pixels just inside and
// just outside equal those of `ground`.
void VerifyOutline(const QImage& image, const QRect& outline, QRgb color, const QImage& ground)
{
    const QRect device(outline.topLeft() * kRatio, outline.size() * kRatio);
    for (int line = 0; line < kRatio; ++line) {
        QCOMPARE(CountOther(image, {device.left(), device.top() + line}, {1, 0}, device.width(), color), 0);
        QCOMPARE(CountOther(image, {device.left(), device.bottom() - line}, {1, 0}, device.width(), color), 0);
        QCOMPARE(CountOther(image, {device.left() + line, device.top()}, {0, 1}, device.height(), color), 0);
        QCOMPARE(CountOther(image, {device.right() - line, device.top()}, {0, 1}, device.height(), color), 0);
    }
    const QPoint centre = device.center();
    for (const QPoint& point : {QPoint(device.left() - 1, centre.y()), QPoint(device.left() + kRatio, centre.y()),
                                QPoint(centre.x(), device.top() - 1), QPoint(centre.x(), device.top() + kRatio),
                                QPoint(device.right() + 1, centre.y()), QPoint(centre.x(), device.bottom() + 1)})
        QCOMPARE(image.pixel(point), ground.pixel(point));
}

}  // namespace

class HighDpiTest : public QObject {
    Q_OBJECT

private:
    CalendarDocument m_doc;
    CalendarLayout m_layout;

private slots:
    void initTestCase()
    {
        const TextUnits units = MeasureTextUnits(CreateViewFont());
        m_layout.ComputeLayout(units.w, units.h);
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
        const QImage picture = Render(m_layout, m_doc.GetYearGrid(), kRatio, cached ? &cache : nullptr);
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
        const QImage enlarged = Render(m_layout, m_doc.GetYearGrid(), 1, nullptr)
                                    .scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QVERIFY(picture.convertToFormat(QImage::Format_RGB32) != enlarged.convertToFormat(QImage::Format_RGB32));
    }

    void keptLayoutsAndPlainTextGiveTheSamePicture()
    {
        TextRunCache cache;
        QCOMPARE(Render(m_layout, m_doc.GetYearGrid(), kRatio, &cache), Render(m_layout, m_doc.GetYearGrid(), kRatio, nullptr));
    }

    // The view draws at the screen's ratio; the layout stays in pixels.
    void viewShowsThePictureAndOutlinesAtRatioTwo()
    {
        YearView view;
        view.SetDocument(&m_doc);
        view.resize(PictureSize(view.GetLayout()));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.devicePixelRatioF(), qreal(kRatio));
        QCOMPARE(view.GetLayout().totalWidth, m_layout.totalWidth);
        QCOMPARE(view.size(), PictureSize(m_layout));

        const QImage picture = Render(m_layout, m_doc.GetYearGrid(), kRatio, nullptr);
        QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), view.size() * kRatio);
        QCOMPARE(shown, picture);

        // 5 March 2000 is a Sunday, a holiday: a red outline two device pixels wide.
        const int column = 0;
        const int row = 1;
        QCOMPARE(m_doc.GetYearGrid().DayAt({2, column, row}), 5);
        const CellRect cell = m_layout.GetDayCellRect({2, column, row});
        const QPoint centre((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
        QMouseEvent move(QEvent::MouseMove, centre, view.mapToGlobal(centre), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &move);
        shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
        VerifyOutline(shown, QRect(QPoint(cell.left, cell.top), QPoint(cell.right, cell.bottom)), kRedPixel, picture);
        view.SetDocument(nullptr);
    }
};

QTEST_MAIN(HighDpiTest)
#include "HighDpiTest.moc"
