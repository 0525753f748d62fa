#pragma once

#include <QColor>
#include <QFrame>

namespace commun {

// A panel: a frame that may hold other controls and may show a caption.
// The caption is plain text ("&" and "<B>" are shown as they stand), wrapped at
// blanks, in the panel's font and caption colour. Without a background colour the
// panel is transparent and the skin under it shows through.
class Panneau : public QFrame
{
    Q_OBJECT

public:
    explicit Panneau(QWidget *parent = nullptr);

    const QString &texte() const { return texte_; }
    void setTexte(const QString &texte);
    const QColor &couleurTexte() const { return couleurTexte_; }
    void setCouleurTexte(const QColor &couleur);
    // An invalid colour means transparent.
    const QColor &couleurFond() const { return couleurFond_; }
    void setCouleurFond(const QColor &couleur);
    Qt::Alignment alignement() const { return alignement_; }
    void setAlignement(Qt::Alignment alignement);

signals:
    // A double click gives one clic (its first press and release), then doubleClic.
    void clic();
    void doubleClic();
    void entree();
    void sortie();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QString texte_;
    QColor couleurTexte_ = Qt::black;
    QColor couleurFond_;
    Qt::Alignment alignement_ = Qt::AlignCenter;
    bool doubleClicEnCours_ = false; // until the release that ends a double click
};

} // namespace commun
