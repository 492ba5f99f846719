// The surface window: opened from the picture's menu and by Ctrl+I, it names what the fields'
// segment sweeps about the checked axis, follows the fields and the axis as they change, says
// the fault a field would cause, and its text can be selected and copied.
#include "appfixture.h"
#include "panellink.h"
#include "surfacedrawing.h"
#include "surfacekind.h"
#include "surfacewindow.h"
#include "translations.h"
#include "uselanguage.h"
#include "widgettest.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>

namespace {

const QString kDefault = QString::fromUtf8("A hyperboloid of one sheet: AB is skew to the axis\n"
                                           "Equation: x² + y² − 0.36 z² = 9\n"
                                           "Standard form: x²/9 + y²/9 − z²/25 = 1\n"
                                           "Gorge (the narrowest circle): radius 3 at z = 0\n"
                                           "The gorge lies on the traced part.\n"
                                           "Radius at A: 4.243, at B: 4.243\n"
                                           "Traced: −5 ≤ z ≤ 5");

// A click on a switch's box, at its left where the indicator stands (the widget spans the
// window's width, its caption does not).
void Toggle(QCheckBox* box) {
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

QPlainTextEdit* ShownText() {
    TSurfaceWindow* window = SurfaceWindow(Draw3D);
    if (window == nullptr || !window->isVisible()) return nullptr;
    return window->findChild<QPlainTextEdit*>(QStringLiteral("SurfaceText"));
}

} // namespace

class TestSurfaceWindow : public TWindowsTest {
    Q_OBJECT

  private slots:
    void opensFromTheMenuAndItsKey_data() {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("menu") << true;
        QTest::newRow("Ctrl+I") << false;
    }
    void opensFromTheMenuAndItsKey() {
        QFETCH(bool, byMenu);
        QVERIFY(SurfaceWindow(Draw3D) == nullptr); // made only when asked for
        if (byMenu) {
            QTest::mouseClick(Draw3D->windowHandle(), Qt::RightButton, {},
                              Draw3D->Image->mapTo(Draw3D, QPoint(250, 250)));
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu != nullptr);
            QAction* entry = nullptr;
            for (QAction* action : menu->actions()) {
                if (action->text() == QStringLiteral("Surface...")) entry = action;
            }
            QVERIFY(entry != nullptr);
            entry->trigger();
            menu->close();
        } else {
            QVERIFY(Activate(Draw3D));
            QTest::keyClick(Draw3D, Qt::Key_I, Qt::ControlModifier);
        }
        QVERIFY(ShownText() != nullptr);
        QCOMPARE(ShownText()->toPlainText(), kDefault);
        QTRY_VERIFY(SurfaceWindow(Draw3D)->isActiveWindow());
        QCOMPARE(SurfaceWindow(Draw3D)->windowTitle(), QStringLiteral("Surface"));
        QCOMPARE(ShownText()->accessibleName(), QStringLiteral("The traced surface"));
        // Asked again, the same window comes to the front.
        TSurfaceWindow* first = SurfaceWindow(Draw3D);
        first->close();
        QVERIFY(!first->isVisible());
        ShowSurfaceWindow(Draw3D, Control_Panel);
        QCOMPARE(SurfaceWindow(Draw3D), first);
        QVERIFY(first->isVisible());
    }

