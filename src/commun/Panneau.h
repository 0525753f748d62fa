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

    const QString &texte() const { return m_texte; }
    void setTexte(const QString &texte);
    const QColor &couleurTexte() const { return m_couleurTexte; }
    void setCouleurTexte(const QColor &couleur);
    // An invalid colour means transparent.
    const QColor &couleurFond() const { return m_couleurFond; }
    void setCouleurFond(const QColor &couleur);
    Qt::Alignment alignement() const { return m_alignement; }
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
    QString m_texte;
    QColor m_couleurTexte = Qt::black;
    QColor m_couleurFond;
    Qt::Alignment m_alignement = Qt::AlignCenter;
    bool m_doubleClicEnCours = false; // until the release that ends a double click
};

} // namespace commun
