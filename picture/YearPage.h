// The year on a page: the year as a heading over the twelve month boxes, the
// whole scaled to fit the page's printable area. A PDF export and a print
// draw the same page.
#pragma once

#include <QString>
#include <cstdint>

#include "calendar/Calendar.h"

class QPainter;
class QRectF;
struct ViewGeometry;

// "Tembrik <year>": the title of a PDF or SVG picture and the name of a print job.
QString YearPageTitle(std::int32_t year);

// Draws the heading and the year picture (as the view paints it, without the
// view's own marks) into `area` of the painter's device, as large as fits,
// centred in it.
void DrawYearPage(QPainter& painter, const QRectF& area, const ViewGeometry& view, const tembrik::YearGrid& grid,
                  std::int32_t year);
