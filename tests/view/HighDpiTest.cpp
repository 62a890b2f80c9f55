// The year view on a screen of two device pixels per pixel (this test runs
// with QT_SCALE_FACTOR=2): it shows the picture at the screen's ratio, its
// outlines cover two device pixels, and the layout stays in pixels.
#include <QMouseEvent>
#include <QtTest>

#include "document/CalendarDocument.h"
#include "tests/picture/PictureAtRatio.h"
#include "view/YearView.h"

namespace {

const QRgb kRedPixel = qRgb(255, 0, 0);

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

        const QImage picture = RenderAtRatio(m_layout, m_doc.GetYearGrid(), kRatio, nullptr);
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
