/*
 * Validates a recipe handed over by a window and stores it in the database. CreerRecette cleans
 * the title and refuses a missing title or cooking time before any database work, then calls
 * ecrire, which does the lookups and inserts in one transaction and returns what was stored. The
 * picture goes to disk only after that commit, so a rolled-back recipe leaves no picture file
 * behind. Errors leave ecrire as exceptions, and CreerRecette turns them into a result with a
 * message.
 */
#include "EcritureRecette.h"

#include "NomFichierPhoto.h"
#include "RechercheOuCreation.h"
#include "base/Connexion.h"
#include "base/ErreurBase.h"
#include "base/JeuEnregistrements.h"
#include "base/Libelles.h"
#include "base/Texte.h"

#include <QDir>
#include <QImageWriter>
#include <QSaveFile>

namespace creation {

namespace {

// The fields are tested untrimmed: a row holding a single blank counts as filled and is stored.
bool estVide(const base::LigneIngredient &ligne)
{
    return ligne.quantite.isEmpty() && ligne.mesure.isEmpty() && ligne.ingredient.isEmpty();
}

// Written whole or not at all: a half-written file never replaces the picture that
// another recipe of the same title shows.
void enregistrerPhoto(const QImage &image, const QString &chemin)
{
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return;
    // Photographs as JPEG; a picture with transparency keeps it as PNG. The display
    // reads a picture by its content, whatever its name says.
    QImageWriter ecrivain(&fichier, image.hasAlphaChannel() ? "png" : "jpg");
    // For JPEG this sets the loss; for PNG, Qt only derives the compression level from it and the
    // pixels stay exact.
    ecrivain.setQuality(92);
    if (ecrivain.write(image))
        fichier.commit();
    else
        fichier.cancelWriting();
}

// Carries the outcome of a committed write back to CreerRecette. An exception in ecrire means none
// is returned, so a failed press never reports a number or new labels.
struct Ecriture
{
    qint64 numero = 0;
    QString photo;
    QStringList quantites;
    QStringList mesures;
    QStringList ingredients;
};

Ecriture ecrire(const RecetteSaisie &saisie, Variante variante, const QString &titre,
                const QString &dureeRealisation)
{
    base::Connexion connexion = base::Connexion::ouvrir();
    base::Transaction transaction(connexion);
    Ecriture e;

    // On an empty table max() still yields one row, holding NULL, hence the null test next to the
    // row count.
    const base::JeuEnregistrements plusGrand =
        connexion.selectionner(QStringLiteral("SELECT max(Numero) FROM Cocktails"));
    const QVariant maximum = plusGrand.nombre() > 0 ? plusGrand.champ(0) : QVariant();
    // Numbers 3, 7 and 12 give 13; an empty table gives 1. Gaps are not filled, but the number of
    // a deleted last recipe comes back, which is why old Ingre lines are deleted further down.
    e.numero = maximum.isNull() ? 1 : maximum.toLongLong() + 1;

    const QVariant aucune;
    // The table names do not tell what they receive: the cooking time goes to Categorie, the
    // number of persons to Verre, the dish type to Realisation, and the wine advice to VIN, whose
    // key lands in the Teneur column.
    const QVariant nCategorie =
        RechercherOuCreer(connexion, QStringLiteral("Categorie"), saisie.dureeCuisson, aucune).cle;
    const QVariant nDureeReal =
        RechercherOuCreer(connexion, QStringLiteral("DureeReal"), dureeRealisation, aucune).cle;
    const QVariant nVerre =
        RechercherOuCreer(connexion, QStringLiteral("Verre"), saisie.nombrePersonnes, aucune).cle;
    const QVariant nReal =
        RechercherOuCreer(connexion, QStringLiteral("Realisation"), saisie.typePlat, aucune).cle;
    // Built from the title as typed, not as stored: for "Le poulet" the name derives from "Le
    // poulet" although the row says "poulet (Le)".
    e.photo = NomFichierPhoto(QString(titre).remove(QStringLiteral("<BR>")));
    const int cout = CodeDuMot(saisie.cout, base::LibellesCout());
    const int difficulte = CodeDuMot(saisie.difficulte, base::LibellesDifficulte());
    const QString vin = variante == Variante::Web
                            ? QString(saisie.conseilVin).remove(QLatin1Char('\''))
                            : saisie.conseilVin;
    const QVariant teneur = RechercherOuCreer(connexion, QStringLiteral("VIN"), vin, aucune).cle;

    connexion.ajouter(QStringLiteral("Cocktails"),
                      {{QStringLiteral("Numero"), e.numero},
                       {QStringLiteral("Recette"), TitreStocke(titre)},
                       {QStringLiteral("NCategorie"), nCategorie},
                       {QStringLiteral("NDureeReal"), nDureeReal},
                       {QStringLiteral("Nverre"), nVerre},
                       {QStringLiteral("Nreal"), nReal},
                       {QStringLiteral("Photo"), e.photo},
                       {QStringLiteral("preparation"), saisie.preparation},
                       {QStringLiteral("Deco"), saisie.complements},
                       {QStringLiteral("Cout"), cout},
                       {QStringLiteral("difficulte"), difficulte},
                       {QStringLiteral("Teneur"), teneur}});

    // Lines an earlier recipe of this number left behind.
    connexion.executer(QStringLiteral("DELETE FROM Ingre WHERE Numero = ?"), {e.numero});

    // From the last row to the first, so the lines read back in form order.
    const QVariant zero(qint64(0));
    // The index is signed, so with no rows it starts at -1 and the loop is skipped.
    for (qsizetype i = saisie.lignes.size() - 1; i >= 0; --i) {
        const base::LigneIngredient &ligne = saisie.lignes.at(i);
        if (estVide(ligne))
            continue;
        const CleTrouvee q =
            RechercherOuCreer(connexion, QStringLiteral("Quantite"), ligne.quantite, zero);
        const CleTrouvee m =
            RechercherOuCreer(connexion, QStringLiteral("Mesure"), ligne.mesure, zero);
        const CleTrouvee g =
            RechercherOuCreer(connexion, QStringLiteral("Ingredient"), ligne.ingredient, zero);
        if (q.ajoutee)
            e.quantites.append(ligne.quantite);
        if (m.ajoutee)
            e.mesures.append(ligne.mesure);
        if (g.ajoutee)
            e.ingredients.append(ligne.ingredient);
        connexion.ajouter(QStringLiteral("Ingre"), {{QStringLiteral("Numero"), e.numero},
                                                    {QStringLiteral("NQuantite"), q.cle},
                                                    {QStringLiteral("NMesure"), m.cle},
                                                    {QStringLiteral("NIngre"), g.cle}});
    }
    // Must stay after the last insert: an exception thrown earlier skips it, and the rollback of
    // the whole recipe depends on that.
    transaction.valider();
    return e;
}

} // namespace

// In the web variant, Tarte 1/2 "maison" becomes Tarte 1 2 maison; the manual variant keeps the
// slash. Blanks are not trimmed here.
QString NettoyerTitre(const QString &titre, Variante variante)
{
    QString t = titre;
    if (variante == Variante::Web) {
        t.replace(QLatin1Char('/'), QLatin1Char(' '));
        t.replace(QLatin1Char('\\'), QLatin1Char(' '));
    }
    t.remove(QLatin1Char('"'));
    return t;
}

int CodeDuMot(const QString &mot, const QStringList &mots)
{
    const QString cherche = base::Rogner(mot).toUpper();
    if (cherche.isEmpty())
        return 0;
    // Codes stop at 5: a word found further down the list gives 0, the same result as the first
    // word.
    for (int i = 0; i < mots.size() && i <= 5; ++i) {
        if (mots.at(i).toUpper() == cherche)
            return i;
    }
    return 0;
}

QString TitreStocke(const QString &titre)
{
    // For "Le poulet", mid(2) gives " poulet" and trimming leaves "poulet". The blank in the test
    // keeps "Les crêpes" unchanged.
    if (titre.left(3).toUpper() == QLatin1String("LE "))
        return base::Rogner(titre.mid(2)) + QStringLiteral(" (Le)");
    return titre;
}

ResultatCreation CreerRecette(const RecetteSaisie &saisie, Variante variante,
                              const QString &dossierPhotos)
{
    ResultatCreation r;
    r.titre = saisie.titre;
    r.dureeRealisation = saisie.dureeRealisation;
    // Cleaned before the check, so a title made only of double quotes is refused as missing.
    const QString titre = NettoyerTitre(saisie.titre, variante);
    if (base::Rogner(titre).isEmpty()) {
        r.message = MessageTitreManquant;
        r.champ = ChampRefuse::Titre;
        return r;
    }
    if (base::Rogner(saisie.dureeCuisson).isEmpty()) {
        r.message = MessageDureeManquante;
        r.champ = ChampRefuse::DureeCuisson;
        return r;
    }

    QString dureeRealisation = saisie.dureeRealisation;
    if (variante == Variante::Manuelle) {
        dureeRealisation.replace(QStringLiteral("<B>"), QStringLiteral(" "));
        dureeRealisation.replace(QStringLiteral("</B>"), QStringLiteral(" "));
    }
    try {
        const Ecriture e = ecrire(saisie, variante, titre, dureeRealisation);
        r.issue = Issue::Creee;
        r.numero = e.numero;
        r.photo = e.photo;
        r.titre = QString(titre).remove(QStringLiteral("<BR>"));
        r.dureeRealisation = dureeRealisation;
        r.nouvellesQuantites = e.quantites;
        r.nouvellesMesures = e.mesures;
        r.nouveauxIngredients = e.ingredients;
    } catch (const base::ErreurBase &erreur) {
        r.issue = Issue::Echouee;
        r.message = QStringLiteral("La recette n'a pas été créée.\r\r") + erreur.erreur().message;
        return r;
    } catch (const std::exception &) {
        r.issue = Issue::Echouee;
        r.message = QStringLiteral("La recette n'a pas été créée : la mémoire manque.");
        return r;
    }
    // The row already names the picture, so a recipe without an image still has a Photo value, and
    // a failed save leaves the result at Creee.
    if (!saisie.image.isNull())
        enregistrerPhoto(saisie.image, QDir(dossierPhotos).filePath(r.photo));
    return r;
}

} // namespace creation
