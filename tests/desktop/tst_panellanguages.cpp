// The control panel in each of the program's languages, built from the panel table: every
// control's caption, accessible name and description as the language's catalogue has them, every
// caption within its place in the panel's face, and English where no catalogue can be loaded.
#include "appfixture.h"
#include "faces.h"
#include "panelcontrols.h"
#include "paneltable.h"
#include "translations.h"
#include "tscatalogue.h"
#include "uselanguage.h"
#include "widgettest.h"

#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <optional>

namespace {

// The catalogue as translators write it, read from its .ts file rather than through Qt's
// translator that the program uses.
TTsCatalogue Catalogue(const QString& language) {
    QString error;
    std::optional<TTsCatalogue> catalogue =
        TTsCatalogue::Read(QDir(QStringLiteral(HYPERBOLOID_TS_DIR))
                               .filePath(QStringLiteral("hyperboloid_%1.ts").arg(language)),
                           error);
    if (!catalogue) qFatal("%s", qPrintable(error));
    return *catalogue;
}

QWidget* Widget(const scene::TPanelControl& control) {
    return Control_Panel->findChild<QWidget*>(QString::fromLatin1(control.name),
                                              Qt::FindDirectChildrenOnly);
}

// The width the style leaves a button's or a radio button's caption inside its frame or beside
// its mark. The panel's push buttons are no dialog's default button, so none draws a frame for it.
int ContentsWidth(QWidget* widget, QStyle::SubElement element) {
    QStyleOptionButton option;
    option.initFrom(widget);
    return widget->style()->subElementRect(element, &option, widget).width();
}

// The width the caption of `control` may take on the desktop.
int Room(const scene::TPanelControl& control, QWidget* widget) {
    switch (control.kind) {
    case scene::TControlKind::Button:
        return ContentsWidth(widget, QStyle::SE_PushButtonContents);
    case scene::TControlKind::Radio:
        return ContentsWidth(widget, QStyle::SE_RadioButtonContents);
    default:
        return scene::CaptionRoom(control);
    }
}

// The faces a Debian desktop in Chinese, Japanese or Korean draws its characters in: with the
// wrong one a Japanese caption would take the Chinese forms of the characters both write.
const QHash<QString, QStringList> kDesktopFaces = {
    {QStringLiteral("zh_CN"), {QStringLiteral("Noto Sans CJK SC")}},
    {QStringLiteral("ja"),
     {QStringLiteral("VL Gothic"), QStringLiteral("IPAGothic"),
      QStringLiteral("Noto Sans CJK JP")}},
    {QStringLiteral("ko"), {QStringLiteral("NanumGothic"), QStringLiteral("Noto Sans CJK KR")}},
};
const QRegularExpression kWideScript(QStringLiteral("[\\x{2e80}-\\x{a4cf}\\x{ac00}-\\x{d7a3}]"));

bool HasCaption(const scene::TPanelControl& control) {
    return control.kind == scene::TControlKind::Button ||
           control.kind == scene::TControlKind::Label || control.kind == scene::TControlKind::Radio;
}

} // namespace

class TestPanelLanguages : public QObject {
    Q_OBJECT
    TAppFixture app;

  private slots:
    void cleanup() {
        app.TearDown();
        TTranslations::Load(QString(), kCatalogues);
        TTranslations::Install();
    }

