#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QWidget>
#include <functional>

namespace commun {

// A picture button with a pressed state. A left click toggles the pressed
// state; every change of the state, made by a click or by setEnfonce(), emits clic().
// So pressing the button from code runs its click as a user's click does, and the
// release that ends a click handler raises clic() once more, which then finds the
// button released.
//
// Pictures: image() is the picture shown; imageNormale() and imageSurvol() are the
// two it is switched between when the pointer enters and leaves (only when a hover
// picture is set); troisiemeImage() is shown instead while the button is pressed, when
// set. A pressed button is drawn one pixel down and right.
//
// An optional caption is drawn over the picture, literally ("&" is shown), inside the
// contents margins, in the caption font and colour; while the pointer is over the button the hover
// colour is used instead, when one is set.
class BoutonImage : public QWidget
{
    Q_OBJECT

public:
    explicit BoutonImage(QWidget *parent = nullptr);

    bool estEnfonce() const { return m_enfonce; }
    // Emits clic() when the state changes, and only then.
    void setEnfonce(bool enfonce);

    // The push-button convention: runs action on clic() only while the button is
    // pressed, then releases it. Nothing the action throws leaves the slot; the button
    // is released all the same.
    void connecterAction(QObject *contexte, std::function<void()> action);

    const QPixmap &image() const { return m_image; }
    void setImage(const QPixmap &image);
    const QPixmap &imageNormale() const { return m_imageNormale; }
    // Also shows it: the picture a button is given is the one it shows.
    void setImageNormale(const QPixmap &image);
    const QPixmap &imageSurvol() const { return m_imageSurvol; }
    void setImageSurvol(const QPixmap &image);
    const QPixmap &troisiemeImage() const { return m_troisiemeImage; }
    void setTroisiemeImage(const QPixmap &image);
    // Shows the normal picture again, also while the pointer is over the button.
    void afficherImageNormale();

    const QString &texte() const { return m_texte; }
    void setTexte(const QString &texte);
    const QFont &police() const { return m_police; }
    void setPolice(const QFont &police);
    Qt::Alignment alignement() const { return m_alignement; }
    void setAlignement(Qt::Alignment alignement);

    const QColor &couleurTexte() const { return m_couleurTexte; }
    void setCouleurTexte(const QColor &couleur);
    // An invalid colour means none: the caption keeps its colour under the pointer.
    const QColor &couleurTexteSurvol() const { return m_couleurTexteSurvol; }
    void setCouleurTexteSurvol(const QColor &couleur);
    // The colour the caption is drawn in now.
    QColor couleurAffichee() const;

    bool estSurvole() const { return m_survole; }

signals:
    void clic();
    void entree();
    void sortie();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool m_enfonce = false;
    bool m_appui = false; // left button held since a press on the button
    bool m_appuiDedans = false;
    bool m_survole = false;
    QPixmap m_image;
    QPixmap m_imageNormale;
    QPixmap m_imageSurvol;
    QPixmap m_troisiemeImage;
    QString m_texte;
    QFont m_police;
    Qt::Alignment m_alignement = Qt::AlignCenter;
    QColor m_couleurTexte = Qt::black;
    QColor m_couleurTexteSurvol;
};

} // namespace commun
