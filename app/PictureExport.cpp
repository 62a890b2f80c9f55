#include "app/PictureExport.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "framework/RegularFile.h"
#include "view/CalendarLayout.h"
#include "view/CalendarPicture.h"
#include "view/ViewFont.h"

namespace {

// The view's font and the layout it measures.
struct ViewGeometry {
    QFont font = CreateViewFont();
    CalendarLayout layout;

    ViewGeometry()
    {
        const TextUnits units = MeasureTextUnits(font);
        layout.ComputeLayout(units.w, units.h);
    }
};

constexpr int kCssPixelsPerInch = 96;

QString DocumentTitle(std::int32_t year)
{
    return QStringLiteral("Tembrik %1").arg(year);
}

bool WritePng(QIODevice& file, const ViewGeometry& view, const tembrik::YearGrid& grid)
{
    QImage image(PictureSize(view.layout), QImage::Format_RGB32);
    {
        QPainter painter(&image);
        DrawYearPicture(painter, view.layout, grid, view.font);
    }
    return image.save(&file, "PNG");
}

bool WriteSvg(QIODevice& file, const ViewGeometry& view, const tembrik::YearGrid& grid, std::int32_t year)
{
    const QSize size = PictureSize(view.layout);
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(kCssPixelsPerInch);  // one picture pixel is one CSS pixel
    generator.setTitle(DocumentTitle(year));
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    DrawYearPicture(painter, view.layout, grid, view.font);
    return painter.end();
}

// The picture scaled to fit the printable area of the page, in its middle.
bool WritePdf(QIODevice& file, const ViewGeometry& view, const tembrik::YearGrid& grid, std::int32_t year)
{
    QPdfWriter writer(&file);
    writer.setTitle(DocumentTitle(year));
    writer.setCreator(QStringLiteral("Tembrik"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                     QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    const QSizeF picture = PictureSize(view.layout);
    const qreal scale = std::min(writer.width() / picture.width(), writer.height() / picture.height());
    painter.translate((writer.width() - picture.width() * scale) / 2, (writer.height() - picture.height() * scale) / 2);
    painter.scale(scale, scale);
    DrawYearPicture(painter, view.layout, grid, view.font);
    return painter.end();
}

bool WritePicture(QIODevice& file, PictureFormat format, const tembrik::YearGrid& grid, std::int32_t year)
{
    const ViewGeometry view;
    switch (format) {
    case PictureFormat::Png:
        return WritePng(file, view, grid);
    case PictureFormat::Svg:
        return WriteSvg(file, view, grid, year);
    case PictureFormat::Pdf:
        return WritePdf(file, view, grid, year);
    }
    return false;
}

}  // namespace

bool PictureFormatOf(const QString& path, PictureFormat& format)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        format = PictureFormat::Png;
    else if (suffix == QLatin1String("svg"))
        format = PictureFormat::Svg;
    else if (suffix == QLatin1String("pdf"))
        format = PictureFormat::Pdf;
    else
        return false;
    return true;
}

bool ExportYearPicture(const QString& path, PictureFormat format, const tembrik::YearGrid& grid,
                       std::int32_t year, QString& error)
{
    // Drawn whole in memory first, so that the file is written in one piece.
    QBuffer picture;
    picture.open(QIODevice::WriteOnly);
    if (!WritePicture(picture, format, grid, year)) {
        error = QStringLiteral("The picture for %1 could not be drawn.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    const FileFailure failure = WriteRegularFile(path, picture.data());
    error = FileFailureMessage(failure, path);
    return failure == FileFailure::None;
}
