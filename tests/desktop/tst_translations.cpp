// The program in each of its languages, chosen as the program chooses it (the command line's
// --lang, through ReadCommandLine): the windows' titles, the picture's menu and its save dialog,
// the error box's messages and Qt's own standard button; the decimal comma's hint; and English
// where there is no catalogue.
#include "appfixture.h"
#include "commandline.h"
#include "decimalhint.h"
#include "faces.h"
#include "pictureformats.h"
#include "translations.h"
#include "uselanguage.h"
#include "widgettest.h"

#include <QAction>
#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include <algorithm>

namespace {

// What the user reads in the picture window's menu, in its order.
QStringList MenuTexts() {
    // The actions are read from the window itself, so no menu has to be opened. QWidget keeps them
    // in the order they were added, and the comparison with the expected lists depends on that
    // order.
    QStringList texts;
    for (const QAction* action : Draw3D->actions()) texts << action->text();
    return texts;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
    TAppFixture app;

  private slots:
    // QtTest calls this after every data row, also after a failed check, so a row does not leave
    // its windows, default locale or catalogue to the next. The fixture is torn down first, while
    // the row's language is still loaded.
    void cleanup() {
        app.TearDown();
        QLocale::setDefault(QLocale::c());
        TTranslations::Load(QString(), kCatalogues);
    }

    void everyLanguageShowsItsOwnTexts_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("panelTitle");
        QTest::addColumn<QString>("viewTitle");
        QTest::addColumn<QStringList>("menu");
        QTest::addColumn<QString>("pngFilter");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("closing");
        QTest::addColumn<QString>("okButton");
        const auto row = [](const char* language, const char* panel, const char* view,
                            QStringList menu, const char* png, const char* fault,
                            const char* closing, const char* ok) {
            QTest::newRow(language)
                << QString::fromUtf8(language) << QString::fromUtf8(panel)
                << QString::fromUtf8(view) << menu << QString::fromUtf8(png)
                << QString::fromUtf8(fault) << QString::fromUtf8(closing) << QString::fromUtf8(ok);
        };
        row("en", "Control panel", "Rotational Hyperboloid",
            {"Copy picture", "Save picture as...", "Print...", "Copy link", "Show control panel",
             "Surface...", "Reset view", "Full screen", "Help"},
            "PNG image (*.png)", "Floating point division by zero.",
            "Rotational Hyperboloid (closing)", "OK");
        row("de", "Bedienfeld", "Rotationshyperboloid",
            {"Bild kopieren", "Bild speichern unter...", "Drucken...", "Link kopieren",
             "Bedienfeld anzeigen", "Fläche...", "Ansicht zurücksetzen", "Vollbild", "Hilfe"},
            "PNG-Bild (*.png)", "Gleitkomma-Division durch null.",
            "Rotationshyperboloid (wird beendet)", "OK");
        row("fr", "Panneau de commande", "Hyperboloïde de révolution",
            {"Copier l'image", "Enregistrer l'image sous...", "Imprimer...", "Copier le lien",
             "Afficher le panneau de commande", "Surface...", "Réinitialiser la vue", "Plein écran",
             "Aide"},
            "Image PNG (*.png)", "Division par zéro en virgule flottante.",
            "Hyperboloïde de révolution (fermeture)", "OK");
        row("es", "Panel de control", "Hiperboloide de revolución",
            {"Copiar imagen", "Guardar imagen como...", "Imprimir...", "Copiar enlace",
             "Mostrar el panel de control", "Superficie...", "Restablecer vista",
             "Pantalla completa", "Ayuda"},
            "Imagen PNG (*.png)", "División por cero en coma flotante.",
            "Hiperboloide de revolución (cerrando)", "Aceptar");
        row("pt_BR", "Painel de controle", "Hiperboloide de revolução",
            {"Copiar imagem", "Salvar imagem como...", "Imprimir...", "Copiar link",
             "Mostrar o painel de controle", "Superfície...", "Redefinir visualização",
             "Tela cheia", "Ajuda"},
            "Imagem PNG (*.png)", "Divisão por zero em ponto flutuante.",
            "Hiperboloide de revolução (encerrando)", "OK");
        row("it", "Pannello di controllo", "Iperboloide di rotazione",
            {"Copia immagine", "Salva immagine come...", "Stampa...", "Copia link",
             "Mostra il pannello di controllo", "Superficie...", "Ripristina vista",
             "Schermo intero", "Aiuto"},
            "Immagine PNG (*.png)", "Divisione per zero in virgola mobile.",
            "Iperboloide di rotazione (in chiusura)", "OK");
        row("pl", "Panel sterowania", "Hiperboloida obrotowa",
            {"Kopiuj obraz", "Zapisz obraz jako...", "Drukuj...", "Kopiuj link",
             "Pokaż panel sterowania", "Powierzchnia...", "Resetuj widok", "Pełny ekran", "Pomoc"},
            "Obraz PNG (*.png)", "Dzielenie przez zero w arytmetyce zmiennoprzecinkowej.",
            "Hiperboloida obrotowa (zamykanie)", "OK");
        row("ru", "Панель управления", "Гиперболоид вращения",
            {"Копировать изображение", "Сохранить изображение как...", "Печать...",
             "Копировать ссылку", "Показать панель управления", "Поверхность...", "Сбросить вид",
             "Во весь экран", "Справка"},
            "Изображение PNG (*.png)", "Деление на ноль в арифметике с плавающей точкой.",
            "Гиперболоид вращения (закрывается)", "OK");
        row("uk", "Панель керування", "Гіперболоїд обертання",
            {"Копіювати зображення", "Зберегти зображення як...", "Друк...", "Копіювати посилання",
             "Показати панель керування", "Поверхня...", "Скинути вигляд", "На весь екран",
             "Довідка"},
            "Зображення PNG (*.png)", "Ділення на нуль в арифметиці з рухомою комою.",
            "Гіперболоїд обертання (закривається)", "OK");
        row("zh_CN", "控制面板", "旋转双曲面",
            {"复制图片", "图片另存为...", "打印...", "复制链接", "显示控制面板", "曲面...",
             "重置视图", "全屏", "帮助"},
            "PNG 图像 (*.png)", "浮点运算除以零。", "旋转双曲面（正在关闭）", "确定");
        row("cs", "Ovládací panel", "Rotační hyperboloid",
            {"Kopírovat obrázek", "Uložit obrázek jako...", "Tisknout...", "Kopírovat odkaz",
             "Zobrazit ovládací panel", "Plocha...", "Obnovit pohled", "Celá obrazovka",
             "Nápověda"},
            "Obrázek PNG (*.png)", "Dělení nulou v pohyblivé řádové čárce.",
            "Rotační hyperboloid (ukončuje se)", "OK");
        row("sk", "Ovládací panel", "Rotačný hyperboloid",
            {"Kopírovať obrázok", "Uložiť obrázok ako...", "Tlačiť...", "Kopírovať odkaz",
             "Zobraziť ovládací panel", "Plocha...", "Obnoviť pohľad", "Celá obrazovka",
             "Pomocník"},
            "Obrázok PNG (*.png)", "Delenie nulou v pohyblivej rádovej čiarke.",
            "Rotačný hyperboloid (ukončuje sa)", "OK"); // Qt leaves its OK untranslated
        row("hu", "Vezérlőpanel", "Forgási hiperboloid",
            {"Kép másolása", "Kép mentése másként...", "Nyomtatás...", "Hivatkozás másolása",
             "Vezérlőpanel megjelenítése", "Felület...", "Nézet visszaállítása", "Teljes képernyő",
             "Súgó"},
            "PNG-kép (*.png)", "Lebegőpontos osztás nullával.",
            "Forgási hiperboloid (bezárás folyamatban)", "OK");
        row("hr", "Upravljačka ploča", "Rotacijski hiperboloid",
            {"Kopiraj sliku", "Spremi sliku kao...", "Ispiši...", "Kopiraj poveznicu",
             "Prikaži upravljačku ploču", "Ploha...", "Vrati pogled", "Cijeli zaslon", "Pomoć"},
            "Slika PNG (*.png)", "Dijeljenje nulom u pomičnom zarezu.",
            "Rotacijski hiperboloid (zatvaranje)", "U redu");
        row("nl", "Bedieningspaneel", "Omwentelingshyperboloïde",
            {"Afbeelding kopiëren", "Afbeelding opslaan als...", "Afdrukken...", "Link kopiëren",
             "Bedieningspaneel tonen", "Oppervlak...", "Aanzicht herstellen", "Volledig scherm",
             "Help"},
            "PNG-afbeelding (*.png)", "Deling door nul bij drijvendekommagetallen.",
            "Omwentelingshyperboloïde (wordt afgesloten)", "OK");
        row("tr", "Kontrol paneli", "Dönel Hiperboloit",
            {"Resmi kopyala", "Resmi farklı kaydet...", "Yazdır...", "Bağlantıyı kopyala",
             "Kontrol panelini göster", "Yüzey...", "Görünümü sıfırla", "Tam ekran", "Yardım"},
            "PNG resmi (*.png)", "Kayan noktalı sayılarda sıfıra bölme.",
            "Dönel Hiperboloit (kapanıyor)", "Tamam");
        row("ja", "コントロールパネル", "回転双曲面",
            {"画像をコピー", "画像を名前を付けて保存...", "印刷...", "リンクをコピー",
             "コントロールパネルを表示", "曲面...", "視点を戻す", "全画面", "ヘルプ"},
            "PNG 画像 (*.png)", "浮動小数点数のゼロ除算です。", "回転双曲面（終了中）", "OK");
        row("ko", "제어판", "회전쌍곡면",
            {"그림 복사", "다른 이름으로 그림 저장...", "인쇄...", "링크 복사", "제어판 보이기",
             "곡면...", "시점 되돌리기", "전체 화면", "도움말"},
            "PNG 그림 (*.png)", "부동 소수점 0으로 나누기.", "회전쌍곡면 (끝내는 중)", "확인");
    }

