// Where the user's language writes a decimal comma, a field that holds a comma says that the
// program's decimal mark is the point: in its tooltip, shown at once where the comma is typed, and
// to screen readers in its accessible description. What the field reads does not change ("1,5"
// is still 1).
#pragma once

#include <QObject>
#include <QString>

class QLineEdit;
class QWidget;

class TDecimalHint : public QObject {
  public:
    explicit TDecimalHint(QLineEdit* field);

    // The hint in the program's language.
    static QString Text();

  private:
    void Update(const QString& text);

    QLineEdit* field_;
    QString description_; // the field's own accessible description, while the hint is added
    bool shown_ = false;
};

// Gives every field of `panel` that the user types into a hint, where the default locale writes
// a decimal comma; elsewhere nothing.
void HintDecimalCommas(QWidget* panel);
