#include "BoutonOption.h"

#include "TexteAffiche.h"

namespace commun {

BoutonOption::BoutonOption(QWidget *parent) : QRadioButton(parent)
{}

void BoutonOption::setTexteLitteral(const QString &texte)
{
    m_texte = texte;
    setText(texteBoutonLitteral(texte));
}

void BoutonOption::setCouleurTexte(const QColor &couleur)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, couleur);
    setPalette(p);
}

void BoutonOption::setCouleurFond(const QColor &couleur)
{
    QPalette p = palette();
    // A button fills its background with the Button role, not the Window one.
    if (couleur.isValid()) {
        p.setColor(QPalette::Window, couleur);
        p.setColor(QPalette::Button, couleur);
    }
    setPalette(p);
    setAutoFillBackground(couleur.isValid());
}

} // namespace commun
