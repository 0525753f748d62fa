/*
 * Draws a picture button and turns mouse events into a toggled pressed state. A left press only
 * records that the button is held; the release, if still inside, goes through setEnfonce(), which
 * stores the state and emits clic(). connecterAction() hangs on that signal to run an action and
 * bring the button back up. The setters and the enter and leave handlers change the fields that
 * paintEvent() reads, so what is drawn follows from the stored state.
 */
#include "BoutonImage.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace commun {

BoutonImage::BoutonImage(QWidget *parent) : QWidget(parent), m_police(font())
{
    setFocusPolicy(Qt::NoFocus);
}

void BoutonImage::setEnfonce(bool enfonce)
{
    if (enfonce == m_enfonce) {
        return;
    }
    // Stored before clic() is emitted, because handlers read m_enfonce to tell a press from a
    // release.
    m_enfonce = enfonce;
    update();
    emit clic();
}

void BoutonImage::connecterAction(QObject *contexte, std::function<void()> action)
{
    connect(this, &BoutonImage::clic, contexte, [this, action = std::move(action)] {
        // The setEnfonce(false) below emits clic() again from inside this slot; this test makes
        // that nested call return instead of running the action twice.
        if (!m_enfonce) {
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
    m_image = image;
    update();
}

void BoutonImage::setImageNormale(const QPixmap &image)
{
    m_imageNormale = image;
    setImage(image);
}

void BoutonImage::setImageSurvol(const QPixmap &image)
{
    // No repaint: the hover picture reaches m_image only at the next enterEvent().
    m_imageSurvol = image;
}

void BoutonImage::setTroisiemeImage(const QPixmap &image)
{
    m_troisiemeImage = image;
    update();
}

void BoutonImage::afficherImageNormale()
{
    setImage(m_imageNormale);
}

void BoutonImage::setTexte(const QString &texte)
{
    m_texte = texte;
    update();
}

void BoutonImage::setPolice(const QFont &police)
{
    m_police = police;
    update();
}

void BoutonImage::setAlignement(Qt::Alignment alignement)
{
    m_alignement = alignement;
    update();
}

void BoutonImage::setCouleurTexte(const QColor &couleur)
{
    m_couleurTexte = couleur;
    update();
}

void BoutonImage::setCouleurTexteSurvol(const QColor &couleur)
{
    m_couleurTexteSurvol = couleur;
    update();
}

QColor BoutonImage::couleurAffichee() const
{
    return m_survole && m_couleurTexteSurvol.isValid() ? m_couleurTexteSurvol : m_couleurTexte;
}

// A released button held inside gives false != true and is drawn low; a pressed one gives true !=
// true and is drawn up. Dragging outside makes the right side false, so the real state shows
// again.
void BoutonImage::paintEvent(QPaintEvent *)
{
    // While the left button is held on it, the button shows the state a release
    // would give it.
    const bool basse = m_enfonce != (m_appui && m_appuiDedans);
    const QPixmap &source = basse && !m_troisiemeImage.isNull() ? m_troisiemeImage : m_image;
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
    if (!m_texte.isEmpty()) {
        peintre.setFont(m_police);
        peintre.setPen(isEnabled() ? couleurAffichee()
                                   : palette().color(QPalette::Disabled, QPalette::WindowText));
        // No Qt::TextShowMnemonic: "&" is drawn as it stands. The caption keeps to
        // the contents margins, the picture fills the whole button.
        const QRect zoneTexte = basse ? contentsRect().translated(1, 1) : contentsRect();
        peintre.drawText(zoneTexte, int(m_alignement) | Qt::TextWordWrap, m_texte);
    }
}

void BoutonImage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_appui = true;
    m_appuiDedans = true;
    update();
}

void BoutonImage::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click is no click of its own: the first one acted.
    if (event->button() == Qt::LeftButton) {
        // m_appui stays false, so the release that follows is passed on and toggles nothing.
        event->accept();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void BoutonImage::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_appui) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const bool dedans = rect().contains(event->position().toPoint());
    if (dedans != m_appuiDedans) {
        m_appuiDedans = dedans;
        update();
    }
}

void BoutonImage::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_appui) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // Cleared before the toggle: with the hold still set, a button that has just become pressed
    // would give true != true and be painted up while its action runs.
    m_appui = false;
    const bool dedans = rect().contains(event->position().toPoint());
    update();
    if (dedans) {
        setEnfonce(!m_enfonce);
    }
}

void BoutonImage::enterEvent(QEnterEvent *event)
{
    m_survole = true;
    if (!m_imageSurvol.isNull()) {
        setImage(m_imageSurvol);
    }
    update();
    emit entree();
    QWidget::enterEvent(event);
}

void BoutonImage::leaveEvent(QEvent *event)
{
    m_survole = false;
    if (!m_imageSurvol.isNull()) {
        // Goes back to imageNormale(), so a picture shown through setImage() alone does not
        // survive a hover.
        setImage(m_imageNormale);
    }
    update();
    emit sortie();
    QWidget::leaveEvent(event);
}

void BoutonImage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        // Disabling cancels a press in progress: a release arriving after the button is enabled
        // again finds m_appui false and toggles nothing.
        m_appui = false;
    }
    QWidget::changeEvent(event);
}

} // namespace commun
