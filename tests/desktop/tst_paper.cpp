// The picture for paper: saved as SVG from the picture's menu, it is the picture's own lines,
// which a renderer (rsvg-convert) draws at 500 x 500 within one pixel of every drawn pixel, and
// at twice the size within two, in the lines' colours, with the fields' values as its caption;
// printed (to PDF, read back with pdftoppm and pdftotext), one page holds the same lines, large,
// and the caption.
#include "appfixture.h"
#include "panellink.h"
#include "picturedialogs.h"
#include "pictureprint.h"
#include "widgettest.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

struct TColour {
    int red, green, blue;
    bool operator==(const TColour&) const = default;
};

TColour SurfaceColour(const TPixelSurface& surface, int column, int row) {
    const std::uint8_t* bgr = surface.Row(row) + 3 * column;
    return {bgr[2], bgr[1], bgr[0]};
}

constexpr TColour kWhite{255, 255, 255};

TColour RenderedColour(const QImage& image, int x, int y) {
    const QRgb pixel = image.pixel(x, y);
    return {qRed(pixel), qGreen(pixel), qBlue(pixel)};
}

struct TSvgLine {
    TColour colour;
    double x0, y0, x1, y1;
};

// The lines of the file's paths, with their stroke colours.
std::vector<TSvgLine> SvgLines(const QByteArray& svg) {
    std::vector<TSvgLine> lines;
    static const QRegularExpression path(
        QStringLiteral("<path stroke=\"#([0-9a-f]{6})\" d=\"([^\"]*)\"/>"));
    static const QRegularExpression segment(
        QStringLiteral("M([-0-9.e]+) ([-0-9.e]+)L([-0-9.e]+) ([-0-9.e]+)"));
    for (const QRegularExpressionMatch& match : path.globalMatch(QString::fromUtf8(svg))) {
        const unsigned rgb = match.captured(1).toUInt(nullptr, 16);
        const TColour colour{int(rgb >> 16), int(rgb >> 8 & 0xFF), int(rgb & 0xFF)};
        for (const QRegularExpressionMatch& part : segment.globalMatch(match.captured(2))) {
            lines.push_back({colour, part.captured(1).toDouble(), part.captured(2).toDouble(),
                             part.captured(3).toDouble(), part.captured(4).toDouble()});
        }
    }
    return lines;
}

// How far the point is from the line's segment.
double Distance(const TSvgLine& line, double x, double y) {
    const double dx = line.x1 - line.x0, dy = line.y1 - line.y0;
    const double length = dx * dx + dy * dy;
    const double t =
        length == 0 ? 0 : std::clamp(((x - line.x0) * dx + (y - line.y0) * dy) / length, 0.0, 1.0);
    return std::hypot(line.x0 + t * dx - x, line.y0 + t * dy - y);
}

// Where the picture rendered `scale` times its size (its top left 500 * scale pixels square) is
// not the surface's within a pixel of the picture: a drawn pixel without an inked one near it, an
// inked one without a drawn one, or a colour the lines do not have. Empty where it is.
QString RenderedFault(const QImage& rendered, int scale, const TPixelSurface& surface,
                      const std::vector<TSvgLine>& lines) {
    const auto inked = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < 500 * scale && y < 500 * scale &&
               RenderedColour(rendered, x, y) != kWhite;
    };
    const auto drawnAt = [&](int c, int r) {
        return surface.Contains(c, r) && SurfaceColour(surface, c, r) != kWhite;
    };
    for (int r = 0; r < 500; ++r) {
        for (int c = 0; c < 500; ++c) {
            if (!drawnAt(c, r)) continue;
            bool near = false;
            for (int y = (r - 1) * scale; y < (r + 2) * scale && !near; ++y) {
                for (int x = (c - 1) * scale; x < (c + 2) * scale && !near; ++x) near = inked(x, y);
            }
            if (!near) {
                return QStringLiteral("scale %1: nothing rendered near column %2, row %3")
                    .arg(scale)
                    .arg(c)
                    .arg(r);
            }
        }
    }
    for (int y = 0; y < 500 * scale; ++y) {
        for (int x = 0; x < 500 * scale; ++x) {
            if (!inked(x, y)) continue;
            const TColour colour = RenderedColour(rendered, x, y);
            if (std::none_of(lines.begin(), lines.end(),
                             [&](const TSvgLine& l) { return l.colour == colour; })) {
                return QStringLiteral("scale %1: a colour no line has at %2, %3")
                    .arg(scale)
                    .arg(x)
                    .arg(y);
            }
            const int c = x / scale, r = y / scale;
            bool near = false;
            for (int dr = -1; dr <= 1 && !near; ++dr) {
                for (int dc = -1; dc <= 1 && !near; ++dc) near = drawnAt(c + dc, r + dr);
            }
            if (!near) {
                return QStringLiteral("scale %1: a line at %2, %3 where the picture has none")
                    .arg(scale)
                    .arg(x)
                    .arg(y);
            }
        }
    }
    return {};
}

