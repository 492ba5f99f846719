/*
 * Builds the window around the view state's surface and passes sizes inwards: the window's resize
 * sets the panel, and the panel's resize, caught by the event filter, sets the images.
 * SetImageSize cuts the panel and the visible image out of that chain, while the hidden image goes
 * on following the panel.
 */
#include "draw3d.h"

#include "scene.h"
#include "surfaceimage.h"

#include <QEvent>
#include <QPalette>

TDraw3D* Draw3D = nullptr;

namespace {

void FillBackground(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

TDraw3D::TDraw3D(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("3-D View Window "));
    FillBackground(this, QPalette::Window, Qt::white);

    Panel = new QFrame(this);
    Panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel->setLineWidth(1);
    Panel->setAutoFillBackground(true);
    Panel->installEventFilter(this);

    Image = new TSurfaceImage(Panel);
    Image->SetPicture(&Surface);
    MemoryImage = new TSurfaceImage(Panel);
    MemoryImage->hide();

    resize(scene::kPictureSize, scene::kPictureSize);
    move(311, 91);
    Draw3D = this;
}

TDraw3D::~TDraw3D() {
    // Where a later window has taken over the pointer, it must stay.
    if (Draw3D == this) Draw3D = nullptr;
}

void TDraw3D::SetImageSize(std::int32_t width, std::int32_t height) {
    panelFillsWindow_ = false;
    Panel->resize(width, height);
    imageFillsPanel_ = false;
    // Qualified because this method hides the inherited one; the bare name would call itself
    // without end.
    TViewState::SetImageSize(width, height);
    Image->resize(width, height);
    Image->show();
}

void TDraw3D::resizeEvent(QResizeEvent* event) {
    if (panelFillsWindow_) Panel->setGeometry(rect());
    QWidget::resizeEvent(event);
}

bool TDraw3D::eventFilter(QObject* watched, QEvent* event) {
    // Images fill the panel inside its bevel until SetImageSize fixes the visible one.
    if (watched == Panel && event->type() == QEvent::Resize) {
        // The contents rectangle leaves out the frame, so the bevel stays uncovered.
        if (imageFillsPanel_) Image->setGeometry(Panel->contentsRect());
        MemoryImage->setGeometry(Panel->contentsRect());
    }
    return QWidget::eventFilter(watched, event);
}
