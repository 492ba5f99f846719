// Copying and saving the view's picture: a context menu on the picture, and Ctrl+C and Ctrl+S in
// the view window. The copy, and a file in a lossless format, hold exactly the surface's pixels.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QPoint;
class TDraw3D;

class TPictureMenu : public QObject {
  public:
    explicit TPictureMenu(TDraw3D* view);

    // The clipboard receives the picture as an image.
    void CopyPicture();
    // Asks for a file and writes the picture, as it is now, into it in the format the file's name
    // asks for (PNG where it asks for none); a failure, or a format Qt cannot write, is told.
    void SavePictureAs();

  private:
    void ShowMenu(const QPoint& at);
    QImage Picture() const;
    void Save(const QImage& picture, const QString& path);

    TDraw3D* view_;
    QAction* copy_;
    QAction* save_;
    QMenu* menu_ = nullptr; // made at the first right click, so that start-up does not pay for it
    QString folder_;        // where the last save went
};
