// What a user meets of the control panel's widgets, shared by the tests that hold the panel to
// its table: the text a control shows and what a screen reader reads of it.
#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>

inline QString ReadAccessible(QWidget* widget, QAccessible::Text which) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face != nullptr ? face->text(which) : QStringLiteral("<no interface>");
}

// A field's text, a button's or a label's caption; nothing for the speed bar.
inline QString Shown(QWidget* widget) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    return {};
}
