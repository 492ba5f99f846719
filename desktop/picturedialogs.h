// The two questions and answers of saving the picture that need the user: where to save, and
// that a save failed. Tests replace both, as they replace the error box.
#pragma once

#include <QString>

#include <functional>

class QDialog;
class QWidget;

// Opens `dialog`, made for the picture, modal to its window only and without an event loop of its
// own, so that a running animation goes on while the user answers; the dialog is deleted once
// closed, and a close of the view window during a run does not end the program under it.
void OpenBesideRuns(QDialog* dialog);

// Asks for the file to save into, starting from `suggestedPath`, and calls `chosen` with the path
// once the user has chosen one; a cancelled question calls nothing. The default is a file dialog
// that stays open beside a running animation. Returns the previous asker.
using TSavePathAsker = std::function<void(QWidget* parent, const QString& suggestedPath,
                                          std::function<void(const QString& path)> chosen)>;
TSavePathAsker SetSavePathAsker(TSavePathAsker asker);
void AskSavePath(QWidget* parent, const QString& suggestedPath,
                 std::function<void(const QString& path)> chosen);

// Tells the user that the picture was not saved. The default is a warning box titled as the error
// box and modal to `parent`'s window only. Returns the previous notice.
using TSaveFailureNotice = std::function<void(QWidget* parent, const QString& message)>;
TSaveFailureNotice SetSaveFailureNotice(TSaveFailureNotice notice);
void NoticeSaveFailure(QWidget* parent, const QString& message);
