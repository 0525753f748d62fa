// The database layer against the bare engine, on one generated book of 10,000 recipes.
// Each pair runs the same statement on the same file in the same run: "mijotine" through
// the layer and the shared routines (open-use-close included), "brute" straight on the
// engine's C API with the raw key, stepping every row and turning the same fields into
// QString. The bare side is the yardstick, which is why this file calls the engine
// directly, as nothing outside src/base does.

#include "GenerateurLivre.h"
#include "MoteurBrut.h"
#include "base/CleDerivee.h"
#include "base/Collation.h"
#include "base/Connexion.h"
#include "base/ParametresBase.h"
#include "base/RoutinesBase.h"
#include "base/Schema.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <sqlite3.h>

namespace {

struct Livre
{
    QTemporaryDir dossier;
    base::ParametresBase parametres;
    QByteArray cleBrute; // x'<hex>': opens without key derivation
};

Livre *livre = nullptr;

using banc::LireBrut;
using banc::Poignee;

Poignee ouvrirBrut(bool collation)
{
    return banc::OuvrirBrut(livre->parametres.chemin, livre->cleBrute, collation);
}

QStringList lireBrut(sqlite3 *db, const char *sql)
{
    QList<qint64> numeros;
    QStringList textes = LireBrut(db, sql, &numeros);
    benchmark::DoNotOptimize(numeros);
    return textes;
}

void Ouverture_mijotine(benchmark::State &etat)
{
    for (auto _ : etat) {
        base::Connexion c = base::Connexion::ouvrir(livre->parametres);
        benchmark::DoNotOptimize(c.poignee());
    }
}

void Ouverture_brute(benchmark::State &etat)
{
    for (auto _ : etat) {
        Poignee db = ouvrirBrut(false);
        sqlite3_exec(db.get(), "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
}

void ChargerCombo_mijotine(benchmark::State &etat)
{
    for (auto _ : etat) {
        auto liste = base::ChargerCombo(QStringLiteral("Ingredient"), QStringLiteral("Ingredient"));
        if (!liste)
            etat.SkipWithError(qPrintable(liste.erreur().message));
        benchmark::DoNotOptimize(liste);
    }
}

// The yardstick reads the same rows in the order of a plain binary index of the bench's
// own (banc::AjouterIndexBinaires): no collation, no sort.
void ChargerCombo_brute(benchmark::State &etat)
{
    for (auto _ : etat) {
        Poignee db = ouvrirBrut(false);
        auto textes = lireBrut(db.get(), "SELECT * FROM Ingredient ORDER BY Ingredient COLLATE "
                                         "BINARY ASC, NIngredient ASC");
        benchmark::DoNotOptimize(textes);
    }
}

// The titles in French order, as a search over a list's labels reads them.
const QString SqlRecherche = base::SqlLibellesTries(base::TableCocktails());
const char SqlRechercheBrute[] =
    "SELECT Numero, Recette FROM Cocktails ORDER BY Recette COLLATE BINARY ASC, Numero ASC";

void RemplirListeRecherche_mijotine(benchmark::State &etat)
{
    for (auto _ : etat) {
        auto trouvees = base::RemplirListeRecherche(SqlRecherche, {}, 0, 0, QStringLiteral("ou"));
        if (!trouvees)
            etat.SkipWithError(qPrintable(trouvees.erreur().message));
        benchmark::DoNotOptimize(trouvees);
    }
}

void RemplirListeRecherche_brute(benchmark::State &etat)
{
    for (auto _ : etat) {
        Poignee db = ouvrirBrut(false);
        auto textes = lireBrut(db.get(), SqlRechercheBrute);
        benchmark::DoNotOptimize(textes);
    }
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    Livre l;
    livre = &l;
    l.parametres = {l.dossier.filePath(QStringLiteral("db.mdb")), QStringLiteral("TurnipHollow")};
    QElapsedTimer chrono;
    chrono.start();
    banc::GenererLivre(l.parametres);
    std::fprintf(stderr, "Livre de 10 000 recettes écrit en %lld ms (%lld octets)\n",
                 chrono.elapsed(), qint64(QFileInfo(l.parametres.chemin).size()));
    base::ParametresBase::definirCourants(l.parametres);

    // The first opening of a run derives the key; every later one reuses it.
    chrono.restart();
    base::Connexion::ouvrir(l.parametres);
    std::fprintf(stderr, "Première ouverture (dérivation de la clé) : %.1f ms\n",
                 chrono.nsecsElapsed() / 1e6);
    l.cleBrute = banc::CleBruteDe(l.parametres.chemin, l.parametres.motDePasse);
    banc::AjouterIndexBinaires(l.parametres.chemin, l.cleBrute);

    for (auto [nom, fonction] :
         {std::pair{"Ouverture/mijotine", &Ouverture_mijotine},
          std::pair{"Ouverture/brute", &Ouverture_brute},
          std::pair{"ChargerCombo/mijotine", &ChargerCombo_mijotine},
          std::pair{"ChargerCombo/brute", &ChargerCombo_brute},
          std::pair{"RemplirListeRecherche/mijotine", &RemplirListeRecherche_mijotine},
          std::pair{"RemplirListeRecherche/brute", &RemplirListeRecherche_brute}})
        benchmark::RegisterBenchmark(nom, fonction)->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    livre = nullptr;
    return 0;
}
