/*
 * Turns a recipe's stored row and its ingredient lines into captions ready for display.
 * LireRecette and LireIngredients each open a connection and lend it to the helpers, which replace
 * lookup keys by labels. They treat failure differently: LireRecette hands it to its caller in the
 * Resultat, while LireIngredients keeps the rows it could read. LegendeLien works on the caller's
 * connection and catches nothing. CheminPhoto needs no database and looks only at the disk.
 */
#include "LectureRecette.h"

#include "base/Connexion.h"
#include "base/DossierProgramme.h"
#include "base/ErreurBase.h"
#include "base/JeuEnregistrements.h"
#include "base/Libelles.h"
#include "base/Texte.h"

#include <QFileInfo>

using namespace base;

namespace principal {

namespace {

// The stored label of a lookup entry: nothing when no row has the key.
std::optional<QVariant> libelle(Connexion &c, const QString &table, const QVariant &cle)
{
    // TrouverTable's answer is used without a test, so `table` must be a name the schema knows.
    const Table &t = *TrouverTable(table);
    JeuEnregistrements jeu =
        c.ouvrirResultat({t.nom, t.cle + QStringLiteral(" = ?"), {cle}, t.nom});
    if (jeu.fin())
        return std::nullopt;
    // A row whose label is null still gives a filled optional, so callers can tell it from a
    // missing row, which gives none.
    return jeu.champ(1);
}

// A value field's caption: Pointilles for a link without value, dangling, or whose
// label is blank; else the label as stored, blanks included.
QString legendeLien(Connexion &c, const QString &table, const QVariant &cle)
{
    if (cle.isNull())
        return Pointilles();
    const std::optional<QVariant> l = libelle(c, table, cle);
    if (!l || Rogner(l->toString()).isEmpty())
        return Pointilles();
    return l->toString();
}

// A missing row gives Pointilles without a tool tip, a blank label gives them as tool tip too. A
// final colon marks a heading to underline: "<B>Sauce :</B>" loses its tags, shows "Sauce :" and
// sets souligne. The tags are matched in capitals only.
PartieLigne partieIngredient(Connexion &c, qint64 cle)
{
    PartieLigne partie;
    const std::optional<QVariant> l = libelle(c, QStringLiteral("Ingredient"), cle);
    if (!l) {
        partie.legende = Pointilles();
        return partie;
    }
    QString texte = Rogner(l->toString()).isEmpty() ? Pointilles() : l->toString();
    texte.remove(QStringLiteral("<B>")).remove(QStringLiteral("</B>"));
    partie.infobulle = texte;
    partie.legende = Rogner(texte);
    partie.souligne = partie.legende.endsWith(QLatin1Char(':'));
    return partie;
}

// Unlike an ingredient, the label keeps its tags and outer blanks, and is never underlined. A
// blank label shows Pointilles, but the tool tip keeps the stored text.
PartieLigne partieSimple(Connexion &c, const QString &table, qint64 cle)
{
    PartieLigne partie;
    const std::optional<QVariant> l = libelle(c, table, cle);
    if (!l) {
        partie.legende = Pointilles();
        return partie;
    }
    const QString texte = l->toString();
    partie.infobulle = texte;
    partie.legende = Rogner(texte).isEmpty() ? Pointilles() : texte;
    return partie;
}

// Each part is looked up on its own: a failing one leaves its part as the row started.
template <typename F> void sansEchec(F &&f)
{
    // Only ErreurBase is absorbed; another kind of exception still goes up and ends the whole
    // reading.
    try {
        f();
    } catch (const ErreurBase &) {
    }
}

} // namespace

QString LegendeLien(Connexion &c, const QString &table, const QVariant &cle)
{
    return legendeLien(c, table, cle);
}

QList<LigneAffichee> LireIngredients(qint64 numero)
{
    QList<LigneAffichee> lignes;
    try {
        Connexion c = Connexion::ouvrir();
        JeuEnregistrements jeu = c.ouvrirResultat({QStringLiteral("Ingre"),
                                                   QStringLiteral("Numero = ?"),
                                                   {numero},
                                                   QStringLiteral("Numero"),
                                                   Sens::Decroissant});
        for (; !jeu.fin(); jeu.suivant()) {
            LigneAffichee ligne;
            // A null key becomes 0 through toLongLong, which is also how a line without that part
            // is stored.
            const LigneIngre stockee{numero, jeu.champ("NQuantite").toLongLong(),
                                     jeu.champ("NMesure").toLongLong(),
                                     jeu.champ("NIngre").toLongLong()};
            // Set before the lookups and outside sansEchec, so that a row whose labels could not
            // be read still knows which line an edit must change.
            ligne.stockee = LigneStockee{stockee, jeu.ordre()};
            sansEchec([&] { ligne.ingredient = partieIngredient(c, stockee.nIngre); });
            sansEchec([&] {
                ligne.quantite = partieSimple(c, QStringLiteral("Quantite"), stockee.nQuantite);
            });
            sansEchec(
                [&] { ligne.mesure = partieSimple(c, QStringLiteral("Mesure"), stockee.nMesure); });
            lignes.append(ligne);
        }
    } catch (const ErreurBase &) {
        // The rows read before the failure are shown.
    }
    // Done after the catch, so a reading cut short gets its spare row too. The braces leave
    // stockee unset, which is what tells the spare row from a real one: three lines read give four
    // rows, the last without stockee.
    if (!lignes.isEmpty()) {
        const PartieLigne vide{Pointilles(), QString(), false};
        lignes.append({vide, vide, vide});
    }
    return lignes;
}

Resultat<std::optional<ValeursRecette>> LireRecette(qint64 numero)
{
    // Two outcomes must be told apart by the caller: a failed Resultat for a database error, and a
    // successful one holding nothing when the recipe does not exist.
    return CapturerErreur([&]() -> std::optional<ValeursRecette> {
        Connexion c = Connexion::ouvrir();
        JeuEnregistrements jeu = c.ouvrirResultat({QStringLiteral("Cocktails"),
                                                   QStringLiteral("Numero = ?"),
                                                   {numero},
                                                   QStringLiteral("Recette")});
        if (jeu.fin())
            return std::nullopt;
        ValeursRecette v;
        // Fields are taken by their position in Cocktails, so a change in the column order breaks
        // this mapping. It does not follow the Data(i) order: position 2 fills Data(6) and
        // position 11 fills Data(5). Positions 4, 6 and 7 are also the ones Frmmain gives when it
        // saves the photo name and the two texts.
        v.data[ChampData::DureeCuisson] = legendeLien(c, QStringLiteral("Categorie"), jeu.champ(2));
        v.data[ChampData::DureeRealisation] =
            legendeLien(c, QStringLiteral("DureeReal"), jeu.champ(11));
        v.data[ChampData::NombrePersonnes] = legendeLien(c, QStringLiteral("Verre"), jeu.champ(3));
        v.data[ChampData::TypePlat] = legendeLien(c, QStringLiteral("Realisation"), jeu.champ(5));
        v.photo = jeu.champ(4).toString();
        v.preparation = jeu.champ(6);
        v.deco = jeu.champ(7);
        v.data[ChampData::Cout] = LibelleCout(jeu.champ(8));
        v.data[ChampData::Difficulte] = LibelleDifficulte(jeu.champ(9));
        v.data[ChampData::ConseilVin] = legendeLien(c, QStringLiteral("VIN"), jeu.champ(10));
        return v;
    });
}

QString CheminPhoto(const QString &nom)
{
    const QString nettoye = Rogner(nom).remove(QStringLiteral("<BR>"));
    if (nettoye.isEmpty())
        return {};
    // A single separator is enough to leave the name as it is: "plat.jpg" is looked for in
    // photos/, but "sous/plat.jpg" is not, and being relative it depends on the current directory.
    const bool complet = nettoye.contains(QLatin1Char('/')) || nettoye.contains(QLatin1Char('\\'));
    const QString chemin =
        complet ? nettoye : DossierProgramme() + QStringLiteral("/photos/") + nettoye;
    // isFile also refuses a folder of that name, so a path returned here named a file at the time
    // of the test.
    return QFileInfo(chemin).isFile() ? chemin : QString();
}

} // namespace principal
