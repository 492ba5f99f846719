#include "picturedialogs.h"

#include "ending.h"
#include "faultreport.h"
#include "pictureformats.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

#include <memory>
#include <utility>

void OpenBesideRuns(QDialog* dialog) {
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto hold = std::make_shared<TEndingHold>();
    QObject::connect(dialog, &QObject::destroyed, [hold] {});
    dialog->open();
}

namespace {

void ShowFileDialog(QWidget* parent, const QString& suggestedPath,
                    std::function<void(const QString& path)> chosen) {
    auto* dialog =
        new QFileDialog(parent, QCoreApplication::translate("PictureMenu", "Save picture as"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    const QStringList filters = PictureNameFilters();
    dialog->setNameFilters(filters);
    dialog->selectNameFilter(filters.value(0));
    dialog->setDefaultSuffix(SuffixOfNameFilter(filters.value(0)));
    dialog->selectFile(suggestedPath);
    // Choosing a format gives a name without an ending that format's, and changes a name's
    // ending that belongs to another format.
    QObject::connect(dialog, &QFileDialog::filterSelected, dialog, [dialog](const QString& filter) {
        const QString suffix = SuffixOfNameFilter(filter);
        if (suffix.isEmpty()) return;
        dialog->setDefaultSuffix(suffix);
        const QFileInfo typed(dialog->selectedFiles().value(0));
        if (!typed.suffix().isEmpty() && !PictureFormatForName(typed.filePath()).isEmpty() &&
            !filter.contains(QStringLiteral("*.") + typed.suffix().toLower())) {
            dialog->selectFile(typed.completeBaseName() + QLatin1Char('.') + suffix);
        }
    });
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog,
                     [chosen = std::move(chosen)](const QString& path) { chosen(path); });
    OpenBesideRuns(dialog);
}

void ShowWarning(QWidget* parent, const QString& message) {
    ShowMessageBox(QMessageBox::Warning, parent, message);
}

TSavePathAsker& Asker() {
    static TSavePathAsker asker = ShowFileDialog;
    return asker;
}

TSaveFailureNotice& Notice() {
    static TSaveFailureNotice notice = ShowWarning;
    return notice;
}

} // namespace

TSavePathAsker SetSavePathAsker(TSavePathAsker asker) {
    return std::exchange(Asker(), std::move(asker));
}

void AskSavePath(QWidget* parent, const QString& suggestedPath,
                 std::function<void(const QString& path)> chosen) {
    Asker()(parent, suggestedPath, std::move(chosen));
}

TSaveFailureNotice SetSaveFailureNotice(TSaveFailureNotice notice) {
    return std::exchange(Notice(), std::move(notice));
}

void NoticeSaveFailure(QWidget* parent, const QString& message) {
    Notice()(parent, message);
}
