// The main window against its limit, on one generated book of 10,000 recipes and
// 100,000 lines: "mijotine" is the window's own routine (open-use-close included),
// "brute" the same statements on the bare engine plus the same texts put into bare
// widgets (a QTreeWidget for the lists, labels and text boxes for the panel).

#include "GenerateurLivre.h"
#include "MoteurBrut.h"
#include "base/Connexion.h"
#include "base/DossierProgramme.h"
#include "base/ParametresBase.h"
#include "commun/Application.h"
#include "principal/Frmmain.h"
#include "principal/ModesListe.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace principal;

namespace {

// The benchmark library hands a function nothing but its State, so what the benchmarks share
// travels here through ctx. The window and the bare list are borrowed: they are locals of main
// declared after this object, so they are destroyed first and the temporary folder outlives them.
struct Contexte
{
    QTemporaryDir dossier;
    base::ParametresBase parametres;
    QByteArray cleBrute;
    Frmmain *fenetre = nullptr;
    QTreeWidget *listeNue = nullptr;
    qint64 recette = 0; // a recipe with lines, shown by the display benches
};

// The benchmark functions use this without a test, so main must set it, and fill what it points
// to, before running them.
Contexte *ctx = nullptr;

// Opens the book, reads number and text pairs, and fills the bare list on each call, so opening
// and closing are part of the measured time, as they are for the window's routine.
void remplirBrut(const char *sql, bool sansSousTitres)
{
    // The handle lives until the function returns, so the next turn opens the book afresh.
    auto db = banc::OuvrirBrut(ctx->parametres.chemin, ctx->cleBrute, false);
    QList<qint64> numeros;
    const QStringList textes = banc::LireBrut(db.get(), sql, &numeros);
    QTreeWidget *liste = ctx->listeNue;
    // Deletes the previous turn's rows; without it the list would grow with each iteration and the
    // later turns would measure something else.
    liste->clear();
    const QIcon icone(QStringLiteral(":/icones/liste1.png"));
    QList<QTreeWidgetItem *> items;
    items.reserve(textes.size());
    for (int i = 0; i < textes.size(); ++i) {
        // A text holding a closing tag is skipped: "<b>Fruits</b>" gets no row, "Farine" does. The
        // index i still advances, so numeros[i] keeps matching textes[i].
        if (sansSousTitres && textes[i].contains(QStringLiteral("</")))
            continue;
        auto *item = new QTreeWidgetItem(QStringList{textes[i]});
        // The row carries its record number as text: number 42 becomes "N  42", with two spaces.
        item->setData(0, Qt::UserRole, QStringLiteral("N  %1").arg(numeros[i]));
        item->setIcon(0, icone);
        items.append(item);
    }
    // The items have no owner until this call, which gives them to the list in one insertion
    // instead of one per row.
    liste->addTopLevelItems(items);
}

void RemplirMode0_mijotine(benchmark::State &etat)
{
    // Fetched before the loop, so that finding the definition is not timed.
    const DefinitionTri &d = DefinitionTris().at(0);
    for (auto _ : etat)
        ctx->fenetre->RemplirListe(ModeListe::TrisRecettes, d.titre, d.suffixe);
}

void RemplirMode0_brute(benchmark::State &etat)
{
    // Numero settles ties: two recipes with the same title come in the order of their numbers.
    for (auto _ : etat)
        remplirBrut("SELECT Numero, Recette FROM Cocktails ORDER BY Recette COLLATE BINARY ASC, "
                    "Numero ASC",
                    false);
}

void RemplirMode6_mijotine(benchmark::State &etat)
{
    const DefinitionTri &d = DefinitionTris().at(6);
    for (auto _ : etat)
        ctx->fenetre->RemplirListe(ModeListe::TrisIngredient, d.titre, d.suffixe);
}

void RemplirMode6_brute(benchmark::State &etat)
{
    // Ingredient number 0 is left out by the query, and the final true drops the names that hold a
    // closing tag.
    for (auto _ : etat)
        remplirBrut(
            "SELECT NIngredient, Ingredient FROM Ingredient WHERE NIngredient <> 0 ORDER BY "
            "Ingredient COLLATE BINARY ASC, NIngredient ASC",
            true);
}

void AfficherRecette_mijotine(benchmark::State &etat)
{
    for (auto _ : etat)
        ctx->fenetre->AfficherRecette(ctx->recette);
}

// The display's statements on the bare engine, and their texts into bare controls.
void AfficherRecette_brute(benchmark::State &etat)
{
    // Built at the first call, when main has already made the QApplication that widgets require,
    // then reused, since the library may call a benchmark several times to settle its iteration
    // count.
    static QWidget panneau;
    static QList<QLabel *> etiquettes;
    static QTextEdit textes[2];
    // The order must follow the first five columns of the Cocktails query below, because liens[i]
    // is run with cles[i]. The fifth key, Teneur, is thus looked up in VIN.
    const char *liens[] = {
        "SELECT NCategorie, Categorie FROM Categorie WHERE NCategorie = ?",
        "SELECT NDureeReal, DureeReal FROM DureeReal WHERE NDureeReal = ?",
        "SELECT NVerre, Verre FROM Verre WHERE NVerre = ?",
        "SELECT NRealisation, Realisation FROM Realisation WHERE NRealisation = ?",
        "SELECT NVIN, VIN FROM VIN WHERE NVIN = ?",
    };
    for (auto _ : etat) {
        auto db = banc::OuvrirBrut(ctx->parametres.chemin, ctx->cleBrute, true);
        QStringList valeurs;
        QList<qint64> n;
        // The lines, then each of their three parts.
        sqlite3_stmt *brut = nullptr;
        sqlite3_prepare_v2(db.get(),
                           "SELECT NQuantite, NMesure, NIngre FROM Ingre WHERE Numero = ? "
                           "ORDER BY Numero DESC, ordre DESC",
                           -1, &brut, nullptr);
        // SQLite counts bound parameters from 1 but result columns from 0.
        sqlite3_bind_int64(brut, 1, ctx->recette);
        QList<std::array<qint64, 3>> lignes;
        while (sqlite3_step(brut) == SQLITE_ROW)
            lignes.append({sqlite3_column_int64(brut, 0), sqlite3_column_int64(brut, 1),
                           sqlite3_column_int64(brut, 2)});
        // Has to come before brut is reused for the Cocktails query, or the first statement would
        // be lost without being released.
        sqlite3_finalize(brut);
        // Three lookups per line: a recipe of 8 lines costs 24 of them. The numbers put into n are
        // not read, only the texts in valeurs.
        for (const auto &l : lignes) {
            valeurs += banc::LireBrut(
                db.get(), "SELECT NQuantite, Quantite FROM Quantite WHERE NQuantite = ?", &n,
                {l[0]});
            valeurs += banc::LireBrut(
                db.get(), "SELECT NMesure, Mesure FROM Mesure WHERE NMesure = ?", &n, {l[1]});
            valeurs += banc::LireBrut(
                db.get(), "SELECT NIngredient, Ingredient FROM Ingredient WHERE NIngredient = ?",
                &n, {l[2]});
        }
        sqlite3_prepare_v2(
            db.get(),
            "SELECT NCategorie, NDureeReal, Nverre, Nreal, Teneur, preparation, Deco, "
            "Photo FROM Cocktails WHERE Numero = ?",
            -1, &brut, nullptr);
        sqlite3_bind_int64(brut, 1, ctx->recette);
        QString preparation, deco;
        // Starts at zero, so if the recipe has no row the five lookups still run, with key 0.
        std::array<qint64, 5> cles{};
        if (sqlite3_step(brut) == SQLITE_ROW) {
            for (int i = 0; i < 5; ++i)
                cles[i] = sqlite3_column_int64(brut, i);
            // The text belongs to the statement and must be copied before it is finalized. A NULL
            // column gives a null pointer, which fromUtf8 turns into a null string.
            preparation =
                QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(brut, 5)));
            deco = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(brut, 6)));
        }
        sqlite3_finalize(brut);
        for (int i = 0; i < 5; ++i)
            valeurs += banc::LireBrut(db.get(), liens[i], &n, {cles[i]});
        // The labels are kept between turns and belong to panneau. As the same recipe is shown
        // each time, they are created in the first turn and later ones only set texts.
        while (etiquettes.size() < valeurs.size())
            etiquettes.append(new QLabel(&panneau));
        for (int i = 0; i < valeurs.size(); ++i)
            etiquettes[i]->setText(valeurs[i]);
        textes[0].setHtml(preparation);
        textes[1].setHtml(deco);
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Qt reads this variable when the application object is built, so it is set first; a platform
    // already chosen by the user is kept.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    commun::Application::preparer();
    benchmark::Initialize(&argc, argv);
    // Checked before the book is generated, so a mistyped option fails at once.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    Contexte c;
    ctx = &c;
    c.parametres = {c.dossier.filePath(QStringLiteral("db.mdb")), QStringLiteral("TurnipHollow")};
    banc::GenererLivre(c.parametres);
    base::Connexion::ouvrir(c.parametres); // records the collation data before the benches
    base::ParametresBase::definirCourants(c.parametres);
    base::DefinirDossierProgramme(c.dossier.path());
    c.cleBrute = banc::CleBruteDe(c.parametres.chemin, c.parametres.motDePasse);
    banc::AjouterIndexBinaires(c.parametres.chemin, c.cleBrute);
    {
        auto db = banc::OuvrirBrut(c.parametres.chemin, c.cleBrute, false);
        QList<qint64> n;
        // Picks the recipe with the most lines: one with 25 lines wins over one with 12. Its
        // number is the first column, which lands in n; recipe 1 stands in if the table is empty.
        banc::LireBrut(
            db.get(),
            "SELECT Numero, count(*) FROM Ingre GROUP BY Numero ORDER BY count(*) DESC LIMIT 1",
            &n);
        c.recette = n.value(0, 1);
    }
    Frmmain fenetre;
    c.fenetre = &fenetre;
    QTreeWidget listeNue;
    listeNue.setHeaderLabels({QStringLiteral("Titre")});
    c.listeNue = &listeNue;

    // The functions share one signature, which lets the pairs form a single list; a benchmark of
    // another type could not be added here.
    for (auto [nom, fonction] : {std::pair{"RemplirListe mode 0/mijotine", &RemplirMode0_mijotine},
                                 std::pair{"RemplirListe mode 0/brute", &RemplirMode0_brute},
                                 std::pair{"RemplirListe mode 6/mijotine", &RemplirMode6_mijotine},
                                 std::pair{"RemplirListe mode 6/brute", &RemplirMode6_brute},
                                 std::pair{"AfficherRecette/mijotine", &AfficherRecette_mijotine},
                                 std::pair{"AfficherRecette/brute", &AfficherRecette_brute}})
        benchmark::RegisterBenchmark(nom, fonction)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The context is about to go out of scope.
    ctx = nullptr;
    return 0;
}