// The lines as the vector picture holds them.
std::vector<TSvgLine> LinesOf(const std::vector<scene::TPictureLine>& picture) {
    std::vector<TSvgLine> lines;
    for (const scene::TPictureLine& l : picture) {
        lines.push_back({{l.red, l.green, l.blue}, l.x0, l.y0, l.x1, l.y1});
    }
    return lines;
}

QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning() << program << process.readAllStandardError();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Whether a line of the colour passes within a pixel of (x, y).
bool LineNear(const std::vector<TSvgLine>& lines, TColour colour, double x, double y) {
    return std::any_of(lines.begin(), lines.end(), [&](const TSvgLine& l) {
        return l.colour == colour && Distance(l, x, y) <= 1;
    });
}

} // namespace

class TestPaper : public TWindowsTest {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> folder;

    // The picture saved through the menu's Save entry under that name; its bytes.
    QByteArray SaveAs(const QString& name) {
        const QString path = folder->filePath(name);
        SetSavePathAsker([path](QWidget*, const QString&, auto chosen) { chosen(path); });
        QStringList notices;
        SetSaveFailureNotice([&](QWidget*, const QString& message) { notices << message; });
        QAction* save = MenuEntry(QStringLiteral("Save picture as..."));
        if (save == nullptr) return {};
        save->trigger();
        if (!notices.isEmpty()) qWarning() << notices;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return {};
        return file.readAll();
    }

    // The SVG file drawn by rsvg-convert, `width` pixels wide.
    QImage Rendered(const QString& svgPath, int width) {
        const QString png = svgPath + QString::number(width) + QStringLiteral(".png");
        QProcess convert;
        convert.start(QStringLiteral("rsvg-convert"), {QStringLiteral("-w"), QString::number(width),
                                                       QStringLiteral("-o"), png, svgPath});
        if (!convert.waitForFinished(60000) || convert.exitCode() != 0) {
            qWarning() << convert.readAllStandardError();
            return {};
        }
        return QImage(png).convertToFormat(QImage::Format_RGB32);
    }

