// The window and the picture export live in the window program, which loads
// the toolkit; this front program hands such command lines over to it
// unchanged.
#pragma once

namespace tembrik {

// Replaces this process with the window program, installed beside this one as
// ../libexec/tembrik/tembrik-window, with the same arguments. Returns only when
// that failed, with the exit status after a message on standard error.
int StartWindowProgram(char* argv[]);

}  // namespace tembrik
