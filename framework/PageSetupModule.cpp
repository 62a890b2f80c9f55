// The module libtembrik-page-setup.so: the page setup dialog on the printing
// library, loaded by LoadPageSetup.
#include <QPageSetupDialog>
#include <QPrinter>

#include "framework/PageSetup.h"

namespace {

class PrinterPageSetup : public PageSetup {
public:
    void Run(QWidget* parent) override
    {
        QPageSetupDialog dialog(&m_printer, parent);
        dialog.exec();
    }

private:
    QPrinter m_printer;
};

}  // namespace

extern "C" Q_DECL_EXPORT PageSetup* TembrikMakePageSetup()
{
    return new PrinterPageSetup;
}
