#include "guidewindow.h"

#include "guidetext.h"
#include "keyshortcuts.h"
#include "programidentity.h"
#include "translations.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QTextBrowser>
#include <QWidget>

#include <algorithm>

namespace {

// A window of its own that shows `html`, made once under `name` and then shown again.
void ShowText(QWidget* view, const char* name, const QString& title, const QString& html,
              int columns, int lines) {
    auto* window = view->findChild<QTextBrowser*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    if (window == nullptr) {
        window = new QTextBrowser(view);
        window->setWindowFlag(Qt::Window);
        window->setObjectName(QLatin1String(name));
        window->setWindowTitle(title);
        window->setAccessibleName(title);
        // Everything it shows is its own; a link to the outside would leave the program.
        window->setOpenLinks(false);
        window->setHtml(html);
        const QFontMetrics metrics(window->font());
        window->resize(metrics.averageCharWidth() * columns, metrics.lineSpacing() * lines);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void ShowGuide(QWidget* view) {
    ShowText(view, "GuideWindow", QCoreApplication::translate("Guide", "Help"), GuideBody(), 72,
             34);
}

QStringList LanguageNames(const QString& folder) {
    QStringList languages;
    for (const QString& name : TTranslations::Catalogues(folder)) {
        languages << TTranslations::LanguageName(name, folder);
    }
    std::sort(languages.begin(), languages.end());
    languages.prepend(QStringLiteral("English"));
    return languages;
}

void ShowAbout(QWidget* view) {
    ShowText(
        view, "AboutWindow", QCoreApplication::translate("About", "About"),
        AboutHtml(QString::fromLatin1(kProgramVersion), LanguageNames(TTranslations::Folder())), 56,
        12);
}

QAction* NewHelpAction(QWidget* view) {
    auto* help = new QAction(QCoreApplication::translate("Guide", "Help"), view);
    help->setObjectName(QStringLiteral("HelpAction"));
    help->setShortcut(KeySequence("help"));
    // F1 from either window, the panel's fields included: they have no use of their own for it.
    help->setShortcutContext(Qt::ApplicationShortcut);
    view->addAction(help);
    QObject::connect(help, &QAction::triggered, view, [view] { ShowGuide(view); });
    return help;
}

QAction* NewAboutAction(QWidget* view) {
    auto* about = new QAction(QCoreApplication::translate("About", "About"), view);
    about->setObjectName(QStringLiteral("AboutAction"));
    QObject::connect(about, &QAction::triggered, view, [view] { ShowAbout(view); });
    return about;
}