    // Every change of a field of A or B, or of the axis, shows at once; the other fields do not
    // matter to the surface.
    void followsTheFieldsAndTheAxis() {
        ShowSurfaceWindow(Draw3D, Control_Panel);
        QPlainTextEdit* text = ShownText();
        QVERIFY(text != nullptr);
        Type(Control_Panel->EditA1, QStringLiteral("0"));
        Type(Control_Panel->EditA2, QStringLiteral("0"));
        Type(Control_Panel->EditA3, QStringLiteral("2"));
        Type(Control_Panel->EditB1, QStringLiteral("1"));
        Type(Control_Panel->EditB2, QStringLiteral("0"));
        Type(Control_Panel->EditB3, QStringLiteral("4"));
        QVERIFY(text->toPlainText().startsWith(
            QString::fromUtf8("A cone: the line AB meets the axis\n"
                              "Equation: x² + y² − 0.25(z − 2)² = 0\n")));
        QTest::mouseClick(Control_Panel->RadioRotX, Qt::LeftButton);
        QVERIFY(Control_Panel->RadioRotX->isChecked());
        QVERIFY(text->toPlainText().startsWith(
            QString::fromUtf8("A cone: the line AB meets the axis\n"
                              "Equation: y² + z² − 4(x + 1)² = 0\n")));
        const QString before = text->toPlainText();
        Type(Control_Panel->EditX2, QStringLiteral("12"));
        QCOMPARE(text->toPlainText(), before);
        // As Setting reads the fields: "1,5" is 1, "abc" 0, and 1e400 is the overflow it faults on.
        Type(Control_Panel->EditB3, QStringLiteral("1e400"));
        QCOMPARE(text->toPlainText(), QStringLiteral("Floating point overflow."));
        Type(Control_Panel->EditB3, QStringLiteral("2,5")); // B = (1, 0, 2): parallel to x
        QVERIFY(text->toPlainText().startsWith(
            QStringLiteral("A cylinder: AB is parallel to the axis\n")));
    }