    void everyLanguageShowsItsOwnTexts() {
        QFETCH(QString, language);
        QFETCH(QString, panelTitle);
        QFETCH(QString, viewTitle);
        QFETCH(QStringList, menu);
        QFETCH(QString, pngFilter);
        QFETCH(QString, fault);
        QFETCH(QString, closing);
        QFETCH(QString, okButton);
        UseLanguage(language);
        app.SetUp();

        QCOMPARE(Control_Panel->windowTitle(), panelTitle);
        QCOMPARE(Draw3D->windowTitle(), viewTitle);
        QCOMPARE(MenuTexts(), menu);
        // The save dialog's file types keep the patterns it reads its endings from.
        const QStringList filters = PictureNameFilters();
        QCOMPARE(filters.value(0), pngFilter);
        QCOMPARE(SuffixOfNameFilter(filters.value(0)), QStringLiteral("png"));

        // Equal x bounds: the error box's message.
        Type(Control_Panel->EditX2, QStringLiteral("-7"));
        Control_Panel->SettingCP(nullptr);
        // Comparing the whole list also demands that the fault is reported once and nothing else
        // with it.
        QCOMPARE(app.faults, QStringList{fault});

        // Qt's own texts: the standard button of the error box.
        QMessageBox box(QMessageBox::Critical, QString(), fault, QMessageBox::Ok);
        // The box is never shown: its button has its text as soon as it is made. The ampersand
        // marks a keyboard mnemonic and may or may not be there, so "&OK" and "OK" both pass as
        // "OK".
        QCOMPARE(box.button(QMessageBox::Ok)->text().remove(QLatin1Char('&')), okButton);

        // A close while a run or a box holds the end back.
        {
            // The hold lives until the brace below, so it covers both the close and the title
            // check; a close under it must leave the window in being, with the closing title.
            const TEndingHold hold;
            Draw3D->close();
            QCOMPARE(Draw3D->windowTitle(), closing);
        }
    }

