/*
 * Keeps the caption as given in m_texte, while the box itself receives texteBoutonLitteral()'s
 * version.
 */
#include "CaseACocher.h"

#include "TexteAffiche.h"

namespace commun {

CaseACocher::CaseACocher(QWidget *parent) : QCheckBox(parent)
{}

void CaseACocher::setTexteLitteral(const QString &texte)
{
    m_texte = texte;
    setText(texteBoutonLitteral(texte));
}

} // namespace commun
