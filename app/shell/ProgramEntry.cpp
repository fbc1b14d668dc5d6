/*
 * Checks the arguments for the launcher's option, and sleeps a whole interval even when signals
 * interrupt it.
 */
#include "ProgramEntry.h"

#include <QString>

#include <cerrno>
#include <ctime>

bool startedByLauncher(int argc, char** argv) {
    bool found = false;
    for (int i = 0; i < argc; ++i) {
        if (QString::fromLatin1(argv[i]) == QLatin1String("-k")) {
            found = true;
        }
    }
    return found;
}

void sleepFully(long seconds, long nanoseconds) {
    timespec request{seconds, nanoseconds};
    timespec remaining{};
    // Any error other than EINTR ends the sleep; remaining holds the unslept time to resume with.
    while (nanosleep(&request, &remaining) != 0 && errno == EINTR) {
        request = remaining;
    }
}
