/*
 * Turns a label typed by the user into its number in a lookup table, adding the label when no
 * entry matches. RechercherNumero checks the names, opens its own connection and transaction, and
 * hands failures back as values; TrouverOuCreerEntree does the search on the caller's connection
 * and throws instead.
 */
#include "RechercheEntree.h"

#include "Collation.h"
#include "Connexion.h"
#include "ErreurBase.h"
#include "JeuEnregistrements.h"
#include "Schema.h"
#include "Texte.h"

namespace base {

namespace {

const Table &tableListeExigee(const QString &nom)
{
    // Letter case is ignored in the name asked for, but the SQL then uses the schema's own
    // spelling.
    for (const Table &t : TablesListes()) {
        if (t.nom.compare(nom, Qt::CaseInsensitive) == 0)
            return t;
    }
    throw ErreurBase(QStringLiteral("Table de valeurs inconnue : ") + nom + QLatin1Char('.'));
}

} // namespace

QString TexteRecherche(const QString &saisi)
{
    const QString texte = Rogner(saisi);
    // The dotted placeholder becomes one blank, not an empty text: RechercherNumero gives no
    // number for an empty text, whereas a blank goes on to find or create the blank entry.
    return texte == Pointilles() ? QStringLiteral(" ") : texte;
}

qint64 TrouverOuCreerEntree(Connexion &connexion, const QString &table, const QString &libelle)
{
    const Table &t = tableListeExigee(table);
    const QString cherche = Rogner(libelle);
    const QByteArray chercheUtf8 = cherche.toUtf8();
    // Compared in memory, trimmed on both sides: a label stored with blanks around
    // it ("  tomate ") is the entry the editors list as "tomate".
    JeuEnregistrements jeu = connexion.ouvrirResultat({t.nom, {}, {}, t.cle});
    // The highest key is gathered during the search, so a full pass without a match also gives the
    // next free number: keys 1, 2 and 7 lead to 8, and an empty table to 1. Gaps are not filled.
    std::optional<qint64> plusGrande;
    for (; !jeu.fin(); jeu.suivant()) {
        const qint64 cle = jeu.champ(0).toLongLong();
        plusGrande = std::max(plusGrande.value_or(cle), cle);
        const QByteArray stocke = Rogner(jeu.champ(1).toString()).toUtf8();
        if (ComparerFrancais(stocke.constData(), int(stocke.size()), chercheUtf8.constData(),
                             int(chercheUtf8.size())) == 0)
            return cle;
    }
    const qint64 cle = plusGrande ? *plusGrande + 1 : 1;
    // A blank label is stored as one space; trimmed on the next search, it matches again and no
    // second blank entry is made.
    connexion.ajouter(t.nom, {{t.champs.at(0), cle},
                              {t.champs.at(1), cherche.isEmpty() ? QStringLiteral(" ") : cherche}});
    return cle;
}

Resultat<std::optional<qint64>> RechercherNumero(const QString &data, const QString &table,
                                                 const QString &champNumero)
{
    return CapturerErreur([&]() -> std::optional<qint64> {
        const Table &t = tableListeExigee(table);
        if (t.cle.compare(champNumero, Qt::CaseInsensitive) != 0)
            throw ErreurBase(QStringLiteral("Champ inconnu : ") + champNumero + QLatin1Char('.'));
        const QString texte = TexteRecherche(data);
        if (texte.isEmpty())
            return std::nullopt;
        Connexion connexion = Connexion::ouvrir();
        Transaction transaction(connexion);
        const qint64 numero = TrouverOuCreerEntree(connexion, t.nom, texte);
        // Validated before the number is returned, so the caller does not receive the number of an
        // entry whose commit failed.
        transaction.valider();
        return numero;
    });
}

} // namespace base
