// The key list's rows (keylist.h) as Qt's key sequences, for the code that binds them.
#pragma once

#include <QKeySequence>
#include <QList>

// Every key of the row named `id`; a name not in the list stops the program at the first call,
// so that a test of the windows finds it.
QList<QKeySequence> KeySequences(const char* id);

// The row's one key, for an action that takes a single shortcut.
QKeySequence KeySequence(const char* id);
