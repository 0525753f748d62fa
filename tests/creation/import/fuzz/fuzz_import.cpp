// libFuzzer target over the pure page parsers: any bytes as a served page, through the
// decoding, both layouts, the driver, the emphasis and the splitter. A crash, a sanitizer
// report, a hang, a passage outside its text or a text or rows past the import's bounds
// is a failure. The corpus holds the fixture pages and small pages of the shapes that
// once made the import slow or huge (FormesDePage.h).

#include "creation/import/AnalyserPage.h"
#include "creation/import/AnalyseurModeles.h"
#include "creation/import/Emphase.h"
#include "creation/import/Ingredients.h"
#include "creation/import/TablesWeb.h"
#include "creation/import/TexteImport.h"

#include <cstdint>
#include <cstdlib>

using namespace importation;

namespace {

void VerifierPassages(const QString &texte, const QList<Passage> &passages)
{
    qsizetype fin = 0;
    for (const Passage &p : passages) {
        if (p.debut < fin || p.longueur <= 0 || p.debut + p.longueur > texte.size())
            std::abort();
        fin = p.debut + p.longueur;
    }
}

void VerifierBornes(const ChampsRevue &champs)
{
    const auto verifier = [](const ChampRevue &champ) {
        if (champ.texte.size() > TailleMaxChamp ||
            (champ.infobulle && champ.infobulle->size() > TailleMaxChamp))
            std::abort();
    };
    for (const ChampRevue *champ : {&champs.titreRecette, &champs.calorie, &champs.nomPhoto,
                                    &champs.dReal, &champs.ingredients})
        verifier(*champ);
    for (const ChampRevue &champ : champs.liste)
        verifier(champ);
    for (const ChampRevue &champ : champs.saisie)
        verifier(champ);
    if (champs.lignes.size() > LignesIngredientsMax)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    const QByteArray octets(reinterpret_cast<const char *>(donnees), qsizetype(taille));
    const QString texte = DecoderPage(octets);
    const QStringList lignes = LignesDuTexte(texte);
    const QString adresse = lignes.value(0);
    const QString partenaire = lignes.value(1, QStringLiteral("http://www.cuisine.example/"));

    VerifierBornes(AnalyserModeleA(lignes, adresse, partenaire));
    VerifierBornes(AnalyserModeleB(lignes, adresse, partenaire));
    const ChampsRevue champs = AnalyserPage(texte, adresse, partenaire);
    VerifierBornes(champs);
    for (int i = 0; i < 2; ++i)
        VerifierPassages(champs.saisie[i].texte, champs.emphases[i]);

    const TexteEmphase emphase = Emphaser(texte);
    VerifierPassages(emphase.texte, emphase.passages);
    HtmlEmphase(emphase, CouleurPreparation, CouleurPreparationEmphase);

    ConstruireLignesIngredients(texte, ListeIngre());
    for (qsizetype i = 0; i < std::min<qsizetype>(lignes.size(), 8); ++i) {
        const QString &ligne = lignes.at(i);
        // Markers cut from the line itself, so that they are sometimes found.
        QString zone;
        ExtraireEntre(ligne, QStringView(ligne).first(std::min<qsizetype>(ligne.size(), i)),
                      QStringView(ligne)
                          .sliced(ligne.size() / 2)
                          .first(std::min<qsizetype>(ligne.size() - ligne.size() / 2, 4)),
                      zone);
        DecouperIngredient(ligne, ListeIngre());
        LireNombre(ligne);
    }
    return 0;
}
