// Reading and replacing files safely: only regular files are opened or
// replaced, opening never waits on a pipe or a device, and a new file content
// reaches the disk whole or leaves the old file as it was.
#pragma once

#include <QByteArray>
#include <QString>

#include "core/RegularFile.h"

class QFile;

using tembrik::FileFailure;

// The framework's message for a failure, naming the file.
QString FileFailureMessage(FileFailure failure, const QString& path);

// Opens `path` for reading when it is a regular file (after following symbolic
// links). A folder is refused as access denied; a pipe, socket or device as not
// a regular file, without waiting for a writer.
FileFailure OpenRegularFile(QFile& file, const QString& path);

// Replaces the file at `path` with `bytes`, through symbolic links, which stay
// links. The new content is written to a temporary file beside the target,
// flushed and synced, and only then renamed over it; on any failure the target
// keeps its old bytes. A target that exists and is not a regular file is refused.
FileFailure WriteRegularFile(const QString& path, const QByteArray& bytes);
