// The guide (F1, or Help in the picture's menu) and the About window: text views of their own,
// made at the first request and shown in front; closing one only hides it.
#pragma once

class QWidget;

#include <QString>
#include <QStringList>

void ShowGuide(QWidget* view);
void ShowAbout(QWidget* view);

class QAction;

// English and the languages of the catalogues in `folder`, each as its speakers name it.
QStringList LanguageNames(const QString& folder);

// The picture menu's Help entry, whose key F1 opens the guide from either window, and its About
// entry: made with the windows.
QAction* NewHelpAction(QWidget* view);
QAction* NewAboutAction(QWidget* view);
