#pragma once

// The main program's side of the splash handshake: tells the launcher that the main window
// stands, by setting the named event "CloseSplashScreenEvent". When no launcher holds the
// event, this creates it (automatic reset) and sets it; nothing then waits for it. A failure
// is ignored: the launcher closes its splash when the main program ends instead. The event
// stays open until the process ends.
void closeSplashScreen();
