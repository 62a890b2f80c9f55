#include "files/DocumentRecovery.h"

#include <QCoreApplication>
#include <cstdio>
#include <utility>

#include "document/CalendarDocument.h"
#include "files/FileMessages.h"
#include "files/Prompter.h"

DocumentRecovery::DocumentRecovery(const CalendarDocument& document, const DocumentFile& file, std::string folder)
    : m_document(document), m_file(file), m_copy(std::move(folder))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &DocumentRecovery::OnTimer);
    // Every change reaches one of these, whichever command made it.
    connect(&document, &CalendarDocument::modifiedChanged, this, [this](bool modified) { modified ? Keep() : Drop(); });
    connect(&document, &CalendarDocument::calendarChanged, this, &DocumentRecovery::Keep);
    connect(&document, &CalendarDocument::updated, this, &DocumentRecovery::Keep);
}

void DocumentRecovery::Keep()
{
    if (!m_document.IsModified())
        return;
    m_due = true;
    // Written once the change is complete, when the event loop runs again.
    if (!m_timer.isActive())
        m_timer.start(0);
}

void DocumentRecovery::OnTimer()
{
    if (!m_due || !m_document.IsModified())
        return;
    m_due = false;
    const tembrik::RecoveryState state{m_file.path.Bytes(), m_file.stamp, m_document.GetContent()};
    if (const tembrik::FileError error = m_copy.Write(state); error.Failed())
        ReportFailure(error);
    m_timer.start(kWriteIntervalMs);
}

void DocumentRecovery::Drop()
{
    m_timer.stop();
    m_due = false;
    m_copy.Remove();
}

void DocumentRecovery::ReportFailure(const tembrik::FileError& error)
{
    if (std::exchange(m_reported, true))
        return;
    const tembrik::FilePath folder(m_copy.GetFolder());
    const QString message =
        folder.IsEmpty() ? QStringLiteral("no folder for copies of unsaved changes (HOME is not set)")
                         : QStringLiteral("unsaved changes cannot be kept: %1").arg(FileErrorMessage(error, folder));
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName().toLower()), qPrintable(message));
}

bool DocumentRecovery::OfferOrphans(Prompter& prompter,
                                    const std::function<bool(const tembrik::RecoveryState&)>& restore)
{
    for (tembrik::OrphanRecovery& orphan : tembrik::FindOrphanRecoveries(m_copy.GetFolder())) {
        const tembrik::FilePath path(orphan.state.path);
        const QString question = QStringLiteral("%1 was closed with unsaved changes to %2. Restore them?")
                                     .arg(QCoreApplication::applicationName(),
                                          path.IsEmpty() ? QStringLiteral("Untitled") : ShownTitle(path));
        if (!prompter.Confirm(question) || !restore(orphan.state)) {
            orphan.Discard();
            continue;
        }
        m_copy.TakeOver(std::move(orphan));
        return true;
    }
    return false;
}
