// Support for tests of windows and documents: answering modal dialogs and
// message boxes without a person, and files in a temporary folder.
#pragma once

#include <QByteArray>
#include <QMessageBox>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "framework/Prompts.h"

class QDialog;

// Calls `act` with the application's modal dialog as soon as one is shown.
void WhenModal(std::function<void(QDialog& dialog)> act);

// Answers every message box with `answer` and keeps what was asked, for the
// life of the object.
class MessageBoxRecorder {
public:
    explicit MessageBoxRecorder(QMessageBox::StandardButton answer = QMessageBox::Ok);
    ~MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    const std::vector<MessageBoxRequest>& Requests() const { return m_requests; }
    // The texts shown, in order.
    std::vector<QString> Texts() const;

private:
    std::vector<MessageBoxRequest> m_requests;
    MessageBoxHandler m_previous;
};

// Answers every file-name prompt with `answer` and counts the prompts.
class FileNameAnswer {
public:
    explicit FileNameAnswer(QString answer);
    ~FileNameAnswer();
    FileNameAnswer(const FileNameAnswer&) = delete;
    FileNameAnswer& operator=(const FileNameAnswer&) = delete;

    int Prompts() const { return m_nPrompts; }

private:
    QString m_answer;
    int m_nPrompts = 0;
    FileNameHandler m_previous;
};

QByteArray ReadFileBytes(const QString& path);
void WriteFileBytes(const QString& path, const QByteArray& bytes);

// Makes a named pipe (FIFO) at `path`; false when it could not.
bool MakeFifo(const QString& path);
// True when `path`, its links followed, is a named pipe.
bool IsFifo(const QString& path);

// Little-endian fixture bytes: integers of 4 bytes and single bytes.
class Bytes {
public:
    Bytes& Int(std::int32_t value);
    Bytes& Byte(char value);
    Bytes& Append(const QByteArray& more);
    const QByteArray& Data() const { return m_data; }

private:
    QByteArray m_data;
};
