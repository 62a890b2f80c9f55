#include "framework/PageSetup.h"

#include <QCoreApplication>
#include <QFile>
#include <dlfcn.h>

namespace {
const QString kModule = QStringLiteral("/libtembrik-page-setup.so");
constexpr const char* kEntryPoint = "TembrikMakePageSetup";
}  // namespace

std::unique_ptr<PageSetup> LoadPageSetup(QString& error)
{
    // The program's folder comes from the system, not from its command line.
    const QByteArray path = QFile::encodeName(QCoreApplication::applicationDirPath() + kModule);
    // The module stays loaded for the rest of the run: the page setup's code lives there.
    void* module = ::dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        error = QString::fromLocal8Bit(::dlerror());
        return nullptr;
    }
    auto* make = reinterpret_cast<decltype(&TembrikMakePageSetup)>(::dlsym(module, kEntryPoint));
    if (!make) {
        error = QString::fromLocal8Bit(::dlerror());
        return nullptr;
    }
    return std::unique_ptr<PageSetup>(make());
}
