// The picture's menu: copying, saving and printing the view's picture, copying the link of the
// panel's view, bringing back the control panel after it was closed, the surface window
// (surfacewindow.h), and the view's own entries (Reset view, Full screen, whose owners act on them;
// Lines up to the edge, edgelines.h). A right click on the picture opens it, and so do the Menu key
// and Shift+F10 while the picture has the focus; Ctrl+C, Ctrl+S, Ctrl+P, F9, Ctrl+I, Home and F11
// act in the view window without it. The copy, and a file in a lossless format, hold exactly the
// surface's pixels.
#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

#include "picturesvg.h"

#include <optional>
#include <string>

class QAction;
class QMenu;
class QPoint;
class QWidget;
class TControl_Panel;
class TDraw3D;

class TPictureMenu : public QObject {
  public:
    TPictureMenu(TDraw3D* view, TControl_Panel* panel);

    // Entries of the view's own, which their owners act on (and whose keys they give the view
    // window); they come last, after a separator.
    void AddViewEntries(const QList<QAction*>& entries) { viewEntries_ += entries; }
    // The guide and About, after another separator.
    void AddHelpEntries(const QList<QAction*>& entries) { helpEntries_ += entries; }

    // The clipboard receives the picture as an image.
    void CopyPicture();
    // Asks for a file and writes the picture, as it is now, into it in the format the file's name
    // asks for (PNG where it asks for none); a failure, or a format Qt cannot write, is told.
    void SavePictureAs();
    // Asks for a printer and prints the picture, as it is now, with the fields' values under it
    // (pictureprint.h); a printer that cannot be started is told.
    void PrintPicture();
    // The clipboard receives the link of the panel's fields and axis as text (panellink.h).
    void CopyLink();
    // Shows the control panel where it was, in front of the other windows and active.
    void ShowControlPanel();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowMenu(const QPoint& at);
    QImage Picture() const;
    // The vector picture of what the view remembers, with the fields' values; empty where the
    // memory does not hold the whole picture.
    std::optional<std::string> VectorPicture() const;
    scene::TPictureCaption Caption() const;
    void Save(const QImage& picture, const std::optional<std::string>& vector, const QString& path);

    TDraw3D* view_;
    QWidget* image_; // the view's Image
    TControl_Panel* panel_;
    QAction* copy_;
    QAction* save_;
    QAction* print_;
    QAction* copyLink_;
    QAction* edgeLines_; // checkable; shows the view's switch each time the menu opens
    QAction* showPanel_;
    QList<QAction*> viewEntries_;
    QList<QAction*> helpEntries_;
    QAction* surface_;      // the surface window (surfacewindow.h)
    QMenu* menu_ = nullptr; // made at the first request, so that start-up does not pay for it
    QString folder_;        // where the last save went
};
