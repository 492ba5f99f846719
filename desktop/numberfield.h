// The edit fields the user types numbers into. No number needs more than a few dozen characters,
// and a QLineEdit keeps every character of every edit in its undo history for good (a large paste
// costs a megabyte that clearing the field does not give back). Both are bounded here, so that no
// sequence of edits makes the program grow.
#pragma once

class QLineEdit;

// Characters a number field holds; a longer paste keeps its first ones, typing beyond it does
// nothing.
constexpr int kNumberFieldLength = 40;

// Edits that undo can take back; after that many the field starts a fresh undo history.
constexpr int kNumberFieldUndoEdits = 100;

void BoundNumberField(QLineEdit* field);
