// Reading and replacing files safely from the window: only regular files are
// opened or replaced, opening never waits on a pipe or a device, and a new file
// content reaches the disk whole or leaves the old file as it was. Names are
// the window's file names (framework/FileName.h), handed to the system as the
// bytes they stand for.
#pragma once

#include <QByteArray>
#include <QString>

#include "core/FileError.h"

class QFile;

using tembrik::FileError;
using tembrik::FileFailure;

// The framework's message for a failure, naming the file.
QString FileErrorMessage(const FileError& error, const QString& path);

// Opens `path` for reading when it is a regular file (after following symbolic
// links). A folder is refused as access denied; a pipe, socket or device as not
// a regular file, without waiting for a writer.
FileError OpenRegularFile(QFile& file, const QString& path);

// Replaces the file at `path` with `bytes` (core/FileWrite.h tells how).
FileError WriteRegularFile(const QString& path, const QByteArray& bytes);
