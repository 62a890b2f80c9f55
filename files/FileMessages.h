// File names and file failures as the window shows them.
#pragma once

#include <QString>

#include "core/FileError.h"
#include "core/FilePath.h"

// The whole name, its bytes that are not UTF-8 and its control characters as \xHH.
QString ShownName(const tembrik::FilePath& path);
// The last part of the name, shown the same way: a document's title.
QString ShownTitle(const tembrik::FilePath& path);

// The window's sentence for a failure, naming the file: "Access to <name> was
// denied.", with the system's cause after a colon where there is one.
QString FileErrorMessage(const tembrik::FileError& error, const tembrik::FilePath& path);
