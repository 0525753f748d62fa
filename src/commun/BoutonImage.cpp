#include "BoutonImage.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace commun {

BoutonImage::BoutonImage(QWidget *parent) : QWidget(parent), police_(font())
{
    setFocusPolicy(Qt::NoFocus);
}

void BoutonImage::setEnfonce(bool enfonce)
{
    if (enfonce == enfonce_) {
        return;
    }
    enfonce_ = enfonce;
    update();
    emit clic();
}

void BoutonImage::connecterAction(QObject *contexte, std::function<void()> action)
{
    connect(this, &BoutonImage::clic, contexte, [this, action = std::move(action)] {
        if (!enfonce_) {
            return;
        }
        try {
            action();
        } catch (...) {
            // The action's own rule decides what the user sees; the button must
            // still come back up.
        }
        setEnfonce(false);
    });
}

void BoutonImage::setImage(const QPixmap &image)
{
    image_ = image;
    update();
}

void BoutonImage::setImageNormale(const QPixmap &image)
{
    imageNormale_ = image;
    setImage(image);
}

void BoutonImage::setImageSurvol(const QPixmap &image)
{
    imageSurvol_ = image;
}

void BoutonImage::setTroisiemeImage(const QPixmap &image)
{
    troisiemeImage_ = image;
    update();
}

void BoutonImage::afficherImageNormale()
{
    setImage(imageNormale_);
}

void BoutonImage::setTexte(const QString &texte)
{
    texte_ = texte;
    update();
}

void BoutonImage::setPolice(const QFont &police)
{
    police_ = police;
    update();
}

void BoutonImage::setAlignement(Qt::Alignment alignement)
{
    alignement_ = alignement;
    update();
}

void BoutonImage::setCouleurTexte(const QColor &couleur)
{
    couleurTexte_ = couleur;
    update();
}

void BoutonImage::setCouleurTexteSurvol(const QColor &couleur)
{
    couleurTexteSurvol_ = couleur;
    update();
}

QColor BoutonImage::couleurAffichee() const
{
    return survole_ && couleurTexteSurvol_.isValid() ? couleurTexteSurvol_ : couleurTexte_;
}

void BoutonImage::paintEvent(QPaintEvent *)
{
    // While the left button is held on it, the button shows the state a release
    // would give it.
    const bool basse = enfonce_ != (appui_ && appuiDedans_);
    const QPixmap &source = basse && !troisiemeImage_.isNull() ? troisiemeImage_ : image_;
    QPainter peintre(this);
    const QRect zone = basse ? rect().translated(1, 1) : rect();
    if (!source.isNull()) {
        peintre.setRenderHint(QPainter::SmoothPixmapTransform);
        if (isEnabled()) {
            peintre.drawPixmap(zone, source);
        } else {
            QStyleOption option;
            option.initFrom(this);
            peintre.drawPixmap(zone,
                               style()->generatedIconPixmap(QIcon::Disabled, source, &option));
        }
    }
    if (!texte_.isEmpty()) {
        peintre.setFont(police_);
        peintre.setPen(isEnabled() ? couleurAffichee()
                                   : palette().color(QPalette::Disabled, QPalette::WindowText));
        // No Qt::TextShowMnemonic: "&" is drawn as it stands. The caption keeps to
        // the contents margins, the picture fills the whole button.
        const QRect zoneTexte = basse ? contentsRect().translated(1, 1) : contentsRect();
        peintre.drawText(zoneTexte, int(alignement_) | Qt::TextWordWrap, texte_);
    }
}

void BoutonImage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    appui_ = true;
    appuiDedans_ = true;
    update();
}

void BoutonImage::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click is no click of its own: the first one acted.
    if (event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void BoutonImage::mouseMoveEvent(QMouseEvent *event)
{
    if (!appui_) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const bool dedans = rect().contains(event->position().toPoint());
    if (dedans != appuiDedans_) {
        appuiDedans_ = dedans;
        update();
    }
}

void BoutonImage::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !appui_) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    appui_ = false;
    const bool dedans = rect().contains(event->position().toPoint());
    update();
    if (dedans) {
        setEnfonce(!enfonce_);
    }
}

void BoutonImage::enterEvent(QEnterEvent *event)
{
    survole_ = true;
    if (!imageSurvol_.isNull()) {
        setImage(imageSurvol_);
    }
    update();
    emit entree();
    QWidget::enterEvent(event);
}

void BoutonImage::leaveEvent(QEvent *event)
{
    survole_ = false;
    if (!imageSurvol_.isNull()) {
        setImage(imageNormale_);
    }
    update();
    emit sortie();
    QWidget::leaveEvent(event);
}

void BoutonImage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        appui_ = false;
    }
    QWidget::changeEvent(event);
}

} // namespace commun
