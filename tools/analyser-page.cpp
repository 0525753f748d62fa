// analyser-page PAGE_FILE PAGE_ADDRESS PARTNER_ADDRESS
// Runs the web import's page parsers on a saved page, without a window and without
// downloading the picture, and prints the review fields as one JSON object (UTF-8), with
// "raccourcie": true when the page was too long to be taken whole. A file larger than a
// download may be is refused.

#include "creation/import/AnalyserPage.h"
#include "creation/import/Telechargement.h"

#include <QCoreApplication>
#include <cstdio>

using namespace importation;

namespace {

// Walks the text one UTF-16 unit at a time. The halves of a surrogate pair both lie above 0x1F, so
// they pass through unchanged and side by side, and the UTF-8 conversion in Ecrire still sees
// whole characters.
QString Json(const QString &texte)
{
    QString sortie = QStringLiteral("\"");
    for (const QChar c : texte) {
        switch (c.unicode()) {
        case u'"':
            sortie += QStringLiteral("\\\"");
            break;
        case u'\\':
            sortie += QStringLiteral("\\\\");
            break;
        case u'\n':
            sortie += QStringLiteral("\\n");
            break;
        case u'\r':
            sortie += QStringLiteral("\\r");
            break;
        case u'\t':
            sortie += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                sortie += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                sortie += c;
        }
    }
    return sortie + u'"';
}

// A null emphases pointer leaves the key out, while a pointer to an empty list prints "emphases":
// []. Sortie passes the pointer for the two Saisie fields alone.
QString Champ(const ChampRevue &champ, const QList<Passage> *emphases = nullptr)
{
    QString objet = QStringLiteral("{\"texte\": ") + Json(champ.texte);
    if (champ.infobulle)
        objet += QStringLiteral(", \"infobulle\": ") + Json(*champ.infobulle);
    if (emphases) {
        QStringList passages;
        // Each passage's start and length index the raw text, so the cut has to come before the
        // escaping; in the escaped text a quote or line break takes two characters and would shift
        // later positions.
        for (const Passage &p : *emphases)
            passages << Json(champ.texte.mid(p.debut, p.longueur));
        objet += QStringLiteral(", \"emphases\": [") + passages.join(QStringLiteral(", ")) + u']';
    }
    return objet + u'}';
}

QString Sortie(const ChampsRevue &champs)
{
    const QString modele = champs.modele == Modele::A   ? QStringLiteral("A")
                           : champs.modele == Modele::B ? QStringLiteral("B")
                                                        : QString();
    QStringList membres{QStringLiteral("\"modele\": ") + Json(modele)};
    // With neither model A nor B, modele is the empty string and the object ends after that one
    // member, so a reader has to test modele before looking for the other fields.
    if (champs.modele != Modele::Aucun) {
        const auto membre = [&](const QString &nom, const QString &valeur) {
            membres << Json(nom) + QStringLiteral(": ") + valeur;
        };
        membre(QStringLiteral("TitreRecette"), Champ(champs.titreRecette));
        membre(QStringLiteral("calorie"), Champ(champs.calorie));
        membre(QStringLiteral("NomPhoto"), Champ(champs.nomPhoto));
        membre(QStringLiteral("DReal"), Champ(champs.dReal));
        for (int i = 0; i < 6; ++i)
            membre(QStringLiteral("Liste(%1)").arg(i), Champ(champs.liste[i]));
        for (int i = 0; i < 2; ++i)
            membre(QStringLiteral("Saisie(%1)").arg(i),
                   Champ(champs.saisie[i], &champs.emphases[i]));
        membre(QStringLiteral("Ingredients"), Champ(champs.ingredients));
        QStringList lignes;
        for (const base::LigneIngredient &l : champs.lignes)
            lignes << u'[' + Json(l.quantite) + QStringLiteral(", ") + Json(l.mesure) +
                          QStringLiteral(", ") + Json(l.ingredient) + u']';
        // An empty list is written as [] on one line; joining nothing between the multi-line
        // brackets would leave a blank line in the output.
        membre(QStringLiteral("lignes"), lignes.isEmpty()
                                             ? QStringLiteral("[]")
                                             : QStringLiteral("[\n    ") +
                                                   lignes.join(QStringLiteral(",\n    ")) +
                                                   QStringLiteral("\n  ]"));
        if (champs.raccourcie)
            membre(QStringLiteral("raccourcie"), QStringLiteral("true"));
    }
    return QStringLiteral("{\n  ") + membres.join(QStringLiteral(",\n  ")) +
           QStringLiteral("\n}\n");
}

void Ecrire(std::FILE *flux, const QString &texte)
{
    // The bytes are encoded here and written with their own count, so the output is UTF-8 whatever
    // the console's locale.
    const QByteArray octets = texte.toUtf8();
    std::fwrite(octets.constData(), 1, octets.size(), flux);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    // The program's own name counts as an argument, hence four for the three that the user gives.
    if (arguments.size() != 4) {
        Ecrire(stderr, QStringLiteral("Utilisation : analyser-page FICHIER_PAGE ADRESSE_PAGE "
                                      "ADRESSE_SITE_PARTENAIRE\n"));
        return 1;
    }
    QString erreur;
    // An empty optional means the page could not be taken; erreur then holds the text shown on
    // stderr, and stdout stays empty with status 1.
    const std::optional<QByteArray> octets = LireFichierPage(arguments.at(1), &erreur);
    if (!octets) {
        Ecrire(stderr, erreur + u'\n');
        return 1;
    }
    Ecrire(stdout, Sortie(AnalyserPage(DecoderPage(*octets), arguments.at(2), arguments.at(3))));
    return 0;
}
