#pragma once

// Pieces of Quelvix4's main that are worth naming: the launcher's option and the pause that
// keeps the launcher's splash up.

// True when any argument, the program's own name included, is exactly "-k" (the launcher
// starts us with it). Every argument is looked at.
bool startedByLauncher(int argc, char** argv);

// Sleeps the given time; a sleep cut short by a signal goes on for the time that is left.
void sleepFully(long seconds, long nanoseconds);
