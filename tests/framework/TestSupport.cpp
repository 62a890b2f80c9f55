/*
 * Test helpers that swap in the message-box and file-name handlers for a scope, poll for modal
 * dialogs, read and write whole files, make and check named pipes, and build little-endian byte
 * fixtures.
 */
#include "tests/framework/TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTimer>
#include <sys/stat.h>

void WhenModal(std::function<void(QDialog& dialog)> act)
{
    // Each zero-timeout shot runs on a later event-loop pass; until a visible modal QDialog is
    // active it posts itself again, moving act along, so it keeps polling until a dialog appears.
    QTimer::singleShot(0, [act = std::move(act)]() mutable {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()); dialog && dialog->isVisible())
            act(*dialog);
        else
            WhenModal(std::move(act));
    });
}

MessageBoxRecorder::MessageBoxRecorder(QMessageBox::StandardButton answer)
{
    // The handler captures this, which is why copying is deleted; the destructor restores the
    // previous handler, so recorders can nest.
    m_previous = SetMessageBoxHandler([this, answer](const MessageBoxRequest& request) {
        m_requests.push_back(request);
        return answer;
    });
}

MessageBoxRecorder::~MessageBoxRecorder()
{
    SetMessageBoxHandler(std::move(m_previous));
}

std::vector<QString> MessageBoxRecorder::Texts() const
{
    std::vector<QString> texts;
    for (const MessageBoxRequest& request : m_requests)
        texts.push_back(request.text);
    return texts;
}

FileNameAnswer::FileNameAnswer(QString answer) : m_answer(std::move(answer))
{
    // Both arguments are ignored; each prompt is counted and gets the same answer.
    m_previous = SetFileNameHandler([this](bool, const QString&) {
        ++m_nPrompts;
        return m_answer;
    });
}

FileNameAnswer::~FileNameAnswer()
{
    SetFileNameHandler(std::move(m_previous));
}

QByteArray ReadFileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

bool MakeFifo(const QString& path)
{
    // 0600 gives read and write to the owner only.
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

bool IsFifo(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

Bytes& Bytes::Int(std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    // Low byte first: 7 appends 07 00 00 00.
    for (int shift = 0; shift < 32; shift += 8)
        m_data.append(static_cast<char>((bits >> shift) & 0xFF));
    return *this;
}

Bytes& Bytes::Byte(char value)
{
    m_data.append(value);
    return *this;
}

Bytes& Bytes::Append(const QByteArray& more)
{
    m_data.append(more);
    return *this;
}
