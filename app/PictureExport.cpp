#include "app/PictureExport.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <functional>

#include "calendar/CalendarHolidays.h"
#include "cli/CommandLineTool.h"
#include "cli/Diagnostics.h"
#include "cli/HolidayQueries.h"
#include "core/FileName.h"
#include "core/FileWrite.h"
#include "picture/CalendarNames.h"
#include "picture/CalendarPicture.h"
#include "picture/DeviceContext.h"
#include "picture/YearPage.h"

namespace {

constexpr int kCssPixelsPerInch = 96;

// The toolkit's own notes (a missing runtime folder and the like) are not
// answers of the tool: standard error carries only the tool's messages, and a
// fatal error of the toolkit its reason.
void KeepToolkitQuiet(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg)
        tembrik::PrintError(message.toLocal8Bit().toStdString());
}

bool WritePng(QIODevice& file, const ViewGeometry& view, const tembrik::YearGrid& grid)
{
    QImage image(PictureSize(view), QImage::Format_RGB32);
    // The ground of a scaled picture may end within its last pixels.
    image.fill(kLightGrey);
    {
        QPainter painter(&image);
        DrawYearPicture(painter, view, grid);
    }
    return image.save(&file, "PNG");
}

bool WriteSvg(QIODevice& file, const ViewGeometry& view, const tembrik::YearGrid& grid, std::int32_t year)
{
    const QSize size = PictureSize(view);
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(kCssPixelsPerInch);  // one picture pixel is one CSS pixel
    generator.setTitle(YearPageTitle(year));
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    DrawYearPicture(painter, view, grid);
    return painter.end();
}

// The year's page: its heading and picture scaled to fit the printable area.
bool WritePdf(QIODevice& file, const QPageLayout& page, const ViewGeometry& view, const tembrik::YearGrid& grid,
              std::int32_t year)
{
    QPdfWriter writer(&file);
    writer.setTitle(YearPageTitle(year));
    writer.setCreator(QStringLiteral("Tembrik"));
    writer.setPageLayout(page);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    DrawYearPage(painter, QRectF(0, 0, writer.width(), writer.height()), view, grid, year);
    return painter.end();
}

bool WritePicture(QIODevice& file, PictureFormat format, const tembrik::YearGrid& grid, std::int32_t year,
                  const PictureOptions& options)
{
    const ViewGeometry view(options, year);
    switch (format) {
    case PictureFormat::Png:
        return WritePng(file, view, grid);
    case PictureFormat::Svg:
        return WriteSvg(file, view, grid, year);
    case PictureFormat::Pdf:
        return WritePdf(file, ExportPageLayout(), view, grid, year);
    }
    return false;
}

// Draws the picture whole in memory first, so that the file is written in one piece.
bool WriteDrawnFile(const tembrik::FilePath& path, const std::function<bool(QIODevice&)>& draw, QString& error)
{
    QBuffer picture;
    picture.open(QIODevice::WriteOnly);
    const std::string& name = path.Bytes();
    if (!draw(picture)) {
        error = QString::fromStdString(tembrik::ShowableName(name) + ": the picture could not be drawn");
        return false;
    }
    const tembrik::FileError failure =
        tembrik::WriteRegularFile(name, std::string_view(picture.data().constData(), picture.data().size()));
    error = QString::fromStdString(tembrik::FileErrorMessage(failure, name));
    return !failure.Failed();
}

// The picture that the command line asks for, in the user's locale.
PictureOptions RequestedOptions(const tembrik::Request& request)
{
    const QLocale locale = TimeLocale();
    PictureOptions options;
    options.names = NamesOf(locale);
    switch (request.weekStart.value_or(tembrik::WeekStart::Locale)) {
    case tembrik::WeekStart::Locale:
        options.firstWeekday = FirstWeekdayOf(locale);
        break;
    case tembrik::WeekStart::Monday:
        options.firstWeekday = tembrik::kMonday;
        break;
    case tembrik::WeekStart::Sunday:
        options.firstWeekday = tembrik::kSunday;
        break;
    case tembrik::WeekStart::Saturday:
        options.firstWeekday = tembrik::kSaturday;
        break;
    }
    switch (request.weekNumbers.value_or(tembrik::WeekNumbers::None)) {
    case tembrik::WeekNumbers::None:
        break;
    case tembrik::WeekNumbers::Iso:
        options.weekNumbers = tembrik::WeekNumbering::Iso;
        break;
    case tembrik::WeekNumbers::NorthAmerican:
        options.weekNumbers = tembrik::WeekNumbering::NorthAmerican;
        break;
    }
    options.scale = request.scale.value_or(1);
    return options;
}

}  // namespace

bool ExportYearPicture(const tembrik::FilePath& path, PictureFormat format, const tembrik::YearGrid& grid,
                       std::int32_t year, QString& error, const PictureOptions& options)
{
    return WriteDrawnFile(
        path, [&](QIODevice& file) { return WritePicture(file, format, grid, year, options); }, error);
}

bool ExportYearPdf(const tembrik::FilePath& path, const QPageLayout& page, const tembrik::YearGrid& grid, std::int32_t year,
                   QString& error)
{
    return WriteDrawnFile(
        path, [&](QIODevice& file) { return WritePdf(file, page, ViewGeometry(), grid, year); }, error);
}

QPageLayout ExportPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

int ExportPicture(const tembrik::Request& request, char* argv[])
{
    std::optional<tembrik::CalendarFile> calendar = tembrik::LoadRequestedCalendar(request);
    if (!calendar)
        return tembrik::kFailed;
    const PictureOptions options = RequestedOptions(request);
    // The picture shows the region's public holidays, marked, as the window does.
    std::optional<tembrik::RegionHolidays> regionDays;
    if (!tembrik::LoadRegionOfRequest(*calendar, request, regionDays))
        return tembrik::kFailed;
    tembrik::YearGrid grid;
    tembrik::CalendarHolidays(*calendar, regionDays ? &*regionDays : nullptr)
        .BuildYearGrid(calendar->year, grid, options.firstWeekday);
    // Fonts and painting need a GUI application, but never a display; the user's
    // own arguments are not handed to Qt.
    qInstallMessageHandler(KeepToolkitQuiet);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    const QGuiApplication application(qtArgc, qtArgv);
    QString error;
    if (!ExportYearPicture(tembrik::FilePath(request.outPath), request.format, grid, calendar->year, error,
                           options)) {
        tembrik::PrintError(error.toStdString());
        return tembrik::kFailed;
    }
    return tembrik::kDone;
}
