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
// contents margins, in the caption font and colour; while the pointer is over the button the hover colour is
// used instead, when one is set.
class BoutonImage : public QWidget
{
    Q_OBJECT

public:
    explicit BoutonImage(QWidget *parent = nullptr);

    bool estEnfonce() const { return enfonce_; }
    // Emits clic() when the state changes, and only then.
    void setEnfonce(bool enfonce);

    // The push-button convention: runs action on clic() only while the button is
    // pressed, then releases it. Nothing the action throws leaves the slot; the button
    // is released all the same.
    void connecterAction(QObject *contexte, std::function<void()> action);

    const QPixmap &image() const { return image_; }
    void setImage(const QPixmap &image);
    const QPixmap &imageNormale() const { return imageNormale_; }
    // Also shows it: the picture a button is given is the one it shows.
    void setImageNormale(const QPixmap &image);
    const QPixmap &imageSurvol() const { return imageSurvol_; }
    void setImageSurvol(const QPixmap &image);
    const QPixmap &troisiemeImage() const { return troisiemeImage_; }
    void setTroisiemeImage(const QPixmap &image);
    // Shows the normal picture again, also while the pointer is over the button.
    void afficherImageNormale();

    const QString &texte() const { return texte_; }
    void setTexte(const QString &texte);
    const QFont &police() const { return police_; }
    void setPolice(const QFont &police);
    Qt::Alignment alignement() const { return alignement_; }
    void setAlignement(Qt::Alignment alignement);

    const QColor &couleurTexte() const { return couleurTexte_; }
    void setCouleurTexte(const QColor &couleur);
    // An invalid colour means none: the caption keeps its colour under the pointer.
    const QColor &couleurTexteSurvol() const { return couleurTexteSurvol_; }
    void setCouleurTexteSurvol(const QColor &couleur);
    // The colour the caption is drawn in now.
    QColor couleurAffichee() const;

    bool estSurvole() const { return survole_; }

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
    bool enfonce_ = false;
    bool appui_ = false; // left button held since a press on the button
    bool appuiDedans_ = false;
    bool survole_ = false;
    QPixmap image_;
    QPixmap imageNormale_;
    QPixmap imageSurvol_;
    QPixmap troisiemeImage_;
    QString texte_;
    QFont police_;
    Qt::Alignment alignement_ = Qt::AlignCenter;
    QColor couleurTexte_ = Qt::black;
    QColor couleurTexteSurvol_;
};

} // namespace commun
