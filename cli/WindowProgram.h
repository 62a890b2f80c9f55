// The window and the picture export live in the window program, which loads
// the toolkit; this front program hands such command lines over to it
// unchanged, but for the file URIs among the window's calendar files.
#pragma once

namespace tembrik {

// Replaces this process with the window program, installed beside this one as
// ../libexec/tembrik/tembrik-window, with the same arguments. Returns only when
// that failed, with the exit status after a message on standard error.
int StartWindowProgram(char* argv[]);

// Starts the window program as above for a command line of the window, with
// each calendar file named as a file URI replaced by its path; a URI that is
// refused ends the start with a message and the status of a command line that
// is not understood.
int StartWindow(int argc, char* argv[]);

}  // namespace tembrik
