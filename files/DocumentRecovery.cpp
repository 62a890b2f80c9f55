/*
 * Writes a recovery copy of the document's content, with its file path and disk stamp, while the
 * document has unsaved changes, and removes the copy once it has none. Document signals call Keep,
 * which sets a due flag and starts a zero-delay single-shot timer; OnTimer writes the copy and
 * restarts the timer for the interval, so changes inside that interval wait for its timeout. After
 * a failed save the copy is let go instead of removed, so it survives the window. At startup, or
 * when a file cannot be opened, Offer walks the orphaned copies in the folder and asks about each
 * one.
 */
#include "files/DocumentRecovery.h"

#include <QCoreApplication>
#include <cstdio>
#include <utility>

#include "core/RegularFile.h"
#include "document/CalendarDocument.h"
#include "files/FileMessages.h"
#include "files/Prompter.h"

namespace {

// The answers to a copy offered back.
constexpr QMessageBox::StandardButton kRestore = QMessageBox::Yes;
constexpr QMessageBox::StandardButton kDiscard = QMessageBox::Discard;
constexpr QMessageBox::StandardButton kLater = QMessageBox::Cancel;

QString CopyQuestion(const QString& before, const tembrik::FilePath& path)
{
    // A copy without a path belongs to a calendar that was never saved.
    const QString name = path.IsEmpty() ? QStringLiteral("Untitled") : ShownTitle(path);
    return before + QStringLiteral("%1 was closed with unsaved changes to %2. Restore them?\n\n"
                                   "Discard deletes them; Later keeps them for the next start.")
                        .arg(QCoreApplication::applicationName(), name);
}

}  // namespace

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

DocumentRecovery::~DocumentRecovery()
{
    // While a failed save may have damaged the file, the copy is let go rather than removed, so it
    // outlives this window.
    if (m_keepForNextStart)
        m_copy.LetGo();
}

void DocumentRecovery::Keep()
{
    // A change that leaves the document clean needs no copy.
    if (!m_document.IsModified())
        return;
    m_due = true;
    // Written once the change is complete, when the event loop runs again.
    if (!m_timer.isActive())
        m_timer.start(0);
}

void DocumentRecovery::OnTimer()
{
    // When nothing changed during the interval the timer is not restarted, so the next Keep writes
    // again without waiting.
    if (!m_due || !m_document.IsModified())
        return;
    WriteCopy();
    // Restarting for the interval limits writes to one per kWriteIntervalMs (2000 ms) while
    // changes keep coming.
    m_timer.start(kWriteIntervalMs);
}

void DocumentRecovery::WriteCopy()
{
    // Cleared before writing, so a failed write is retried only after a further change.
    m_due = false;
    const tembrik::RecoveryState state{m_file.path.Bytes(), m_file.disk.stamp, m_document.GetContent()};
    if (const tembrik::FileError error = m_copy.Write(state); error.Failed())
        ReportFailure(error);
}

void DocumentRecovery::Drop()
{
    m_timer.stop();
    m_due = false;
    // A copy kept for the next start is let go once and the flag is cleared, so later drops remove
    // the copy again.
    if (std::exchange(m_keepForNextStart, false))
        m_copy.LetGo();
    else
        m_copy.Remove();
}

void DocumentRecovery::KeepForNextStart(bool keep)
{
    m_keepForNextStart = keep;
    // Writes at once instead of waiting for the timer, so the copy holds the changes the failed
    // save tried to write.
    if (keep && m_document.IsModified())
        WriteCopy();
}

void DocumentRecovery::ReportFailure(const tembrik::FileError& error)
{
    // Only the first failure is reported during the life of this object.
    if (std::exchange(m_reported, true))
        return;
    const tembrik::FilePath folder(m_copy.GetFolder());
    // An empty folder means there is no place to keep copies, which is told instead of a file
    // error.
    const QString cause = folder.IsEmpty() ? QStringLiteral("there is no folder for them (HOME is not set).")
                                           : FileErrorMessage(error, folder);
    std::fprintf(stderr, "%s: unsaved changes cannot be kept: %s\n",
                 qPrintable(QCoreApplication::applicationName().toLower()), qPrintable(cause));
    emit copyRefused(
        QStringLiteral("Unsaved changes cannot be kept in a copy for after a crash: %1 Save your changes to keep them.")
            .arg(cause));
}

bool DocumentRecovery::OfferOrphans(Prompter& prompter, const Restore& restore)
{
    // Every orphan is wanted here; only a restore counts, so Declined and None both answer false.
    return Offer(prompter, restore, QString(), [](const tembrik::RecoveryState&) { return true; }) ==
           CopyOffer::Restored;
}

CopyOffer DocumentRecovery::OfferCopiesOf(const tembrik::FilePath& path, const QString& failure, Prompter& prompter,
                                     const Restore& restore)
{
    const std::string wanted = path.Absolute().Bytes();
    return Offer(prompter, restore, failure + QStringLiteral("\n\n"), [&wanted](const tembrik::RecoveryState& state) {
        // A copy matches by its stored path or by naming the same existing file under another
        // path.
        return state.path == wanted || tembrik::IsSameExistingFile(state.path, wanted);
    });
}

CopyOffer DocumentRecovery::Offer(Prompter& prompter, const Restore& restore, const QString& before,
                             const std::function<bool(const tembrik::RecoveryState&)>& wanted)
{
    const Prompter::ButtonTexts texts{
        {kRestore, QStringLiteral("&Restore")}, {kDiscard, QStringLiteral("&Discard")}, {kLater, QStringLiteral("&Later")}};
    CopyOffer offer = CopyOffer::None;
    for (tembrik::OrphanRecovery& orphan : tembrik::FindOrphanRecoveries(m_copy.GetFolder())) {
        if (!wanted(orphan.state))
            continue;
        // Any wanted copy makes the result at least Declined, even when the user only puts it off.
        offer = CopyOffer::Declined;
        const auto answer = prompter.AskWith(CopyQuestion(before, tembrik::FilePath(orphan.state.path)),
                                             QMessageBox::Question, kRestore | kDiscard | kLater, texts);
        if (answer == kDiscard) {
            orphan.Discard();
        } else if (answer == kRestore && restore(orphan.state)) {
            // The restored copy becomes this window's own, and the loop ends, so the remaining
            // copies are not asked about.
            m_copy.TakeOver(std::move(orphan));
            return CopyOffer::Restored;
        }
        // Later, or a copy the document cannot take: left for the next start.
    }
    return offer;
}
