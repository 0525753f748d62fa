// The import of a partner-site page against reading its lines, the floor any import
// stands on. "mijotine": decoding the served bytes, the layout's parser and the emphasis;
// "brute": decoding the same bytes and cutting them into lines. Pages of about 300 KB
// built from the test fixtures, padded with ordinary table rows as real pages are; then
// the shapes that once made the import slow or huge (FormesDePage.h), at 1 MB and 4 MB:
// each stays within a small factor of the floor, and 4 MB costs about 4 times 1 MB.

#include "FormesDePage.h"
#include "creation/import/AnalyserPage.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <deque>
#include <string>

using namespace importation;

namespace {

const QString Partenaire = QStringLiteral("https://www.recettes-partenaires.example");

QByteArray Fixture(const char *nom)
{
    QFile f(QStringLiteral(PAGES_TEST "/") + QLatin1String(nom));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("page absente : %s", nom);
    return f.readAll();
}

// The fixture with its body padded to about `taille` bytes: rows of the site's tables
// before the recipe (menus, lists of other recipes) and after it.
QByteArray PageDe(const char *nom, qsizetype taille)
{
    const QByteArray fixture = Fixture(nom);
    const qsizetype corps = fixture.indexOf("<body>") + 7;
    const QByteArray ligne =
        "<TR><TD class=menu><A href=\"recette.asp?id=1234&groupid=20\">Recette du jour : "
        "velout\xC3\xA9 de potiron</A> <FONT size=-2>(4 personnes)</FONT></TD></TR>\r\n";
    QByteArray remplissage;
    while (remplissage.size() * 2 + fixture.size() < taille)
        remplissage += ligne;
    return fixture.left(corps) + remplissage + fixture.mid(corps) + remplissage;
}

// A layout-A page whose ingredient block holds `n` dashes.
QByteArray PageTirets(int n)
{
    QByteArray page = "<!-- TITRE RECETTE -->Grande tablée<!-- TITRE RECETTE -->\r\n"
                      "<!-- debut ingredient -->\r\n";
    for (int i = 0; i < n; ++i)
        page += "<LI>" + QByteArray::number(i % 9 + 1) + " cuil. à soupe d'huile\r\n";
    page += "</UL><!-- fin ingredient -->\r\n";
    return page;
}

void Importer(benchmark::State &etat, const QByteArray &page, const QString &adresse)
{
    for (auto _ : etat) {
        const ChampsRevue champs = AnalyserPage(DecoderPage(page), adresse, Partenaire);
        benchmark::DoNotOptimize(champs.lignes.size());
    }
    etat.SetBytesProcessed(etat.iterations() * page.size());
}

void Lire(benchmark::State &etat, const QByteArray &page)
{
    for (auto _ : etat) {
        const QStringList lignes = LignesDuTexte(DecoderPage(page));
        benchmark::DoNotOptimize(lignes.size());
    }
    etat.SetBytesProcessed(etat.iterations() * page.size());
}

const QByteArray &PageA()
{
    static const QByteArray page = PageDe("modele-a.htm", 300 * 1024);
    return page;
}
const QByteArray &PageB()
{
    static const QByteArray page = PageDe("modele-b.htm", 300 * 1024);
    return page;
}
const QByteArray &Tirets()
{
    static const QByteArray page = PageTirets(5000);
    return page;
}

void BM_ModeleA_Import(benchmark::State &e)
{
    Importer(e, PageA(), QStringLiteral("r?&groupid=20"));
}
void BM_ModeleA_Lecture(benchmark::State &e)
{
    Lire(e, PageA());
}
void BM_ModeleB_Import(benchmark::State &e)
{
    Importer(e, PageB(), QStringLiteral("r?&groupid=18"));
}
void BM_ModeleB_Lecture(benchmark::State &e)
{
    Lire(e, PageB());
}
void BM_Tirets5000_Import(benchmark::State &e)
{
    Importer(e, Tirets(), QString());
}
void BM_Tirets5000_Lecture(benchmark::State &e)
{
    Lire(e, Tirets());
}

constexpr qsizetype Mo = 1024 * 1024;

// A shape at 1 MB and 4 MB, each against its floor.
template <QByteArray (*Forme)(qsizetype)> void Enregistrer(const char *nom)
{
    for (const qsizetype taille : {Mo, 4 * Mo}) {
        static std::deque<QByteArray> pages; // stay where they are while the run lasts
        const QByteArray *page = &pages.emplace_back(Forme(taille));
        const std::string base = std::string(nom) + std::to_string(taille / Mo) + "Mo";
        benchmark::RegisterBenchmark((base + "/mijotine").c_str(), [page](benchmark::State &e) {
            Importer(e, *page, QStringLiteral("r?&groupid=20"));
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((base + "/brute").c_str(), [page](benchmark::State &e) {
            Lire(e, *page);
        })->Unit(benchmark::kMillisecond);
    }
}

QByteArray FixtureARepetee(qsizetype taille)
{
    return formes::PageRepetee(Fixture("modele-a.htm"), taille);
}
QByteArray FixtureBRepetee(qsizetype taille)
{
    return formes::PageRepetee(Fixture("modele-b.htm"), taille);
}

} // namespace

BENCHMARK(BM_ModeleA_Import)->Name("ModeleA300Ko/mijotine")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModeleA_Lecture)->Name("ModeleA300Ko/brute")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModeleB_Import)->Name("ModeleB300Ko/mijotine")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModeleB_Lecture)->Name("ModeleB300Ko/brute")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tirets5000_Import)->Name("Tirets5000/mijotine")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tirets5000_Lecture)->Name("Tirets5000/brute")->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    Enregistrer<formes::EtapesSansBr>("EtapesSansBr");
    Enregistrer<formes::ChampsSansFin>("ChampsSansFin");
    Enregistrer<FixtureARepetee>("ModeleARepete");
    Enregistrer<FixtureBRepetee>("ModeleBRepete");
    Enregistrer<formes::ExplicationLongue>("ExplicationLongue");
    Enregistrer<formes::Tirets>("Tirets");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
