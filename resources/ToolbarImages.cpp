#include "resources/ToolbarImages.h"

#include <QPainter>

namespace res {

namespace {

// A one-pixel outline through both corners.
void Outline(QPainter& painter, int left, int top, int right, int bottom, QRgb colour)
{
    Fill(painter, left, top, right, top, colour);
    Fill(painter, left, bottom, right, bottom, colour);
    Fill(painter, left, top, left, bottom, colour);
    Fill(painter, right, top, right, bottom, colour);
}

void Line(QPainter& painter, QPoint from, QPoint to, QRgb colour)
{
    painter.setPen(QColor::fromRgb(colour));
    painter.drawLine(from, to);
}

// An open folder: the yellow back with its tab, the front flap tilted forward.
void DrawOpenFolder(QPainter& painter)
{
    Fill(painter, 1, 4, 12, 13, kYellow);
    Outline(painter, 0, 4, 12, 13, kBlack);
    Fill(painter, 1, 3, 5, 3, kBlack);
    Fill(painter, 1, 4, 5, 4, kYellow);
    for (int row = 8; row <= 12; ++row)
        Fill(painter, 1 + (12 - row), row, 14 - (row - 8) / 2 - (12 - row), row, kOlive);
    Line(painter, {4, 7}, {15, 7}, kBlack);
    Line(painter, {15, 7}, {12, 13}, kBlack);
    Line(painter, {4, 7}, {0, 13}, kBlack);
    // The arrow of opening, above the folder.
    Line(painter, {9, 1}, {12, 1}, kBlack);
    Line(painter, {13, 2}, {13, 4}, kBlack);
    Line(painter, {12, 3}, {14, 3}, kBlack);
}

// A floppy disk: teal body, white label, grey shutter with its slot.
void DrawFloppyDisk(QPainter& painter)
{
    Fill(painter, 1, 1, 14, 14, kTeal);
    Outline(painter, 1, 1, 14, 14, kBlack);
    Fill(painter, 4, 2, 11, 7, kWhite);
    Line(painter, {5, 4}, {10, 4}, kDarkGrey);
    Line(painter, {5, 6}, {10, 6}, kDarkGrey);
    Fill(painter, 4, 10, 11, 14, kLightGrey);
    Outline(painter, 4, 10, 11, 14, kBlack);
    Fill(painter, 8, 11, 9, 13, kNavy);
}

// A printer: paper on top, the grey body with a light, the printed sheet in front.
void DrawPrinter(QPainter& painter)
{
    Fill(painter, 4, 0, 11, 5, kWhite);
    Outline(painter, 4, 0, 11, 5, kBlack);
    Fill(painter, 1, 5, 14, 11, kLightGrey);
    Outline(painter, 0, 5, 15, 11, kBlack);
    Fill(painter, 1, 10, 14, 10, kDarkGrey);
    Fill(painter, 12, 7, 13, 7, kLime);
    Fill(painter, 3, 11, 12, 14, kWhite);
    Outline(painter, 3, 11, 12, 14, kBlack);
    Line(painter, {5, 13}, {10, 13}, kDarkGrey);
}

// A blue question mark.
void DrawQuestionMark(QPainter& painter)
{
    Fill(painter, 5, 1, 10, 1, kBlue);
    Fill(painter, 4, 2, 5, 4, kBlue);
    Fill(painter, 10, 2, 11, 5, kBlue);
    Fill(painter, 9, 6, 10, 6, kBlue);
    Fill(painter, 8, 7, 9, 7, kBlue);
    Fill(painter, 7, 8, 8, 10, kBlue);
    Fill(painter, 7, 12, 8, 13, kBlue);
}

}  // namespace

QImage LoadToolbarBitmap()
{
    QImage strip(kToolbarImageWidth * kToolbarImageCount, kToolbarImageHeight, QImage::Format_RGB32);
    strip.fill(kLightGrey);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    void (*const draw[kToolbarImageCount])(QPainter&) = {DrawOpenFolder, DrawFloppyDisk, DrawPrinter,
                                                          DrawQuestionMark};
    for (int index = 0; index < kToolbarImageCount; ++index) {
        painter.save();
        painter.translate(index * kToolbarImageWidth, 0);
        painter.setClipRect(0, 0, kToolbarImageWidth, kToolbarImageHeight);
        draw[index](painter);
        painter.restore();
    }
    painter.end();
    return strip.convertToFormat(QImage::Format_Indexed8, StandardPalette(), Qt::ThresholdDither | Qt::AvoidDither);
}

}  // namespace res
