// The view window: a form that holds the whole view state and shows its pixel surface.
#pragma once

#include "viewstate.h"

#include <QFrame>
#include <QWidget>

class TSurfaceImage;

class TDraw3D : public QWidget, public TViewState {
  public:
    explicit TDraw3D(QWidget* parent = nullptr);
    ~TDraw3D() override;

    QFrame* Panel;              // raised one-pixel bevel holding the images
    TSurfaceImage* Image;       // shows the pixel surface
    TSurfaceImage* MemoryImage; // hidden; never drawn into

    // Fixes panel and image at the given size (they no longer follow the window) and makes a
    // white surface of that size.
    void SetImageSize(std::int32_t width, std::int32_t height);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool panelFillsWindow_ = true;
    bool imageFillsPanel_ = true;
};

// The one view window; set while it exists.
extern TDraw3D* Draw3D;
