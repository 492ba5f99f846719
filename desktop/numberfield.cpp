#include "numberfield.h"

#include <QLineEdit>
#include <QMetaObject>

#include <memory>

namespace {

void DropUndoHistory(QLineEdit* field) {
    const int cursor = field->cursorPosition();
    const int start = field->selectionStart();
    const int length = field->selectionLength();
    field->setText(field->text()); // a fresh history; the cursor goes to the end
    if (length == 0) {
        field->setCursorPosition(cursor);
    } else if (cursor == start) {
        field->setSelection(start + length, -length);
    } else {
        field->setSelection(start, length);
    }
}

} // namespace

void BoundNumberField(QLineEdit* field, int maxLength) {
    field->setMaxLength(maxLength);
    auto edits = std::make_shared<int>(0);
    QObject::connect(field, &QLineEdit::textEdited, field, [field, edits] {
        if (++*edits < kNumberFieldUndoEdits) return;
        *edits = 0;
        // Not from inside the edit that is still being finished.
        QMetaObject::invokeMethod(
            field, [field] { DropUndoHistory(field); }, Qt::QueuedConnection);
    });
}
