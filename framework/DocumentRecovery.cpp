/*
 * Keeps a copy of a modified document's unsaved state in a recovery file, and offers back copies
 * left by earlier runs. Document signals lead to Keep, which starts a single-shot timer at zero
 * delay. OnTimer writes the path, disk stamp and content, then restarts the timer at
 * kWriteIntervalMs, so changes within that interval are gathered into one later write. When the
 * modified flag clears, the timer stops and the file is removed.
 */
#include "framework/DocumentRecovery.h"

#include <QCoreApplication>
#include <cstdio>
#include <utility>

#include "framework/Document.h"
#include "framework/FileName.h"
#include "framework/Prompts.h"
#include "framework/RegularFile.h"

DocumentRecovery::DocumentRecovery(Document* document, std::string folder)
    : m_document(document), m_file(std::move(folder))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &DocumentRecovery::OnTimer);
    // Every change reaches one of these, whichever command made it.
    connect(document, &Document::modifiedChanged, this, [this](bool modified) { modified ? Keep() : Drop(); });
    connect(document, &Document::edited, this, &DocumentRecovery::Keep);
    connect(document, &Document::updated, this, &DocumentRecovery::Keep);
}

void DocumentRecovery::Keep()
{
    if (!m_document->IsModified())
        return;
    m_due = true;
    // Written once the change is complete, when the event loop runs again.
    if (!m_timer.isActive())
        m_timer.start(0);
}

void DocumentRecovery::OnTimer()
{
    // When nothing is due the timer just expires, and the next Keep starts it again at zero delay.
    if (!m_due || !m_document->IsModified())
        return;
    m_due = false;
    const tembrik::RecoveryState state{FileNameToBytes(m_document->GetPathName()), m_document->GetDiskStamp(),
                                       m_document->GetContent()};
    if (const tembrik::FileError error = m_file.Write(state); error.Failed())
        ReportFailure(error);
    m_timer.start(kWriteIntervalMs);
}

void DocumentRecovery::Drop()
{
    m_timer.stop();
    m_due = false;
    m_file.Remove();
}

void DocumentRecovery::ReportFailure(const tembrik::FileError& error)
{
    // Only the first failure is printed for this object; later ones are silent.
    if (std::exchange(m_reported, true))
        return;
    const QString folder = FileNameFromBytes(m_file.GetFolder());
    const QString message =
        folder.isEmpty() ? QStringLiteral("no folder for copies of unsaved changes (HOME is not set)")
                         : QStringLiteral("unsaved changes cannot be kept: %1").arg(FileErrorMessage(error, folder));
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName().toLower()), qPrintable(message));
}

bool DocumentRecovery::OfferOrphans()
{
    for (tembrik::OrphanRecovery& orphan : tembrik::FindOrphanRecoveries(m_file.GetFolder())) {
        const QString path = FileNameFromBytes(orphan.state.path);
        const QString question = QStringLiteral("%1 was closed with unsaved changes to %2. Restore them?")
                                     .arg(QCoreApplication::applicationName(),
                                          path.isEmpty() ? QStringLiteral("Untitled") : FileTitle(path));
        if (AfxMessageBox(question, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes ||
            !m_document->RestoreUnsaved(path, orphan.state.stamp, orphan.state.content)) {
            // A declined copy, or one whose content the document refuses, is discarded, and the
            // loop moves on to the next.
            orphan.Discard();
            continue;
        }
        // This object's file becomes the restored copy, so later writes replace it. Orphans after
        // the first restored one are not examined.
        m_file.TakeOver(std::move(orphan));
        return true;
    }
    return false;
}
