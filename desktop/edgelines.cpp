/*
 * Switches the view's edge lines, redraws, and keeps a notice along the image's foot while lines
 * are left out. The notice hands its Follow to the image's SetRepainted; where Redraw returns
 * false, the switch calls Follow itself.
 */
#include "edgelines.h"

#include "accessibility.h"
#include "draw3d.h"
#include "lookaround.h"
#include "surfaceimage.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPalette>

#include <memory>

bool SetEdgeLines(TDraw3D& view, bool on) {
    // False means nothing was changed: the state was already the wanted one, or a modal dialog is
    // open.
    if (view.EdgeLines == on || QApplication::activeModalWidget() != nullptr) return false;
    view.EdgeLines = on;
    // Made at the first switch: its trial picture costs as much as the view's.
    static std::unique_ptr<scene::TLookAround> redraw;
    if (!redraw) redraw = std::make_unique<scene::TLookAround>();
    if (redraw->Redraw(view)) {
        view.Image->RepaintNow();
        DescribePicture();
    } else if (auto* notice = view.Image->findChild<TLineNotice*>()) {
        // The text depends on EdgeLines too, so switching on must hide the notice even without a
        // new picture.
        notice->Follow();
    }
    return true;
}

QString EdgeLinesNotice(unsigned long long leftOut, unsigned long long lines) {
    if (leftOut == 0) return {};
    // Each arg fills the lowest marker left, so leftOut must come first, wherever a translation
    // puts %1 and %2.
    return QCoreApplication::translate(
               "Picture", "%1 of %2 lines reach beyond the picture: switch on Lines up to the edge")
        .arg(leftOut)
        .arg(lines);
}

TLineNotice::TLineNotice(TDraw3D* view) : QLabel(view->Image), view_(view) {
    setObjectName(QStringLiteral("LineNotice"));
    setWordWrap(true);
    setMargin(3);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Dark text on a pale, slightly see-through band, readable over blue, red and white.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 224, 230));
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
    hide();
    view->Image->SetRepainted([this] { Follow(); });
}

void TLineNotice::Follow() {
    const QString text =
        view_->EdgeLines ? QString() : EdgeLinesNotice(view_->Lines.leftOut, view_->Lines.lines);
    if (text.isEmpty()) {
        hide();
        return;
    }
    if (text != this->text()) setText(text);
    const int width = parentWidget()->width();
    // Wrapped text grows taller as the image narrows, so the text must be set before its height is
    // asked for.
    const int height = heightForWidth(width);
    setGeometry(0, parentWidget()->height() - height, width, height);
    show();
}
