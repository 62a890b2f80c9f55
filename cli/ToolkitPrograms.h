// The window and the picture export live in programs of their own, which load
// the toolkit; this front program hands such command lines over to them
// unchanged.
#pragma once

namespace tembrik {

// Replace this process with the window program, or the picture export,
// installed beside this one as ../libexec/tembrik/tembrik-window and
// ../libexec/tembrik/tembrik-export, with the same arguments. Return only when
// that failed, with the exit status after a message on standard error.
int StartWindowProgram(char* argv[]);
int StartExportProgram(char* argv[]);

}  // namespace tembrik
