// Ending the program after its main window was closed. Qt starts no new event loop once
// QCoreApplication::exit() has been called, so an error box shown afterwards would return unseen;
// and the suspended runs must still finish. The end therefore waits until no handler is inside a
// nested event loop of its own: a run waiting for its tick, an error box waiting for its answer.
#pragma once

// Held for as long as a handler may run a nested event loop. Releasing the last hold after the end
// was asked for ends the event loop.
class TEndingHold {
  public:
    TEndingHold();
    ~TEndingHold();
    TEndingHold(const TEndingHold&) = delete;
    TEndingHold& operator=(const TEndingHold&) = delete;
};

// Asks the event loop to end: at once when nothing holds the end back, otherwise when the last
// hold is released. Returns true for the first request that has to wait.
bool RequestEnd();

bool EndRequested();

// Forgets a request; for tests that start the program's windows again in the same process.
void ForgetEndRequest();
