#pragma once

#include <QPixmap>
#include <QWidget>

namespace commun {

// The skin picture of a window (SSSplash1): it paints the window's artwork and the
// window's controls are its children. The display mode ModeAffichage, the setting
// that every skinned window gives it, chooses how the picture meets the widget:
//   0  the picture at its own size from the top left corner; the widget keeps its size
//      and shows nothing where the picture does not reach;
//   1  the picture stretched over the whole widget;
//   2  the widget takes the size of its picture, and gets its own size back when
//      another mode follows.
// Any other mode is kept as given and painted as 0.
class Peau : public QWidget
{
    Q_OBJECT

public:
    explicit Peau(QWidget *parent = nullptr);

    void setImage(const QPixmap &image);
    const QPixmap &image() const { return m_image; }

    void setModeAffichage(int mode);
    int modeAffichage() const { return m_mode; }
    // Takes the stored display mode (Reglages::modeAffichage()), as every skinned
    // window does when it loads.
    void appliquerModeStocke();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void ajusterTaille();

    QPixmap m_image;
    int m_mode = 0;
    QSize m_tailleHorsMode2;
};

} // namespace commun
