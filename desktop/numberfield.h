// The edit fields the user types numbers into. No number needs more than a few dozen characters,
// and a QLineEdit keeps every character of every edit in its undo history for good (a large paste
// costs a megabyte that clearing the field does not give back). Both are bounded here, so that no
// sequence of edits makes the program grow.
#pragma once

class QLineEdit;

// Edits that undo can take back; after that many the field starts a fresh undo history.
constexpr int kNumberFieldUndoEdits = 100;

// Holds the field to maxLength characters (the panel table's bound): a longer paste keeps its first
// ones, typing beyond them does nothing.
void BoundNumberField(QLineEdit* field, int maxLength);
