// The search window against its limit, on the generated book of 10,000 recipes: a
// contains search with a cost filter. "mijotine" is the window's search button (its
// routine, open-use-close included, and the filling of its hit list); "brute" the same
// query on the bare engine, the same test of the names, and the hits put into a bare
// list.

#include "GenerateurLivre.h"
#include "MoteurBrut.h"
#include "base/DossierProgramme.h"
#include "base/Libelles.h"
#include "commun/Application.h"
#include "commun/BoutonImage.h"
#include "commun/BoutonOption.h"
#include "commun/CaseACocher.h"
#include "principal/FrmFind.h"
#include "principal/Frmmain.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

using namespace principal;

namespace {

// Compared without regard to case, so both "Gâteau" and "Aubergine" contain it.
const QString Texte = QStringLiteral("au");
// Serves both as the row selected in the window's cost list and as the value bound in the bare
// query, so both sides filter on the same cost only while row 2 of that list stands for cost 2.
constexpr int Cout = 2;

// Shared by both benchmarks through ctx. The search window and the bare list are locals of main,
// not owned here.
struct Contexte
{
    QTemporaryDir dossier;
    base::ParametresBase parametres;
    QByteArray cleBrute;
    FrmFind *recherche = nullptr;
    QTreeWidget *listeNue = nullptr;
};

Contexte *ctx = nullptr;

void Recherche_mijotine(benchmark::State &etat)
{
    // The search is started through its button, so the path of a click is timed too.
    for (auto _ : etat)
        ctx->recherche->Creer->setEnfonce(true);
    // Both benchmarks report this count after their last turn; different values would mean that
    // they are not doing the same work.
    etat.counters["touches"] = ctx->recherche->Liste->topLevelItemCount();
}

void Recherche_brute(benchmark::State &etat)
{
    // Loaded once, outside the timed loop.
    const QIcon icone(QStringLiteral(":/icones/liste1.png"));
    for (auto _ : etat) {
        // Drops the previous turn's hits, so the count at the end is that of one search.
        ctx->listeNue->clear();
        auto db = banc::OuvrirBrut(ctx->parametres.chemin, ctx->cleBrute, false);
        QList<qint64> numeros;
        const QStringList noms =
            banc::LireBrut(db.get(),
                           "SELECT Numero, Recette FROM Cocktails WHERE Numero > 0 AND Cout = ? "
                           "ORDER BY Numero DESC",
                           &numeros, {Cout});
        QList<QTreeWidgetItem *> items;
        for (int i = 0; i < noms.size(); ++i) {
            const QString &nom = noms[i];
            // SQL filters the cost and this test filters the name: "Gâteau" stays, "Tarte" goes,
            // and "<b>Au four</b>" goes for its closing tag although it contains the text.
            if (nom.contains(QLatin1String("</")) || !nom.contains(Texte, Qt::CaseInsensitive))
                continue;
            auto *item = new QTreeWidgetItem(QStringList{nom});
            item->setData(0, Qt::UserRole, QStringLiteral("N  %1").arg(numeros[i]));
            item->setIcon(0, icone);
            items.append(item);
        }
        // Hands the items over to the list, which deletes them at the next clear.
        ctx->listeNue->addTopLevelItems(items);
    }
    etat.counters["touches"] = ctx->listeNue->topLevelItemCount();
}

} // namespace

int main(int argc, char **argv)
{
    // Must precede the QApplication, which reads the variable; a platform already set is kept.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    commun::Application::preparer();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    Contexte c;
    ctx = &c;
    c.parametres = {c.dossier.filePath(QStringLiteral("db.mdb")), QStringLiteral("TurnipHollow")};
    banc::GenererLivre(c.parametres);
    base::ParametresBase::definirCourants(c.parametres);
    base::DefinirDossierProgramme(c.dossier.path());
    base::InitLibelles();
    c.cleBrute = banc::CleBruteDe(c.parametres.chemin, c.parametres.motDePasse);

    Frmmain fenetre;
    FrmFind recherche(fenetre);
    // The criteria are entered once, before the runs, so the timed part is the search alone. They
    // must stay in step with the query and the name test of Recherche_brute.
    recherche.Choix[1]->setChecked(true);
    recherche.Chk[0]->setChecked(true);
    recherche.LChk[0]->setCurrentRow(Cout);
    recherche.Saisie->setText(Texte);
    c.recherche = &recherche;
    QTreeWidget listeNue;
    listeNue.setHeaderLabels({QStringLiteral("Titre")});
    c.listeNue = &listeNue;

    benchmark::RegisterBenchmark("Recherche contient + coût/mijotine", &Recherche_mijotine)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Recherche contient + coût/brute", &Recherche_brute)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ctx = nullptr;
    return 0;
}
