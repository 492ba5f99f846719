// Which catalogue the program shows for the languages a user wants: the cases the page's own
// choice is held to as well (tests/support/languagechoices.json).
#include "language.h"
#include "widgettest.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// Turns each case of a JSON file into a test row and compares what CatalogueFor returns with the
// catalogue the case names. A case holds the wanted languages and may bring its own list of
// catalogues; where it does not, the _data slot uses the file's common list. A further case
// therefore needs only an entry in the JSON file.
class TestLanguage : public QObject {
    Q_OBJECT

  private slots:
    void theFirstLanguageServedChoosesTheCatalogue_data() {
        QTest::addColumn<QStringList>("wanted");
        QTest::addColumn<QStringList>("catalogues");
        QTest::addColumn<QString>("catalogue");
        QFile file(QStringLiteral(HYPERBOLOID_LANGUAGE_CHOICES));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject choices = QJsonDocument::fromJson(file.readAll()).object();
        // A value that is missing or not an array gives an empty list, so a case without "wanted"
        // stands for no languages at all.
        const auto strings = [](const QJsonValue& value) {
            QStringList list;
            for (const QJsonValue& item : value.toArray()) list << item.toString();
            return list;
        };
        const QStringList all = strings(choices[QStringLiteral("catalogues")]);
        // Malformed JSON reads as an empty object, which ends up here as an empty list.
        QVERIFY(!all.isEmpty());
        for (const QJsonValue& value : choices[QStringLiteral("cases")].toArray()) {
            const QJsonObject choice = value.toObject();
            const QStringList wanted = strings(choice[QStringLiteral("wanted")]);
            const QStringList catalogues = choice.contains(QStringLiteral("catalogues"))
                                               ? strings(choice[QStringLiteral("catalogues")])
                                               : all;
            // For example, "de en" wanted from "en de" names the row "de en of en de".
            QTest::newRow(qPrintable(wanted.join(QLatin1Char(' ')) + QLatin1String(" of ") +
                                     catalogues.join(QLatin1Char(' '))))
                << wanted << catalogues << choice[QStringLiteral("catalogue")].toString();
        }
    }

    void theFirstLanguageServedChoosesTheCatalogue() {
        QFETCH(QStringList, wanted);
        QFETCH(QStringList, catalogues);
        QFETCH(QString, catalogue);
        QCOMPARE(CatalogueFor(wanted, catalogues), catalogue);
    }
};

HYPERBOLOID_WIDGET_TEST(TestLanguage, TTestApplication::Core)
#include "tst_language.moc"
