// What the number fields hold, and that no sequence of edits makes the program grow.
#include "appfixture.h"
#include "numberfield.h"
#include "numbertext.h"
#include "widgettest.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
#define HEAP_FROM_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HEAP_FROM_ASAN 1
#endif
#endif

#include <cstddef>
#include <cstdint>

#ifdef HEAP_FROM_ASAN
// The sanitizer's runtime has it; GCC ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// Bytes the program has allocated and not freed. The sanitizer's allocator keeps freed blocks
// for a while, so under it the count comes from the sanitizer.
std::int64_t HeapInUse() {
#ifdef HEAP_FROM_ASAN
    return std::int64_t(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return std::int64_t(info.uordblks + info.hblkhd);
#endif
}

QList<QLineEdit*> TypedFields() {
    const TControl_Panel& cp = *Control_Panel;
    return {cp.EditA1,   cp.EditA2,   cp.EditA3, cp.EditB1, cp.EditB2, cp.EditB3,
            cp.EditAlfa, cp.EditBeta, cp.EditX1, cp.EditX2, cp.EditY1};
}

// Select all and paste, as a user does with the keyboard.
void PasteOver(QLineEdit* field) {
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
}

} // namespace

class TestNumberFields : public QObject {
    Q_OBJECT
    TAppFixture app;

  private slots:
    void init() { app.SetUp(); }
    void cleanup() {
        QGuiApplication::clipboard()->clear();
        app.TearDown();
    }

    void aFieldKeepsTheFirst40CharactersOfAPaste() {
        const QString sevens(32767, QLatin1Char('7'));
        QGuiApplication::clipboard()->setText(sevens);
        for (QLineEdit* field : TypedFields()) {
            PasteOver(field);
            QCOMPARE(field->text(), sevens.left(40));
        }
        QCOMPARE(scene::kNumberFieldLength, 40);
    }

    void typingIntoAFullFieldDoesNothing() {
        QLineEdit* field = Control_Panel->EditA1;
        // 10, written in 40 characters; its last one still counts.
        const QString full =
            QStringLiteral("1.") + QString(34, QLatin1Char('0')) + QStringLiteral("e+01");
        Type(field, full);
        QCOMPARE(field->text(), full);
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClicks(field, QStringLiteral("23"));
        QCOMPARE(field->text(), full);
        Control_Panel->SettingCP(nullptr);
        QCOMPARE(Draw3D->A.x, 10.0);
    }

    void theUpperBoundShowsEveryDigit() {
        // Written by the program, not typed, and read back by Setting: it is never cut short.
        Type(Control_Panel->EditX1, QStringLiteral("-1e100"));
        Control_Panel->SetY2(nullptr);
        const QString shown = Control_Panel->EditY2->text();
        QCOMPARE(shown.toStdString(), FormatTwoDecimals(Draw3D->Y2));
        QVERIFY(shown.size() > 100);
        Control_Panel->SettingCP(nullptr);
        QCOMPARE(Control_Panel->EditY2->text(), shown);
    }

    void largePastesLeaveTheMemoryAsItWas() {
        QGuiApplication::clipboard()->setText(QString(32767, QLatin1Char('7')));
        QLineEdit* field = Control_Panel->EditA1;
        PasteOver(field); // what every paste uses is set up by the first
        const std::int64_t before = HeapInUse();
        for (int k = 0; k < 100; ++k) PasteOver(field);
        const std::int64_t grown = HeapInUse() - before;
        // Each such paste kept about a megabyte for undo.
        QVERIFY2(grown < 1024 * 1024, qPrintable(QStringLiteral("grew by %1 bytes").arg(grown)));
    }

    void undoReachesBackOnlyAFewHundredEdits() {
        QLineEdit* field = Control_Panel->EditB3;
        const QString first = field->text();
        const QString texts[] = {QString(40, QLatin1Char('1')), QString(40, QLatin1Char('2'))};
        const int edits = 3 * kNumberFieldUndoEdits + 5;
        for (int k = 0; k < edits; ++k) {
            QGuiApplication::clipboard()->setText(texts[k % 2]);
            PasteOver(field);
        }
        QCOMPARE(field->text(), texts[(edits - 1) % 2]);
        // The latest edits can still be taken back...
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QCOMPARE(field->text(), texts[(edits - 2) % 2]);
        // ...but not every edit since the field was made: the history was dropped on the way.
        int undos = 1;
        while (field->isUndoAvailable() && undos < 10 * kNumberFieldUndoEdits) {
            QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
            QCoreApplication::processEvents();
            ++undos;
        }
        QVERIFY(!field->isUndoAvailable());
        QVERIFY(undos <= 2 * kNumberFieldUndoEdits);
        QVERIFY(field->text() != first);
    }
};

HYPERBOLOID_WIDGET_TEST(TestNumberFields, TTestApplication::Widgets)
#include "tst_numberfields.moc"
