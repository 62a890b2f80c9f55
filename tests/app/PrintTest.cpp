// Print, Print Preview and Print Setup in the application: the commands with
// their key and toolbar button, the page printed to a PDF file against the
// export's page, and Print Setup where no print system offers a printer.
#include <QToolBar>
#include <QAction>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QFile>
#include <QTest>
#include <QToolButton>

#include "AppFixture.h"
#include "app/PictureExport.h"
#include "app/YearPrinting.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Named.h"

namespace {

// The first page of a PDF file as pixels, 50 dots an inch; null when it cannot be read.
QImage RenderedPage(const QString& pdf)
{
    const QString stem = pdf + QStringLiteral("-page");
    if (QProcess::execute(QStringLiteral("pdftoppm"), {"-r", "50", "-png", "-singlefile", pdf, stem}) != 0)
        return {};
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// Pages of a PDF file, as pdfinfo counts them; -1 when it cannot be read.
int PageCount(const QString& pdf)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    if (!info.waitForFinished() || info.exitCode() != 0)
        return -1;
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    const qsizetype at = out.indexOf(QStringLiteral("Pages:"));
    return at < 0 ? -1 : out.mid(at + 6).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
}

// Opens the dialog with `open` and answers which kind of dialog showed; rejects it.
template <class Dialog>
bool ShowsDialog(const std::function<void()>& open)
{
    bool shown = false;
    const bool worked = WorkModalDialog(open, [&shown](QDialog& dialog) {
        shown = qobject_cast<Dialog*>(&dialog) != nullptr;
        dialog.reject();
    });
    return worked && shown;
}

}  // namespace

class PrintTest : public QObject {
    Q_OBJECT

private slots:
    // Enabled at idle time, and Ctrl+P (from the view and from a date field)
    // and the toolbar's printer button open the print dialog.
    void printCommandsAreEnabledAndReachable()
    {
        AppFixture f;
        QVERIFY(f.Start());
        QVERIFY(f.Activate());
        for (const char* id : {"action_FilePrint", "action_FilePrintPreview", "action_FilePrintSetup"})
            QVERIFY2(NamedAction(f.Frame(), id)->isEnabled(), id);
        auto* button = qobject_cast<QToolButton*>(
            Named<QToolBar>(f.Frame(), "toolBar")->widgetForAction(NamedAction(f.Frame(), "action_FilePrint")));
        QVERIFY(button && button->isEnabled());

        QVERIFY(ShowsDialog<QPrintDialog>([&f] { QTest::keyClick(&f.View(), Qt::Key_P, Qt::ControlModifier); }));
        QWidget* firstDate = Named(f.Frame(), "firstDateEdit");
        QVERIFY(f.Activate());
        firstDate->setFocus();
        QTRY_VERIFY(firstDate->hasFocus());
        QVERIFY(ShowsDialog<QPrintDialog>([firstDate] { QTest::keyClick(firstDate, Qt::Key_P, Qt::ControlModifier); }));
        QVERIFY(ShowsDialog<QPrintDialog>([button] { button->click(); }));
        QVERIFY(f.messages.isEmpty());
    }

    // The page painted on a printer with a PDF file as its output is the PDF
    // export's page, pixel for pixel: today's mark (the fixed day is in the
    // shown year) does not show, nor does anything else of the view's own.
    void printedPageIsTheExportedPage()
    {
        AppFixture f;
        QVERIFY(f.Start());
        QVERIFY(f.View().IsTodayShown());
        QCOMPARE(f.App().Printing().Printer().pageLayout().orientation(), QPageLayout::Landscape);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(f.FilePath(QStringLiteral("printed.pdf")));
        printer.setPageLayout(ExportPageLayout());
        QVERIFY(YearPrinting::PaintYear(printer, f.Doc().GetYearGrid(), f.Doc().GetYear()));
        QString error;
        const tembrik::FilePath exported(QFile::encodeName(f.FilePath(QStringLiteral("exported.pdf"))).toStdString());
        QVERIFY(ExportYearPicture(exported, PictureFormat::Pdf,
                                  f.Doc().GetYearGrid(), f.Doc().GetYear(), error));
        QCOMPARE(PageCount(f.FilePath(QStringLiteral("printed.pdf"))), 1);
        const QImage printed = RenderedPage(f.FilePath(QStringLiteral("printed.pdf")));
        QVERIFY(!printed.isNull());
        QVERIFY(printed.width() > printed.height());
        QCOMPARE(printed, RenderedPage(f.FilePath(QStringLiteral("exported.pdf"))));
    }

