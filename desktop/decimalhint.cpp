/*
 * Each hint watches one field's text and changes the tooltip and accessible description only when
 * the first comma appears or the last one goes. The field owns its hint as QObject parent. The
 * constructor runs the update once, so a comma already there counts too.
 */
#include "decimalhint.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QToolTip>

TDecimalHint::TDecimalHint(QLineEdit* field) : QObject(field), field_(field) {
    connect(field, &QLineEdit::textChanged, this, &TDecimalHint::Update);
    Update(field->text());
}

QString TDecimalHint::Text() {
    return QCoreApplication::translate("DecimalHint",
                                       "The decimal mark is the point: 1.5, not 1,5");
}

void TDecimalHint::Update(const QString& text) {
    const bool comma = text.contains(QLatin1Char(','));
    // Going from "1,5" to "1,55" ends here; going on would save the description with the hint in
    // it and add the hint twice.
    if (comma == shown_) return;
    shown_ = comma;
    if (comma) {
        description_ = field_->accessibleDescription();
        field_->setToolTip(Text());
        field_->setAccessibleDescription(
            description_.isEmpty() ? Text() : description_ + QLatin1Char('\n') + Text());
        // Typed now: said now, under the field, not only when the pointer rests on it.
        if (field_->hasFocus()) {
            QToolTip::showText(field_->mapToGlobal(QPoint(0, field_->height())), Text(), field_);
        }
    } else {
        field_->setToolTip(QString());
        field_->setAccessibleDescription(description_);
        // The application has one tooltip at a time, so one with another text stays.
        if (QToolTip::isVisible() && QToolTip::text() == Text()) QToolTip::hideText();
    }
}

void HintDecimalCommas(QWidget* panel) {
    if (QLocale().decimalPoint() != QLatin1String(",")) return;
    for (QLineEdit* field : panel->findChildren<QLineEdit*>()) {
        // A field the program writes holds no comma.
        if (field->isEnabled()) new TDecimalHint(field);
    }
}
