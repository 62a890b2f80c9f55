#include "app/WindowPrompter.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QWidget>
#include <QWindow>

#include "frame/MessageBox.h"

namespace {

const QString kCalendarFilter = QStringLiteral("Tembrik calendars (*.cal)");
const QString kAllFilter = QStringLiteral("All files (*)");
const QString kICalendarFilter = QStringLiteral("iCalendar files (*.ics)");
const QString kCalendarSuffix = QStringLiteral(".cal");

// A name the dialog chose, as the system's bytes.
tembrik::FilePath Chosen(const QString& name)
{
    return tembrik::FilePath(QFile::encodeName(name).toStdString());
}

// How long a question waits for the window system to place a window just shown.
constexpr int kPlacementWait = 2000;  // milliseconds

// The window manager places a window when it maps it, after the program showed
// it: a box over a window just shown (the recovery question at start) would be
// centred on where the window was not yet. It waits for the window to show,
// for a moment at most.
void WaitUntilPlaced(const QWidget* window)
{
    const QWindow* handle = window && window->isVisible() ? window->windowHandle() : nullptr;
    const QDeadlineTimer deadline(kPlacementWait);
    while (handle && !handle->isExposed() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The dialog offers calendars first, then every file.
void OfferCalendars(QFileDialog& dialog)
{
    dialog.setNameFilters({kCalendarFilter, kAllFilter});
    dialog.selectNameFilter(kCalendarFilter);
}

// The existing file the user chooses in `dialog`; empty when cancelled.
tembrik::FilePath AskExistingFile(QFileDialog& dialog)
{
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return Chosen(dialog.selectedFiles().constFirst());
}

}  // namespace

QString CalendarSaveName(const QString& typed, const std::function<bool(const QString& existing)>& replace)
{
    const QFileInfo name(typed);
    if (!name.suffix().isEmpty() || name.exists())
        return typed;
    const QString withSuffix = typed + kCalendarSuffix;
    if (!QFileInfo::exists(withSuffix) || replace(withSuffix))
        return withSuffix;
    return QString();
}

QMessageBox::StandardButton WindowPrompter::AskWith(const QString& text, QMessageBox::Icon icon,
                                                    QMessageBox::StandardButtons buttons, const ButtonTexts& texts)
{
    WaitUntilPlaced(m_window);
    return ShowMessageBox(m_window, text, icon, buttons, QCoreApplication::applicationName(), texts);
}

tembrik::FilePath WindowPrompter::AskOpenName()
{
    QFileDialog dialog(m_window, QObject::tr("Open"));
    dialog.setObjectName(QStringLiteral("openDialog"));
    OfferCalendars(dialog);
    return AskExistingFile(dialog);
}

tembrik::FilePath WindowPrompter::AskSaveName(const tembrik::FilePath& suggested)
{
    const QString start = QFile::decodeName(QByteArray::fromStdString(suggested.Bytes()));
    QFileDialog dialog(m_window, QObject::tr("Save As"), start);
    dialog.setObjectName(QStringLiteral("saveAsDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    OfferCalendars(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    QString name = dialog.selectedFiles().constFirst();
    if (dialog.selectedNameFilter() == kCalendarFilter) {
        name = CalendarSaveName(name, [this](const QString& existing) {
            const QString question =
                QObject::tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(existing).fileName());
            return Ask(question, QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
        });
    }
    return name.isEmpty() ? tembrik::FilePath() : Chosen(name);
}

tembrik::FilePath WindowPrompter::AskImportName()
{
    QFileDialog dialog(m_window, QObject::tr("Import Holidays"));
    dialog.setObjectName(QStringLiteral("importDialog"));
    dialog.setNameFilters({kICalendarFilter, kAllFilter});
    dialog.selectNameFilter(kICalendarFilter);
    return AskExistingFile(dialog);
}
