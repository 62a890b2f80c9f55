// Printing the shown year through the toolkit's print dialogs. One printer
// serves the whole run: Print Setup chooses it and its page, and Print and
// Print Preview start from that choice.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "calendar/Calendar.h"

class QPrinter;
class QWidget;

// Said by Print Setup where no print system offers a printer.
inline const QString kNoPrinterMessage =
    QStringLiteral("No printer is installed on this computer. Print can still save the year as a PDF file.");

class YearPrinting {
public:
    YearPrinting();
    ~YearPrinting();
    YearPrinting(const YearPrinting&) = delete;
    YearPrinting& operator=(const YearPrinting&) = delete;

    // The printer, made on first use: the system's default printer (a PDF file
    // where there is none), its pages landscape.
    QPrinter& Printer();

    // Print: the print dialog, then the year on the printer chosen there.
    void Print(QWidget* parent, const tembrik::YearGrid& grid, std::int32_t year);
    // Print Preview: the page as the printer prints it, in the toolkit's
    // preview, whose own Print prints as Print does.
    void Preview(QWidget* parent, const tembrik::YearGrid& grid, std::int32_t year);
    // Print Setup: the printer and its page, chosen in the print dialog, which
    // prints nothing here; where no printer is installed, a message says so.
    void Setup(QWidget* parent);

    // Prints the year on one page of `printer` as the print dialog left it: a
    // PDF file is written whole through the program's own file writing, any
    // other output is painted on the printer. A failure is shown in a message
    // box over `owner`.
    static bool PrintYear(QWidget* owner, QPrinter& printer, const tembrik::YearGrid& grid, std::int32_t year);
    // Paints the year's page on `printer`; false when the printer could not be
    // started or finished.
    static bool PaintYear(QPrinter& printer, const tembrik::YearGrid& grid, std::int32_t year);
    // Whether the print system offers at least one printer.
    static bool HasPrinters();

private:
    std::unique_ptr<QPrinter> m_printer;
};