    // A few texts as a teacher of each language reads them, so that a catalogue that is
    // another's, or texts that reach the wrong controls, show; then every text of every control
    // against the catalogue.
    void everyControlSpeaksTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>(
            "texts"); // Setting, Rot. round x, Horiz. angle, EditX1's name
        const auto row = [](const char* language, QStringList texts) {
            QTest::newRow(language) << QString::fromLatin1(language) << texts;
        };
        row("cs", {"Použít", "Rotace kolem x", "Vodor. úhel", "Dolní mez x"});
        row("de", {"Zeigen", "Drehung um x", "Horiz. Winkel", "Untere x-Grenze"});
        row("es", {"Aplicar", "Girar sobre x", "Ángulo horiz.", "Límite inferior de x"});
        row("fr", {"Valider", "Rot. autour de x", "Angle horiz.", "Borne inférieure de x"});
        row("hr", {"Nacrtaj", "Rotacija oko x", "Vodor. kut", "Donja granica za x"});
        row("hu", {"Rajzol", "Forgatás x körül", "Vízsz. szög", "x alsó határa"});
        row("it", {"Applica", "Rot. attorno a x", "Angolo orizz.", "Limite inferiore di x"});
        row("ja", {"描画", "x 軸回転", "方位角", "x の下限"});
        row("ko", {"그리기", "x축 중심 회전", "방위각", "x의 하한"});
        row("nl", {"Teken", "Rotatie om x", "Horiz. hoek", "Ondergrens van x"});
        row("pl", {"Ustaw", "Obrót wokół x", "Kąt poziomy", "Dolna granica x"});
        row("pt_BR", {"Aplicar", "Em torno de x", "Ângulo horiz.", "Limite inferior de x"});
        row("ru", {"Задать", "Вокруг оси x", "Гориз. угол", "Нижняя граница по x"});
        row("sk", {"Použiť", "Rotácia okolo x", "Vodor. uhol", "Dolná hranica x"});
        row("tr", {"Çiz", "x etrafında dön", "Yatay açı", "x alt sınırı"});
        row("uk", {"Задати", "Навколо осі x", "Гориз. кут", "Нижня межа за x"});
        row("zh_CN", {"绘制", "绕 x 轴旋转", "水平角", "x 的下界"});
    }

    void everyControlSpeaksTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        UseLanguage(language);
        app.SetUp();
        QCOMPARE((QStringList{Control_Panel->Button1->text(), Control_Panel->RadioRotX->text(),
                              Control_Panel->StaticText11->text(),
                              ReadAccessible(Control_Panel->EditX1, QAccessible::Name)}),
                 texts);

        const TTsCatalogue catalogue = Catalogue(language);
        const auto caption = [&](const char* text) {
            return catalogue.Translate(QStringLiteral("ControlPanel"), QString::fromUtf8(text));
        };
        const auto spoken = [&](const char* text) {
            return catalogue.Translate(QStringLiteral("ControlPanelAccessible"),
                                       QString::fromUtf8(text));
        };
        QCOMPARE(Control_Panel->windowTitle(), caption(scene::kPanelTitle));
        QCOMPARE(ReadAccessible(Control_Panel, QAccessible::Name),
                 spoken(scene::kPanelAccessibleName));
        QCOMPARE(ReadAccessible(Control_Panel, QAccessible::Description),
                 spoken(scene::kPanelAccessibleDescription));
        for (const scene::TPanelControl& control : scene::kPanelControls) {
            QWidget* widget = Widget(control);
            QVERIFY2(widget != nullptr, control.name);
            // A field's initial text is a number, the same in every language.
            const QString shown =
                HasCaption(control) ? caption(control.text) : QString::fromUtf8(control.text);
            QVERIFY2(!shown.isNull(), control.name); // the catalogue has every text
            QCOMPARE(Shown(widget), shown);
            QCOMPARE(ReadAccessible(widget, QAccessible::Name), spoken(control.accessibleName));
            QCOMPARE(ReadAccessible(widget, QAccessible::Description),
                     spoken(control.accessibleDescription));
        }
    }

    // Measured as the English captions are: in the face and size each control shows them, a
    // button's and a radio button's inside what the style leaves them, a label's up to its
    // neighbour or the panel's edge, the label itself wide enough to show it whole.
    void everyCaptionFitsItsPlace_data() {
        QTest::addColumn<QString>("language");
        // English and every catalogue the build compiled, also one added later.
        QTest::newRow("en") << QString();
        const QStringList languages = TTranslations::Catalogues(kCatalogues);
        QVERIFY2(!languages.isEmpty(), "no catalogue compiled");
        for (const QString& language : languages) {
            QTest::newRow(qPrintable(language)) << language;
        }
    }

    void everyCaptionFitsItsPlace() {
        QFETCH(QString, language);
        if (!language.isEmpty()) UseLanguage(language);
        app.SetUp();
        // Every caption that does not fit, so that a translator sees them all at once.
        QStringList misfits;
        for (const scene::TPanelControl& control : scene::kPanelControls) {
            if (!HasCaption(control)) continue;
            QWidget* widget = Widget(control);
            const QString caption = Shown(widget);
            const int width = QFontMetrics(widget->font()).horizontalAdvance(caption);
            const int room = Room(control, widget);
            const TFaces faces = FacesShowing(widget->font(), caption);
            if (faces.missing) {
                misfits << QStringLiteral("%1 \"%2\" has characters none of %3 shows")
                               .arg(QString::fromLatin1(control.name), caption,
                                    faces.families.join(QStringLiteral(", ")));
            }
            const QStringList own = kDesktopFaces.value(language);
            // The letters and signs in the panel's face, as in every language, and the
            // characters in one of the language's.
            const QString latin = QFontInfo(widget->font()).family();
            if (!own.isEmpty() && caption.contains(kWideScript) &&
                (std::none_of(faces.families.cbegin(), faces.families.cend(),
                              [&](const QString& family) { return own.contains(family); }) ||
                 !std::all_of(faces.families.cbegin(), faces.families.cend(),
                              [&](const QString& family) {
                                  return family.compare(latin, Qt::CaseInsensitive) == 0 ||
                                         own.contains(family);
                              }))) {
                misfits << QStringLiteral("%1 \"%2\" is drawn in %3, no face of the language's")
                               .arg(QString::fromLatin1(control.name), caption,
                                    faces.families.join(QStringLiteral(", ")));
            }
            if (width > room ||
                (control.kind == scene::TControlKind::Label && widget->width() < width)) {
                misfits << QStringLiteral("%1 \"%2\" is %3 pixels wide in %4")
                               .arg(QString::fromLatin1(control.name), caption,
                                    QString::number(width), QString::number(room));
            }
        }
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QStringLiteral("; "))));
    }

    // A catalogue that cannot be read leaves every text of the panel as the table writes it,
    // also after another language was loaded.
    void aMissingCatalogueLeavesThePanelEnglish() {
        UseLanguage(QStringLiteral("fr"));
        const QTemporaryDir empty;
        QVERIFY(!TTranslations::Load(QStringLiteral("de"), empty.path()));
        TTranslations::Install();
        app.SetUp();
        QCOMPARE(Control_Panel->windowTitle(), QString::fromUtf8(scene::kPanelTitle));
        for (const scene::TPanelControl& control : scene::kPanelControls) {
            QWidget* widget = Widget(control);
            QCOMPARE(Shown(widget), QString::fromUtf8(control.text));
            QCOMPARE(ReadAccessible(widget, QAccessible::Name),
                     QString::fromUtf8(control.accessibleName));
            QCOMPARE(ReadAccessible(widget, QAccessible::Description),
                     QString::fromUtf8(control.accessibleDescription));
        }
    }
};

HYPERBOLOID_WIDGET_TEST(TestPanelLanguages, TTestApplication::Widgets)
#include "tst_panellanguages.moc"
