#pragma once

// Starting the main program and waiting for it.
//
// The launcher knows the main program only by its file name beside the launcher's own
// executable, and by the named event it sets once its window stands.

#include <sys/types.h>

#include <string>

namespace namedevent {
class NamedEvent;
}

struct MainProgramStart {
    pid_t pid = -1;     // -1 when the start failed
    std::string path;   // the program started, or tried
    std::string error;  // why the start failed
};

// Starts <folder of this executable>/<fileName> with the option "-k", our environment and our
// working directory. The child inherits standard input, output and error and no other file
// descriptor. It is not tied to us: it runs on when the launcher ends.
MainProgramStart startMainProgram(const std::string& fileName);

// Runs the event loop (the splash keeps painting) until the main program has ended, the
// splash event is signalled, or the application is told to quit.
void waitForMainProgram(pid_t mainProgram, namedevent::NamedEvent& splashEvent);
