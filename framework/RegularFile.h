// Replacing files safely: only regular files are replaced, and a new file
// content reaches the disk whole or leaves the old file as it was. Reading is
// core's (core/RegularFile.h).
#pragma once

#include <QByteArray>
#include <QString>

#include "core/RegularFile.h"

using tembrik::FileFailure;

// The framework's message for a failure, naming the file.
QString FileFailureMessage(FileFailure failure, const QString& path);

// Replaces the file at `path` with `bytes`, through symbolic links, which stay
// links. The new content is written to a temporary file beside the target,
// flushed and synced, and only then renamed over it; on any failure the target
// keeps its old bytes. A target that exists and is not a regular file is refused.
FileFailure WriteRegularFile(const QString& path, const QByteArray& bytes);