    // Every language of the program names the surface in its own words; the equations stay.
    void speaksEveryLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<QString>("equation");
        const auto row = [](const char* language, const char* title, const char* first,
                            const char* equation) {
            QTest::newRow(language) << QString::fromUtf8(language) << QString::fromUtf8(title)
                                    << QString::fromUtf8(first) << QString::fromUtf8(equation);
        };
        row("en", "Surface", "A hyperboloid of one sheet: AB is skew to the axis", "Equation: ");
        row("de", "Fläche", "Ein einschaliges Hyperboloid: AB ist windschief zur Achse",
            "Gleichung: ");
        row("es", "Superficie", "Un hiperboloide de una hoja: AB se cruza con el eje sin cortarlo",
            "Ecuación: ");
        // A no-break space before the colon, as French sets it.
        row("fr", "Surface",
            "Un hyperboloïde à une nappe\u00a0: AB et l'axe ne sont pas coplanaires",
            "Équation\u00a0: ");
        row("it", "Superficie", "Un iperboloide a una falda: AB è sghembo rispetto all'asse",
            "Equazione: ");
        row("pl", "Powierzchnia", "Hiperboloida jednopowłokowa: AB i oś są skośne", "Równanie: ");
        row("pt_BR", "Superfície", "Um hiperboloide de uma folha: AB e o eixo são reversos",
            "Equação: ");
        row("ru", "Поверхность", "Однополостный гиперболоид: AB и ось скрещиваются", "Уравнение: ");
        row("uk", "Поверхня", "Однопорожнинний гіперболоїд: AB і вісь мимобіжні", "Рівняння: ");
        row("zh_CN", "曲面", "单叶双曲面：AB 与轴异面", "方程：");
        row("cs", "Plocha", "Jednodílný hyperboloid: AB je mimoběžná s osou", "Rovnice: ");
        row("hu", "Felület", "Egyköpenyű hiperboloid: AB kitérő a tengellyel", "Egyenlet: ");
        row("hr", "Ploha", "Jednoplošni hiperboloid: AB i os su mimoilazni", "Jednadžba: ");
        row("ja", "曲面", "一葉双曲面: AB は軸とねじれの位置にあります", "方程式: ");
    }
    void speaksEveryLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, firstLine);
        QFETCH(QString, equation);
        UseLanguage(language);
        ShowSurfaceWindow(Draw3D, Control_Panel);
        QPlainTextEdit* text = ShownText();
        QVERIFY(text != nullptr);
        // The document's own characters: its plain text would turn a no-break space into a blank.
        const QStringList lines =
            text->document()->toRawText().split(QChar(QChar::ParagraphSeparator));
        // Back to English for the tests after this one, whatever this one found.
        TTranslations::Load(QString(), kCatalogues);
        TTranslations::Install();
        QCOMPARE(SurfaceWindow(Draw3D)->windowTitle(), title);
        QCOMPARE(lines.value(0), firstLine);
        QCOMPARE(lines.value(1), equation + QString::fromUtf8("x² + y² − 0.36 z² = 9"));
        QCOMPARE(lines.size(), 7);
    }

    // The switches start off; each draws its figure on the picture at once, and off again the
    // picture is byte for byte what Setting drew.
    void theSwitchesDrawOnThePicture() {
        QTest::mouseClick(Control_Panel->Button1, Qt::LeftButton);
        const TPixelSurface plain = Draw3D->Surface;
        ShowSurfaceWindow(Draw3D, Control_Panel);
        TSurfaceWindow* window = SurfaceWindow(Draw3D);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const struct {
            const char* name;
            scene::TColour colour;
        } switches[] = {{"ShowLetters", scene::kLetterColour},
                        {"ShowGorge", scene::kGorgeColour},
                        {"ShowMeridian", scene::kMeridianColour},
                        {"ShowSecond", scene::kSecondColour}};
        for (const auto& s : switches) {
            auto* box = window->findChild<QCheckBox*>(QLatin1String(s.name));
            QVERIFY(box != nullptr);
            QVERIFY(!box->isChecked());
            Toggle(box);
            QVERIFY(box->isChecked());
            int count = 0;
            for (int r = 0; r < 500; ++r) {
                for (int c = 0; c < 500; ++c) {
                    const TRgb p = PixelAt(Draw3D->Surface, c, r);
                    count += p == TRgb{s.colour.red, s.colour.green, s.colour.blue} ? 1 : 0;
                }
            }
            QVERIFY2(count > 0, s.name);
            Toggle(box);
            QVERIFY(SameBytes(Draw3D->Surface, plain));
        }
    }

    // A link carries the switches, and opening one sets them.
    void theLinkCarriesTheSwitches() {
        ShowSurfaceWindow(Draw3D, Control_Panel);
        TSurfaceWindow* window = SurfaceWindow(Draw3D);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        Toggle(window->findChild<QCheckBox*>(QStringLiteral("ShowGorge")));
        Toggle(window->findChild<QCheckBox*>(QStringLiteral("ShowLetters")));
        QVERIFY(QString::fromStdString(PanelLink(*Control_Panel))
                    .endsWith(QStringLiteral("&axis=z&show=gorge,letters")));
        OpenPanelLink(*Control_Panel, "A=1,2,3&axis=x&show=meridian,second");
        QVERIFY(window->findChild<QCheckBox*>(QStringLiteral("ShowMeridian"))->isChecked());
        QVERIFY(window->findChild<QCheckBox*>(QStringLiteral("ShowSecond"))->isChecked());
        QVERIFY(!window->findChild<QCheckBox*>(QStringLiteral("ShowGorge"))->isChecked());
        QVERIFY(Draw3D->Figures.shown.second);
        QCOMPARE(Draw3D->Figures.axis, 0);
        // The link's Setting placed the second family and drew it.
        QVERIFY(Draw3D->Drawn.IsSecond(1));
    }

    // The equation is text: selected with the keyboard and copied as such.
    void itsTextIsCopied() {
        ShowSurfaceWindow(Draw3D, Control_Panel);
        QPlainTextEdit* text = ShownText();
        QVERIFY(text != nullptr);
        QVERIFY(Activate(SurfaceWindow(Draw3D)));
        text->setFocus();
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), kDefault);
        // Copying there is the text's, not the picture's.
        QVERIFY(QGuiApplication::clipboard()->image().isNull());
    }
};

HYPERBOLOID_WIDGET_TEST(TestSurfaceWindow, TTestApplication::Widgets)
#include "tst_surfacewindow.moc"