    // Accepting the print dialog with a file as the output writes one page
    // there; where the file cannot be written, a message says why and no
    // pipe is waited on.
    void printToAFileThroughTheDialog()
    {
        AppFixture f;
        QVERIFY(f.Start());
        const QString path = f.FilePath(QStringLiteral("year.pdf"));
        f.App().Printing().Printer().setOutputFileName(path);
        QVERIFY(WorkModalDialog([&f] { f.Command("action_FilePrint"); }, [](QDialog& dialog) { dialog.accept(); }));
        QCOMPARE(PageCount(path), 1);
        QVERIFY(f.messages.isEmpty());

        const QString fifo = f.FilePath(QStringLiteral("fifo.pdf"));
        QVERIFY(MakeFifo(fifo));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(fifo);
        QVERIFY(!YearPrinting::PrintYear(&f.Frame(), printer, f.Doc().GetYearGrid(), f.Doc().GetYear()));
        QCOMPARE(f.messages, QStringList{fifo + QStringLiteral(": not a regular file")});
        QVERIFY(IsFifo(fifo));
    }

    // An output that is no regular file is refused when the print dialog is
    // accepted, before the dialog's own check opens it and waits for a
    // reader; the dialog stays open.
    void printDialogRefusesAPipeAsItsOutput()
    {
        AppFixture f;
        QVERIFY(f.Start());
        const QString fifo = f.FilePath(QStringLiteral("fifo.pdf"));
        QVERIFY(MakeFifo(fifo));
        f.App().Printing().Printer().setOutputFileName(fifo);
        bool stayedOpen = false;
        QVERIFY(WorkModalDialog([&f] { f.Command("action_FilePrint"); }, [&stayedOpen](QDialog& dialog) {
            dialog.accept();
            stayedOpen = dialog.isVisible();
            dialog.reject();
        }));
        QVERIFY(stayedOpen);
        QCOMPARE(f.messages, QStringList{fifo + QStringLiteral(" is not a regular file.")});
        QVERIFY(IsFifo(fifo));
    }

    // The preview lays out one landscape page of the shown year; its own
    // Print writes a file as Print does (a pipe is refused, not waited on).
    void previewShowsOnePage()
    {
        AppFixture f;
        QVERIFY(f.Start());
        const QString fifo = f.FilePath(QStringLiteral("fifo.pdf"));
        QVERIFY(MakeFifo(fifo));
        f.App().Printing().Printer().setOutputFileName(fifo);
        int pages = 0;
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
        QVERIFY(WorkModalDialog([&f] { f.Command("action_FilePrintPreview"); },
                                [&](QDialog& dialog) {
                                    if (auto* preview = dialog.findChild<QPrintPreviewWidget*>()) {
                                        pages = preview->pageCount();
                                        orientation = preview->orientation();
                                        preview->print();
                                    }
                                    dialog.reject();
                                }));
        QCOMPARE(pages, 1);
        QCOMPARE(orientation, QPageLayout::Landscape);
        QCOMPARE(f.messages, QStringList{fifo + QStringLiteral(": not a regular file")});
    }

    // The tests reach no print system (see CMakeLists.txt): Print Setup says
    // so and opens no dialog.
    void printSetupWithoutPrinters()
    {
        if (YearPrinting::HasPrinters())
            QSKIP("a print system offers printers here");
        AppFixture f;
        QVERIFY(f.Start());
        f.Command("action_FilePrintSetup");
        QCOMPARE(f.messages, QStringList{kNoPrinterMessage});
    }
};

QTEST_MAIN(PrintTest)
#include "PrintTest.moc"
