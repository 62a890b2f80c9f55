// Costs of the year view: a full paint of the year picture (text layouts kept
// between paints against one plain drawText per text), the view's whole paint
// after a document update, and pointer moves within a cell and between cells,
// each including the partial paint it causes.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include "document/CalendarDocument.h"
#include "picture/CalendarPicture.h"
#include "picture/DeviceContext.h"
#include "picture/ViewFont.h"
#include "view/YearView.h"

namespace {

struct PictureFixture {
    QFont font = CreateViewFont();
    CalendarLayout layout;
    CalendarDocument document;
    QImage picture;

    PictureFixture()
    {
        const TextUnits units = MeasureTextUnits(font);
        layout.ComputeLayout(units.w, units.h);
        picture = QImage(PictureSize(layout), QImage::Format_RGB32);
    }
};

void PaintYear(benchmark::State& state, TextRunCache* cache)
{
    PictureFixture fixture;
    for (auto _ : state) {
        QPainter painter(&fixture.picture);
        DrawYearPicture(painter, fixture.layout, fixture.document.GetYearGrid(), fixture.font, cache);
        benchmark::DoNotOptimize(fixture.picture.constBits());
    }
}

void BM_YearPicture_KeptTextRuns(benchmark::State& state)
{
    TextRunCache cache;
    PaintYear(state, &cache);
}
BENCHMARK(BM_YearPicture_KeptTextRuns);

void BM_YearPicture_PlainDrawText(benchmark::State& state)
{
    PaintYear(state, nullptr);
}
BENCHMARK(BM_YearPicture_PlainDrawText);

// Counts the paint events of the view and the pixels they cover.
class PaintCounter : public QObject {
public:
    long long paints = 0;
    long long pixels = 0;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
                pixels += static_cast<long long>(rect.width()) * rect.height();
        }
        return QObject::eventFilter(watched, event);
    }
};

struct ViewFixture {
    CalendarDocument document;
    YearView view;
    PaintCounter counter;

    ViewFixture()
    {
        view.SetDocument(&document);
        view.resize(PictureSize(view.GetLayout()));
        view.show();
        while (!view.windowHandle()->isExposed())
            QCoreApplication::processEvents();
        view.repaint();
        view.installEventFilter(&counter);
    }

    // The centre of the day cell at (month, column, row).
    QPoint CentreOf(int month, int column, int row) const
    {
        const CellRect cell = view.GetLayout().GetDayCellRect({month, column, row});
        return {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
    }

    void Move(const QPoint& point)
    {
        view.OnMouseMove(point.x(), point.y());
        // Deliver the partial paint the move asked for.
        QCoreApplication::sendPostedEvents();
    }

    void Report(benchmark::State& state) const
    {
        const double moves = static_cast<double>(state.iterations());
        state.counters["paints_per_op"] = static_cast<double>(counter.paints) / moves;
        state.counters["painted_px_per_op"] = static_cast<double>(counter.pixels) / moves;
    }
};

// The view's paint after a document update: the picture drawn anew and copied to the window.
void BM_ViewPaintAfterUpdate(benchmark::State& state)
{
    ViewFixture fixture;
    for (auto _ : state) {
        fixture.view.OnUpdate();
        fixture.view.repaint();
    }
    fixture.Report(state);
}
BENCHMARK(BM_ViewPaintAfterUpdate);

// Moves the pointer to `first` and then between `second` and `first`, one
// move per iteration, delivering the paints the moves ask for or not.
void AlternateMoves(benchmark::State& state, ViewFixture& fixture, QPoint first, QPoint second, bool deliverPaints)
{
    fixture.Move(first);
    fixture.counter.paints = fixture.counter.pixels = 0;
    bool flip = false;
    for (auto _ : state) {
        const QPoint point = flip ? first : second;
        if (deliverPaints)
            fixture.Move(point);
        else
            fixture.view.OnMouseMove(point.x(), point.y());
        flip = !flip;
    }
    QCoreApplication::sendPostedEvents();
    fixture.Report(state);
}

// Pointer moves inside the cell of 6 March 2000: nothing to draw.
void BM_MouseMoveWithinCell(benchmark::State& state)
{
    ViewFixture fixture;
    const QPoint centre = fixture.CentreOf(2, 1, 1);
    AlternateMoves(state, fixture, centre, centre + QPoint(1, 0), true);
}
BENCHMARK(BM_MouseMoveWithinCell);

// Pointer moves between 6 and 7 March 2000: the old frame erased, the new one drawn.
void BM_MouseMoveBetweenCells(benchmark::State& state)
{
    ViewFixture fixture;
    AlternateMoves(state, fixture, fixture.CentreOf(2, 1, 1), fixture.CentreOf(2, 2, 1), true);
}
BENCHMARK(BM_MouseMoveBetweenCells);

// The same moves with their paints left pending: the handler's own share.
void BM_MouseMoveBetweenCellsWithoutPaint(benchmark::State& state)
{
    ViewFixture fixture;
    AlternateMoves(state, fixture, fixture.CentreOf(2, 1, 1), fixture.CentreOf(2, 2, 1), false);
}
BENCHMARK(BM_MouseMoveBetweenCellsWithoutPaint);

}  // namespace
