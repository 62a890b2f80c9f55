// Replacing files safely from the window: only regular files are replaced, and
// a new file content reaches the disk whole or leaves the old file as it was.
// Reading is core's (core/RegularFile.h). Names are the window's file names
// (framework/FileName.h), handed to the system as the bytes they stand for.
#pragma once

#include <QByteArray>
#include <QString>

#include "core/FileError.h"

using tembrik::FileError;
using tembrik::FileFailure;

// The framework's message for a failure, naming the file.
QString FileErrorMessage(const FileError& error, const QString& path);

// Replaces the file at `path` with `bytes` (core/FileWrite.h tells how).
FileError WriteRegularFile(const QString& path, const QByteArray& bytes);