  private slots:
    void initTestCase() {
        for (const char* tool : {"rsvg-convert", "pdftoppm", "pdftotext"}) {
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(), tool);
        }
    }
    void init() {
        app.SetUp();
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
    }
    void cleanup() {
        app.TearDown();
        folder.reset();
    }

    // Every drawn pixel has a rendered pixel of its colour within the scale's distance, and
    // every strongly rendered pixel a drawn one: the vector picture is the raster's, at any size.
    void theVectorPictureLiesOnThePixels_data() {
        QTest::addColumn<QString>("link");
        QTest::newRow("a run with every figure") << "A=3,-3,-5&B=3,3,5&view=30,35&axis=z&"
                                                    "show=gorge,meridian,second,letters&start";
        QTest::newRow("zoomed in, lines up to the edge")
            << "A=3,-3,-5&B=3,3,5&view=50,20&x=-3,3&y=-3&axis=x&lines=edge&start";
    }
    void theVectorPictureLiesOnThePixels() {
        QFETCH(QString, link);
        OpenPanelLink(*Control_Panel, link.toStdString());
        QTRY_VERIFY_WITH_TIMEOUT(
            Control_Panel->Runs().size() == 1 && Control_Panel->RunningRuns() == 0, 60000);
        const TPixelSurface& surface = Draw3D->Surface;

        const QByteArray svg = SaveAs(QStringLiteral("sheet.svg"));
        QVERIFY(svg.startsWith("<?xml"));
        QVERIFY(svg.contains("<svg xmlns=\"http://www.w3.org/2000/svg\""));
        const QString path = folder->filePath(QStringLiteral("sheet.svg"));
        // Each drawn pixel's centre lies within a pixel of a line of its colour.
        const std::vector<TSvgLine> lines = SvgLines(svg);
        QVERIFY(lines.size() > 80);
        int drawn = 0;
        for (int r = 0; r < 500; ++r) {
            for (int c = 0; c < 500; ++c) {
                const TColour colour = SurfaceColour(surface, c, r);
                if (colour == kWhite) continue;
                ++drawn;
                const bool near = LineNear(lines, colour, c + 0.5, r + 0.5);
                QVERIFY2(near, qPrintable(QStringLiteral("no line of its colour near column "
                                                         "%1, row %2")
                                              .arg(c)
                                              .arg(r)));
            }
        }
        QVERIFY(drawn > 1000);
        // Rendered, every drawn pixel has an inked one within a pixel of the picture, and every
        // inked one a drawn one, in the picture's own colours, at its size and at twice it.
        for (const int scale : {1, 2}) {
            const QImage rendered = Rendered(path, 500 * scale);
            QVERIFY(!rendered.isNull());
            QCOMPARE(rendered.width(), 500 * scale);
            QVERIFY(rendered.height() > 500 * scale); // the caption under the picture
            const QString fault = RenderedFault(rendered, scale, surface, lines);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
    }

    // The caption gives the fields' values as typed and the axis, with the panel's labels.
    void theCaptionHoldsTheFieldsValues() {
        OpenPanelLink(*Control_Panel, "A=1.5,-3,-5&B=3,3,5&view=40,25&x=-8,8&y=-6&axis=y");
        const QByteArray svg = SaveAs(QStringLiteral("caption.svg"));
        for (const char* line :
             {"<title>Rotational Hyperboloid</title>", ">A = 1.5, -3, -5    B = 3, 3, 5<",
              ">Horizontal angle 40\u00B0    Vertical angle 25\u00B0<",
              ">Scale:  x = -8 \u2026 8    y = -6 \u2026 10.00<", ">Rotate about the y axis<"}) {
            QVERIFY2(svg.contains(line), line);
        }
        // Text that is markup is written as text.
        OpenPanelLink(*Control_Panel, "A=%3Cb%3E%26,-3,-5");
        QVERIFY(SaveAs(QStringLiteral("escaped.svg")).contains(">A = &lt;b&gt;&amp;, -3, -5"));
    }

    // Before the first Setting the picture is white, and so is its drawing; past the memory's
    // bound the picture cannot be drawn again, which the save says, writing nothing.
    void aPictureTheMemoryDoesNotHoldIsNotWritten() {
        const QByteArray white = SaveAs(QStringLiteral("white.svg"));
        QVERIFY(white.contains("</svg>"));
        QVERIFY(!white.contains("<path"));
        Control_Panel->SettingCP(nullptr);
        QVERIFY(SaveAs(QStringLiteral("drawn.svg")).contains("<path"));
        for (std::size_t k = 0; k < TDrawnSegments::kCapacity; ++k) {
            Draw3D->Drawn.Add(Draw3D->A, Draw3D->B);
        }
        QVERIFY(!Draw3D->Drawn.Complete());
        const QString path = folder->filePath(QStringLiteral("none.svg"));
        SetSavePathAsker([path](QWidget*, const QString&, auto chosen) { chosen(path); });
        QStringList notices;
        SetSaveFailureNotice([&](QWidget*, const QString& message) { notices << message; });
        QAction* save = MenuEntry(QStringLiteral("Save picture as..."));
        QVERIFY(save != nullptr);
        save->trigger();
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices[0].contains(QStringLiteral("Save it as PNG")), qPrintable(notices[0]));
        QVERIFY(!QFile::exists(path));
    }

    // Printed to PDF with Qt's PDF printer, the page read back: one page, the picture's lines
    // where its pixels are (drawn at twice the picture's size), and the caption's text.
    void printingPutsThePictureAndItsCaptionOnOnePage_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QPageLayout::Orientation>("orientation");
        QTest::newRow("upright") << "A=3,-3,-5&B=3,3,5&view=30,35&axis=z&show=letters&start"
                                 << QPageLayout::Portrait;
        QTest::newRow("across") << "A=1,2,-5&B=3,3,5&view=40,25&x=-9,9&y=-9&axis=y&start"
                                << QPageLayout::Landscape;
    }
    void printingPutsThePictureAndItsCaptionOnOnePage() {
        QFETCH(QString, link);
        QFETCH(QPageLayout::Orientation, orientation);
        OpenPanelLink(*Control_Panel, link.toStdString());
        QTRY_VERIFY_WITH_TIMEOUT(
            Control_Panel->Runs().size() == 1 && Control_Panel->RunningRuns() == 0, 60000);
        const QString pdf = folder->filePath(QStringLiteral("sheet.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageOrientation(orientation);
        const std::optional<std::vector<scene::TPictureLine>> picture =
            scene::PictureLines(*Draw3D);
        QVERIFY(picture.has_value());
        const scene::TPictureCaption caption =
            scene::PictureCaption(Control_Panel->FieldTexts(), Control_Panel->CheckedAxis(),
                                  [](const char*, const char* text) { return std::string(text); });
        const QRectF at = PrintPicture(printer, picture, Draw3D->Surface, caption);
        QVERIFY(!at.isEmpty());
        // Large: the page's width or its height less the caption, within its margins.
        const QSizeF paper = printer.pageLayout().fullRect(QPageLayout::Point).size();
        QVERIFY(at.width() > 0.6 * std::min(paper.width(), paper.height()));

        // The picture drawn 1000 pixels square, without smoothing, where the page put it.
        const double resolution = 1000 * 72.0 / at.width();
        const QString base = folder->filePath(QStringLiteral("page"));
        Run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-aa"),
             QStringLiteral("no"), QStringLiteral("-aaVector"), QStringLiteral("no"),
             QStringLiteral("-r"), QString::number(resolution, 'f', 6), QStringLiteral("-x"),
             QString::number(std::lround(at.x() * resolution / 72)), QStringLiteral("-y"),
             QString::number(std::lround(at.y() * resolution / 72)), QStringLiteral("-W"),
             QStringLiteral("1000"), QStringLiteral("-H"), QStringLiteral("1000"), pdf, base});
        const QImage rendered =
            QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(rendered.size(), QSize(1000, 1000));
        const QString fault = RenderedFault(rendered, 2, Draw3D->Surface, LinesOf(*picture));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));

        const QString text = Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QCOMPARE(text.count(QLatin1Char('\f')), 1); // one page
        // Blanks in a row come back as one.
        for (const std::string& line : caption.lines) {
            QVERIFY2(text.simplified().contains(QString::fromStdString(line).simplified()),
                     qPrintable(text));
        }
    }

    // Ctrl+P and the menu's entry ask for a printer, and print on the one chosen; the caption
    // speaks the user's language through the same labels as the panel.
    void ctrlPAndTheMenuPrint() {
        Control_Panel->SettingCP(nullptr);
        int asked = 0;
        const QString pdf = folder->filePath(QStringLiteral("asked.pdf"));
        SetPrinterAsker([&](QWidget* parent, auto chosen) {
            ++asked;
            QCOMPARE(parent, static_cast<QWidget*>(Draw3D));
            auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            chosen(printer);
        });
        QVERIFY(Activate(Draw3D));
        QTest::keyClick(Draw3D, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(asked, 1);
        QVERIFY(QFile::exists(pdf));
        QVERIFY(Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})
                    .contains(QStringLiteral("Rotate about the z axis")));
        QVERIFY(QFile::remove(pdf));
        QAction* print = MenuEntry(QStringLiteral("Print..."));
        QVERIFY(print != nullptr);
        QCOMPARE(print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        print->trigger();
        QCOMPARE(asked, 2);
        QVERIFY(QFile::exists(pdf));
    }
};

HYPERBOLOID_WIDGET_TEST(TestPaper, TTestApplication::Widgets)
#include "tst_paper.moc"
