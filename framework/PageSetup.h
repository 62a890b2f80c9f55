// Print Setup's page setup dialog. The printing library it needs is loaded with
// it, the first time the user asks for it, so that the window starts without.
#pragma once

#include <QString>
#include <memory>

class QWidget;

class PageSetup {
public:
    virtual ~PageSetup() = default;
    // Shows the page setup dialog over `parent` until the user closes it. The
    // printer it sets up is kept from one use to the next.
    virtual void Run(QWidget* parent) = 0;
};

// The page setup of the module libtembrik-page-setup.so in the running
// program's folder; nullptr with the reason in `error` when the module cannot
// be loaded.
std::unique_ptr<PageSetup> LoadPageSetup(QString& error);

// The module's one entry point: a new page setup with a printer of its own.
extern "C" PageSetup* TembrikMakePageSetup();
