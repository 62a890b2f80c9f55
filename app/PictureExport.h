// The year picture written to a file, drawn by the same code that paints the
// year view.
#pragma once

#include <QPageLayout>
#include <QString>

#include "calendar/Calendar.h"
#include "cli/CommandLine.h"
#include "core/FilePath.h"
#include "picture/PictureStyle.h"

using tembrik::PictureFormat;

// --export: draws the year of the requested calendar into the requested file,
// without a display; answers the exit status, after a message on standard
// error when the calendar or the picture failed. The toolkit's own notes are
// not shown.
int ExportPicture(const tembrik::Request& request, char* argv[]);

// Draws the year grid into `path` in the given format: PNG and SVG at the size of
// the picture's layout times its scale, PDF on one landscape A4 page; the grid
// must start its weeks on the options' first weekday. Needs a QGuiApplication.
// The file is written whole or left as it was, and only a regular file is
// replaced; false, with a message "<file>: <reason>" in `error`, when it
// cannot be written.
bool ExportYearPicture(const tembrik::FilePath& path, PictureFormat format, const tembrik::YearGrid& grid,
                       std::int32_t year, QString& error, const PictureOptions& options = {});

// The page of a PDF export: landscape A4 with margins of 10 mm.
QPageLayout ExportPageLayout();

// The year's page (as the PDF export draws it) as a PDF file with the page
// layout `page`: what a print to a file writes. Written as ExportYearPicture
// writes its file.
bool ExportYearPdf(const tembrik::FilePath& path, const QPageLayout& page, const tembrik::YearGrid& grid, std::int32_t year,
                   QString& error);
