#include "app/YearPrinting.h"

#include <QPushButton>
#include <QDialogButtonBox>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QLineEdit>
#include <sys/stat.h>

#include "app/PictureExport.h"
#include "files/FileMessages.h"
#include "frame/MessageBox.h"
#include "picture/CalendarPicture.h"
#include "picture/YearPage.h"

namespace {

// The toolkit's print dialog, which refuses an output file that is not a
// regular file (a pipe, a device) before its own check of the file opens it
// and waits for ever for a reader.
class PrintDialog : public QPrintDialog {
public:
    using QPrintDialog::QPrintDialog;

    void accept() override
    {
        if (const tembrik::FilePath file = ChosenFile(); IsIrregular(file)) {
            ShowMessage(this, FileErrorMessage({tembrik::FileFailure::NotRegular, 0}, file));
            return;
        }
        QPrintDialog::accept();
    }

private:
    // The output file named in the dialog, none while it prints on a printer.
    tembrik::FilePath ChosenFile() const
    {
        const auto* name = findChild<QLineEdit*>(QStringLiteral("filename"));
        if (!name || !name->isEnabled())
            return {};
        return tembrik::FilePath(QFile::encodeName(name->text()).toStdString());
    }

    static bool IsIrregular(const tembrik::FilePath& file)
    {
        struct stat status {};
        return !file.IsEmpty() && ::stat(file.Bytes().c_str(), &status) == 0 && !S_ISREG(status.st_mode) &&
               !S_ISDIR(status.st_mode);
    }
};

}  // namespace

YearPrinting::YearPrinting() = default;
YearPrinting::~YearPrinting() = default;

QPrinter& YearPrinting::Printer()
{
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setPageOrientation(QPageLayout::Landscape);
    }
    return *m_printer;
}

void YearPrinting::Print(QWidget* parent, const tembrik::YearGrid& grid, std::int32_t year)
{
    PrintDialog dialog(&Printer(), parent);
    dialog.setObjectName(QStringLiteral("printDialog"));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);  // there is one page
    if (dialog.exec() == QDialog::Accepted)
        PrintYear(parent, Printer(), grid, year);
}

void YearPrinting::Preview(QWidget* parent, const tembrik::YearGrid& grid, std::int32_t year)
{
    QPrintPreviewDialog dialog(&Printer(), parent);
    dialog.setObjectName(QStringLiteral("printPreviewDialog"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [parent, &grid, year](QPrinter* printer) {
        // The preview's pages are pictures; the preview's own Print prints as Print does.
        if (printer->paintEngine()->type() == QPaintEngine::Picture)
            PaintYear(*printer, grid, year);
        else
            PrintYear(parent, *printer, grid, year);
    });
    dialog.exec();
}

void YearPrinting::Setup(QWidget* parent)
{
    if (!HasPrinters()) {
        ShowMessage(parent, kNoPrinterMessage, QMessageBox::Information);
        return;
    }
    PrintDialog dialog(&Printer(), parent);
    dialog.setObjectName(QStringLiteral("printSetupDialog"));
    dialog.setWindowTitle(QStringLiteral("Print Setup"));
    // Accepting keeps the choice for the next print; it prints nothing.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        if (QPushButton* accept = buttons->button(QDialogButtonBox::Ok))
            accept->setText(QStringLiteral("OK"));
    }
    dialog.exec();
}

bool YearPrinting::PrintYear(QWidget* owner, QPrinter& printer, const tembrik::YearGrid& grid, std::int32_t year)
{
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // The toolkit's own PDF output would open any file (a pipe too) and
        // not notice a failed write: the file goes the way every file does.
        QString error;
        const tembrik::FilePath file(QFile::encodeName(printer.outputFileName()).toStdString());
        if (ExportYearPdf(file, printer.pageLayout(), grid, year, error))
            return true;
        ShowMessage(owner, error);
        return false;
    }
    if (PaintYear(printer, grid, year))
        return true;
    ShowMessage(owner, QStringLiteral("The year could not be printed on %1.").arg(printer.printerName()));
    return false;
}

bool YearPrinting::PaintYear(QPrinter& printer, const tembrik::YearGrid& grid, std::int32_t year)
{
    printer.setDocName(YearPageTitle(year));
    printer.setCreator(QStringLiteral("Tembrik"));
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    DrawYearPage(painter, QRectF(0, 0, printer.width(), printer.height()), ViewGeometry(), grid, year);
    return painter.end();
}

bool YearPrinting::HasPrinters()
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}