    // Chinese, Japanese and Korean characters in the faces of their desktops wherever a window
    // takes the application's font (the picture's menu, its title, the surface window), rather
    // than in whatever face fontconfig finds first for the script; none named after English.
    void theCharactersAreDrawnInTheirDesktopsFaces_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("faces");
        QTest::newRow("zh_CN") << "zh_CN" << QStringList{"Noto Sans CJK SC"};
        QTest::newRow("ja") << "ja" << QStringList{"VL Gothic", "IPAGothic", "Noto Sans CJK JP"};
        QTest::newRow("ko") << "ko" << QStringList{"NanumGothic", "Noto Sans CJK KR"};
        QTest::newRow("en after them") << "en" << QStringList{};
    }

    void theCharactersAreDrawnInTheirDesktopsFaces() {
        QFETCH(QString, language);
        QFETCH(QStringList, faces);
        UseLanguage(language);
        app.SetUp();
        const QFont font = QApplication::font();
        if (faces.isEmpty()) {
            QCOMPARE(font.families().size(), qsizetype(1));
            return;
        }
        const TFaces drawn = FacesShowing(font, MenuTexts().join(QLatin1Char(' ')));
        QVERIFY(!drawn.missing);
        QVERIFY2(std::any_of(drawn.families.cbegin(), drawn.families.cend(),
                             [&](const QString& family) { return faces.contains(family); }),
                 qPrintable(drawn.families.join(QStringLiteral(", "))));
        QCOMPARE(font.families().mid(1), faces);
    }

    // Where the language writes 1,5 the field says that the point is the decimal mark, and
    // stops saying so once the comma is gone; the number read is the same as ever.
    void aCommaInAFieldIsHintedAtWhereTheLanguageWritesOne_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("hint");
        QTest::newRow("de") << "de"
                            << QStringLiteral("Das Dezimaltrennzeichen ist der Punkt: 1.5, "
                                              "nicht 1,5");
        QTest::newRow("pt_BR") << "pt_BR"
                               << QStringLiteral("O separador decimal é o ponto: 1.5, não 1,5");
        QTest::newRow("ru") << "ru"
                            << QStringLiteral("Десятичный разделитель — точка: 1.5, а не 1,5");
        QTest::newRow("cs") << "cs" << QStringLiteral("Desetinná značka je tečka: 1.5, ne 1,5");
        QTest::newRow("tr") << "tr" << QStringLiteral("Ondalık ayırıcı noktadır: 1,5 değil, 1.5");
        // Languages that write a decimal point need no hint.
        QTest::newRow("zh_CN") << "zh_CN" << QString();
        QTest::newRow("ja") << "ja" << QString();
        QTest::newRow("ko") << "ko" << QString();
        QTest::newRow("en") << "en" << QString();
    }

    void aCommaInAFieldIsHintedAtWhereTheLanguageWritesOne() {
        QFETCH(QString, language);
        QFETCH(QString, hint);
        UseLanguage(language);
        app.SetUp();
        QLineEdit* field = Control_Panel->EditA1;
        // Taken before typing, because the hint is added to this text and must be gone from it
        // again later.
        const QString description = field->accessibleDescription();

        // Typed, so that the hint shows at once under the field.
        QVERIFY(Activate(Control_Panel));
        field->setFocus();
        // Selecting everything makes the first key replace the field's old content, so the field
        // ends as exactly "1,5".
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("1,5"));
        QCOMPARE(field->toolTip(), hint);
        // Both sides are false where no hint is expected, so for "en" this passes with no tooltip
        // up; for "de" the tooltip must be visible and carry exactly the hint.
        QCOMPARE(QToolTip::isVisible() && QToolTip::text() == hint, !hint.isEmpty());
        QCOMPARE(field->accessibleDescription(),
                 hint.isEmpty() ? description : description + QLatin1Char('\n') + hint);
        Control_Panel->SettingCP(nullptr);
        const TPixelSurface withComma = Draw3D->Surface;

        Type(field, QStringLiteral("1"));
        QCOMPARE(field->toolTip(), QString());
        QCOMPARE(field->accessibleDescription(), description);
        Control_Panel->SettingCP(nullptr);
        // Reading stops at the comma, so "1,5" counts as 1 and the two pictures must agree byte
        // for byte. The hint is advice only and must not change what Setting draws.
        QVERIFY(SameBytes(Draw3D->Surface, withComma));
        QVERIFY(app.faults.isEmpty());

        // The field the program writes shows a point, and is never hinted.
        QCOMPARE(Control_Panel->EditY2->toolTip(), QString());
    }

    // A catalogue that is not there, or cannot be read, leaves the program in English.
    void aMissingCatalogueLeavesEveryTextEnglish() {
        const QTemporaryDir empty;
        QVERIFY(TTranslations::Catalogues(empty.path()).isEmpty());
        QVERIFY(!TTranslations::Load(QStringLiteral("de"), empty.path()));
        QCOMPARE(TTranslations::Loaded(), QString());
        QFile broken(empty.filePath(QStringLiteral("hyperboloid_de.qm")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a catalogue");
        broken.close();
        QCOMPARE(TTranslations::Catalogues(empty.path()), QStringList{"de"});
        QVERIFY(!TTranslations::Load(QStringLiteral("de"), empty.path()));
        TTranslations::Install();
        app.SetUp();
        QCOMPARE(Control_Panel->windowTitle(), QStringLiteral("Control panel"));
        QCOMPARE(MenuTexts(), (QStringList{"Copy picture", "Save picture as...", "Print...",
                                           "Copy link", "Show control panel", "Surface...",
                                           "Reset view", "Full screen", "Help"}));
    }
};

HYPERBOLOID_WIDGET_TEST(TestTranslations, TTestApplication::Widgets)
#include "tst_translations.moc"
