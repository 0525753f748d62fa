#include "Ingredients.h"

#include "TexteImport.h"

namespace importation {

base::LigneIngredient DecouperIngredient(QStringView ligne, const QStringList &mesures)
{
    base::LigneIngredient resultat;
    for (const QString &mesure : mesures) {
        const qsizetype p = ligne.indexOf(mesure);
        if (p < 0)
            continue;
        const qsizetype finTete = p + mesure.size();
        resultat.ingredient = ligne.sliced(finTete).toString();
        const QStringView tete = ligne.first(finTete);
        const qsizetype blanc = tete.indexOf(u' ');
        if (blanc < 0) {
            resultat.mesure = tete.toString();
        } else if (EstNombre(tete.first(blanc + 1))) {
            resultat.quantite = tete.first(blanc + 1).toString();
            resultat.mesure = tete.sliced(blanc + 1).toString();
        } else {
            resultat.quantite = tete.toString();
        }
        return resultat;
    }
    const qsizetype blanc = ligne.indexOf(u' ');
    if (blanc > 0 && EstNombre(ligne.first(blanc + 1))) {
        resultat.quantite = ligne.first(blanc + 1).toString();
        resultat.ingredient = ligne.sliced(blanc + 1).toString();
    } else {
        resultat.ingredient = ligne.toString();
    }
    return resultat;
}

QList<base::LigneIngredient> ConstruireLignesIngredients(QStringView bloc,
                                                         const QStringList &mesures)
{
    QList<base::LigneIngredient> lignes;
    qsizetype tiret = bloc.indexOf(u'-');
    while (tiret >= 0) {
        const qsizetype suivant = bloc.indexOf(u'-', tiret + 1);
        const QStringView texte =
            suivant < 0 ? bloc.sliced(tiret + 1) : bloc.sliced(tiret + 1, suivant - tiret - 1);
        QString rangee = RognerVue(texte);
        rangee.remove(QStringLiteral("\r\n"));
        lignes.append(DecouperIngredient(rangee, mesures));
        tiret = suivant;
    }
    return lignes;
}

} // namespace importation
