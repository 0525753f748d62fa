// The recipe card driven through its named controls over a real main window on the
// known book of LivreTest: the copy of the recipe on display, paging through the
// list it came from, tool 2, the printer set-up and a real print to PDF.
#include "ControlesFrmmain.h"
#include "LivreTest.h"
#include "MainDeTest.h"
#include "Metafichier.h"
#include "RepondeurTest.h"
#include "base/DossierProgramme.h"
#include "base/Texte.h"
#include "commun/Application.h"
#include "commun/BoutonImage.h"
#include "commun/Dialogues.h"
#include "commun/Panneau.h"
#include "commun/TexteAffiche.h"
#include "commun/Twips.h"
#include "fiche/ChampFiche.h"
#include "fiche/ChargerAlbums.h"
#include "fiche/FicheAlbum.h"
#include "fiche/OutilFiche.h"
#include "fiche/TexteDansBoite.h"
#include "fiche/TitreFiche.h"
#include "principal/FenetresOutils.h"
#include "principal/Frmmain.h"
#include "principal/Pop.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPageLayout>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <memory>

using namespace fiche;
using namespace principal;
using namespace commun;

namespace {

// One test's world: the known book as the program folder, scripted answers, a main
// window started in list mode 0 (its first entry, "abricots rôtis", on display).
struct Banc
{
    LivreTest livre;
    RepondeurTest repondeur;
    Dialogues::Remplacement remplacement{repondeur};
    std::unique_ptr<Frmmain> fenetre;

    Banc()
    {
        base::DefinirDossierProgramme(livre.dossier());
        fenetre = std::make_unique<Frmmain>();
    }
    bool demarrer() { return fenetre->Charger() == Frmmain::Demarrage::Lance; }
    Frmmain &f() { return *fenetre; }
    // Shows the entry of `liste` as the user's arrow key there does: the view moves
    // the selection on the press, the window shows the entry on the release.
    void choisir(QTreeWidget *liste, const QString &texte)
    {
        const QList<QTreeWidgetItem *> trouvees = liste->findItems(texte, Qt::MatchExactly);
        QVERIFY2(!trouvees.isEmpty(), qPrintable(texte));
        liste->setCurrentItem(trouvees.first());
        QKeyEvent relache(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(liste, &relache);
    }
    FicheAlbum &charger() { return ChargerAlbums::ChargerFiche(*fenetre); }
};

template <typename T = BoutonImage> T *controle(QWidget &fenetre, const QString &nom)
{
    return fenetre.findChild<T *>(nom);
}

void cliquer(BoutonImage *bouton)
{
    QVERIFY(bouton);
    bouton->setEnfonce(true);
}

QString texte(const QTreeWidget *liste)
{
    const QTreeWidgetItem *e = liste->currentItem();
    return e ? e->text(0) : QString();
}

} // namespace

class TestFicheAlbum : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void copieDeLaRecette_data();
    void copieDeLaRecette();
    void lignesEtTextes();
    void recetteSansLigne();
    void champsSurUneLigne_data();
    void champsSurUneLigne();
    void titreDansSonCadre_data();
    void titreDansSonCadre();
    void photo();
    void photoMetafichier();
    void navigationListeHaute_data();
    void navigationListeHaute();
    void pagination();
    void listeBasse();
    void listeBasseUneEntree();
    void reaffichageSansChargement();
    void outil2();
    void configurationImprimante();
    void impressionPdf();
    void imprimanteEnPanne();
};

void TestFicheAlbum::init()
{
    QSettings(QSettings::IniFormat, QSettings::UserScope, Application::titre(),
              Application::titre())
        .clear();
}

void TestFicheAlbum::cleanup()
{
    FenetresOutils::enregistrer(2, {});
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void TestFicheAlbum::copieDeLaRecette_data()
{
    QTest::addColumn<QString>("carte");
    QTest::addColumn<QString>("principale");

    QTest::newRow("coût") << "Cout"
                          << "Data_2";
    QTest::newRow("difficulté") << "Diff"
                                << "Data_3";
    QTest::newRow("conseil en vin") << "Teneur"
                                    << "Data_4";
    QTest::newRow("durée de cuisson") << "Data_1"
                                      << "Data_6";
    QTest::newRow("nombre de personnes") << "Data_2"
                                         << "Data_0";
    QTest::newRow("type de plat") << "Data_3"
                                  << "Data_1";
    QTest::newRow("durée de réalisation") << "Data_0"
                                          << "Data_5";
}

void TestFicheAlbum::copieDeLaRecette()
{
    QFETCH(QString, carte);
    QFETCH(QString, principale);
    Banc banc;
    QVERIFY(banc.demarrer());
    banc.choisir(Liste(banc.f()), QStringLiteral("Poulet basquaise"));
    FicheAlbum &fiche = banc.charger();

    const BoutonImage *source = controle(banc.f(), principale);
    const ChampFiche *cible = controle<ChampFiche>(fiche, carte);
    QVERIFY(source && cible);
    QVERIFY(!source->texte().isEmpty());
    QCOMPARE(cible->valeur(), source->texte());
    QCOMPARE(controle<Panneau>(fiche, QStringLiteral("Recette"))->texte(),
             QStringLiteral("Poulet basquaise"));

    // A value field only shows: a click leaves it released.
    BoutonImage *champ = controle(fiche, carte);
    champ->setEnfonce(true);
    QVERIFY(!champ->estEnfonce());
}

void TestFicheAlbum::lignesEtTextes()
{
    Banc banc;
    QVERIFY(banc.demarrer());
    banc.choisir(Liste(banc.f()), QStringLiteral("Poulet basquaise"));
    FicheAlbum &fiche = banc.charger();

    // Three lines and the spare row in the main window; the card shows the lines.
    QCOMPARE(nombreLignes(banc.f()), 4);
    QCOMPARE(fiche.Qte.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i);
        QCOMPARE(controle<ChampFiche>(fiche, QStringLiteral("Qte_") + n)->valeur(),
                 Quantite(banc.f(), i)->texte());
        QCOMPARE(controle<ChampFiche>(fiche, QStringLiteral("Mesure_") + n)->valeur(),
                 Mesure(banc.f(), i)->texte());
        QCOMPARE(controle<ChampFiche>(fiche, QStringLiteral("Ingre_") + n)->valeur(),
                 Ingre(banc.f(), i)->texte());
        QVERIFY(fiche.Qte[i]->isVisibleTo(fiche.Contenu));
        // 475 twips apart.
        QCOMPARE(fiche.Qte[i]->y(), twips::versPixels(5280 + i * 475));
    }
    QCOMPARE(fiche.Ingre[2]->texte(), QStringLiteral("tomate"));

    QTextEdit *prepa = controle<QTextEdit>(fiche, QStringLiteral("Prepa"));
    QTextEdit *deco = controle<QTextEdit>(fiche, QStringLiteral("Deco"));
    QCOMPARE(prepa->toPlainText(), QStringLiteral("Dorer le poulet."));
    QCOMPARE(deco->toPlainText(), QStringLiteral("Servir chaud."));
    QVERIFY(prepa->isReadOnly());
    QVERIFY(deco->isReadOnly());
    // "Préparation" stands 400 twips under the last row, its box right under it.
    const QLabel *l3 = controle<QLabel>(fiche, QStringLiteral("Libelle_3"));
    QVERIFY(std::abs(l3->y() - (fiche.Qte[2]->geometry().bottom() + 1 + 400 / 15)) <= 1);
    QCOMPARE(prepa->y(), l3->geometry().bottom() + 1);
}

void TestFicheAlbum::recetteSansLigne()
{
    // A recipe without lines after one with three: no stale row is shown or printed.
    Banc banc;
    QVERIFY(banc.demarrer());
    banc.choisir(Liste(banc.f()), QStringLiteral("Poulet basquaise"));
    FicheAlbum &fiche = banc.charger();
    QCOMPARE(fiche.Qte.size(), 3);
    banc.choisir(Liste(banc.f()), QStringLiteral("Tarte fine"));
    banc.charger();

    QCOMPARE(fiche.Qte.size(), 1);
    QVERIFY(controle(fiche, QStringLiteral("Qte_1")) == nullptr);
    QVERIFY(fiche.Qte[0]->texte().isEmpty());
    QVERIFY(fiche.Ingre[0]->texte().isEmpty());
    QVERIFY(!fiche.Ingre[0]->isVisibleTo(fiche.Contenu));
    QVERIFY(fiche.contenuImprime().lignes.isEmpty());
}

void TestFicheAlbum::champsSurUneLigne_data()
{
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QString>("valeur");
    QTest::addColumn<bool>("coupee");
    QTest::newRow("coût Sans Commentaire") << "Cout"
                                           << "Sans Commentaire" << true;
    QTest::newRow("coût court") << "Cout"
                                << "Moyen" << false;
    QTest::newRow("difficulté Très Difficile") << "Diff"
                                               << "Très Difficile" << false;
    QTest::newRow("vin long") << "Teneur"
                              << "Un rouge de caractère, tannique, long en bouche" << true;
    QTest::newRow("type de plat long")
        << "Data_3" << QStringLiteral("Plat principal ").repeated(8) << true;
    QTest::newRow("mesure longue") << "Mesure_0"
                                   << "cuillères à soupe bombées" << true;
    QTest::newRow("pointillés") << "Mesure_0" << base::Pointilles() << false;
    QTest::newRow("ingrédient avec <B>")
        << "Ingre_0" << QStringLiteral("<B>poulet</B> fermier & ").repeated(12) << true;
}

// "Sans Commentaire" wrapped onto two lines in the cost field, over its borders. Every
// value shows on one line within its field, cut with an ellipsis when too long, the
// whole value then its tool tip; the printout gets the whole value.
void TestFicheAlbum::champsSurUneLigne()
{
    QFETCH(QString, champ);
    QFETCH(QString, valeur);
    QFETCH(bool, coupee);
    Banc banc;
    QVERIFY(banc.demarrer());
    banc.choisir(Liste(banc.f()), QStringLiteral("Poulet basquaise"));
    FicheAlbum &fiche = banc.charger();
    RecetteAffichee r = banc.f().LireRecetteAffichee();
    r.Cout = champ == QLatin1String("Cout") ? valeur : r.Cout;
    r.Difficulte = champ == QLatin1String("Diff") ? valeur : r.Difficulte;
    r.ConseilVin = champ == QLatin1String("Teneur") ? valeur : r.ConseilVin;
    r.TypePlat = champ == QLatin1String("Data_3") ? valeur : r.TypePlat;
    if (champ == QLatin1String("Mesure_0"))
        r.Lignes[0].mesure = valeur;
    if (champ == QLatin1String("Ingre_0"))
        r.Lignes[0].ingredient = valeur;
    ChargerAlbums::RemplirFiche(fiche, r);

    const ChampFiche *c = controle<ChampFiche>(fiche, champ);
    QVERIFY(c);
    QCOMPARE(c->valeur(), valeur);
    const QRect zone = c->contentsRect();
    QVERIFY(c->rect().contains(zone));
    const QFontMetrics mesure(c->police(), c);
    const QRect trace =
        mesure.boundingRect(zone, int(c->alignement()) | Qt::TextWordWrap, c->texte());
    QVERIFY2(zone.contains(trace), qPrintable(c->texte()));
    QVERIFY(trace.height() < mesure.lineSpacing() * 3 / 2); // one line
    QCOMPARE(c->texte().endsWith(QChar(0x2026)), coupee);
    if (valeur == base::Pointilles())
        QVERIFY(c->texte().size() > 5 && valeur.startsWith(c->texte())); // dots, field-wide
    else
        QCOMPARE(c->texte() == valeur, !coupee);
    QCOMPARE(c->toolTip(), coupee ? infoBulleLitterale(valeur) : QString());

    const FicheImprimee imprimee = fiche.contenuImprime();
    const QString imprime = champ == QLatin1String("Cout")       ? imprimee.Cout.texte
                            : champ == QLatin1String("Diff")     ? imprimee.Diff.texte
                            : champ == QLatin1String("Teneur")   ? imprimee.Teneur.texte
                            : champ == QLatin1String("Data_3")   ? imprimee.Data[3].texte
                            : champ == QLatin1String("Mesure_0") ? imprimee.lignes[0][1].texte
                                                                 : imprimee.lignes[0][2].texte;
    QCOMPARE(imprime, valeur);
}

void TestFicheAlbum::titreDansSonCadre_data()
{
    QTest::addColumn<QString>("titre");
    QTest::addColumn<int>("lignes");  // lines shown
    QTest::addColumn<bool>("entier"); // shown whole
    QTest::newRow("court") << "Poulet basquaise" << 1 << true;
    QTest::newRow("deux lignes")
        << "Poulet basquaise aux poivrons rouges et verts, tomates confites, oignons doux "
           "des Cévennes, piment d'Espelette, jambon de Bayonne, chorizo et riz pilaf"
        << 2 << true;
    QTest::newRow("interminable")
        << QStringLiteral("Une recette au titre interminable ").repeated(10) << 2 << false;
}

// A title of two lines was cut at the top and the bottom of its box. It stays within
// the box: smaller when it needs two lines, the lines that fit when even that is too
// little; the whole title is then its tool tip.
void TestFicheAlbum::titreDansSonCadre()
{
    QFETCH(QString, titre);
    QFETCH(int, lignes);
    QFETCH(bool, entier);
    Banc banc;
    QVERIFY(banc.demarrer());
    FicheAlbum &fiche = banc.charger();
    TitreFiche *t = fiche.Recette;
    t->setTitre(titre);

    QCOMPARE(t->titre(), titre);
    QCOMPARE(t->texte() == titre, entier);
    QCOMPARE(t->texte().endsWith(QChar(0x2026)), !entier);
    const QRect zone = t->contentsRect();
    const QFontMetrics mesure(t->font(), t);
    const QRect trace =
        mesure.boundingRect(zone, int(t->alignement()) | Qt::TextWordWrap, t->texte());
    QVERIFY2(zone.contains(trace), qPrintable(t->texte()));
    QCOMPARE(trace.height() / mesure.lineSpacing(), lignes);
    const bool aSaTaille = t->font().pointSizeF() == t->policeTitre().pointSizeF();
    QCOMPARE(aSaTaille, lignes == 1);
    QCOMPARE(t->toolTip(), aSaTaille ? QString() : infoBulleLitterale(titre));
    QVERIFY(t->font().pointSizeF() >= TaillePlancherTitre);
    QCOMPARE(fiche.contenuImprime().Recette.texte, titre);
    QCOMPARE(fiche.contenuImprime().Recette.police, t->policeTitre());
}

void TestFicheAlbum::photo()
{
    Banc banc;
    QVERIFY(banc.demarrer());
    // No picture file: the main window says "Pas de photo", the card shows nothing.
    banc.choisir(Liste(banc.f()), QStringLiteral("Poulet basquaise"));
    FicheAlbum &fiche = banc.charger();
    QCOMPARE(CadrePhoto(banc.f())->texte(), QStringLiteral("Pas de photo"));
    QVERIFY(fiche.CadrePhoto->texte().isEmpty());
    QVERIFY(fiche.Photo->pixmap().isNull());

    // With the file: the same picture, fitted into the card's frame.
    QVERIFY(QDir(banc.livre.dossier()).mkpath(QStringLiteral("photos")));
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QVERIFY(image.save(banc.livre.dossier() + QStringLiteral("/photos/poulet.jpg"), "PNG"));
    banc.choisir(Liste(banc.f()), QStringLiteral("abricots rôtis"));
    banc.choisir(Liste(banc.f()), QStringLiteral("Poulet basquaise"));
    banc.charger();
    QCOMPARE(fiche.Photo->pixmap().size(), QSize(400, 200));
    const QRect place = fiche.Photo->geometry();
    QVERIFY(fiche.CadrePhoto->rect().contains(place));
    QVERIFY(std::abs(place.width() - 2 * place.height()) <= 2);
    QVERIFY(std::abs(place.center().x() - fiche.CadrePhoto->width() / 2) <= 1);
}

// A recipe picture that is a metafile showed "Pas de photo": the main window shows its
// drawing, and the card the same picture.
void TestFicheAlbum::photoMetafichier()
{
    Banc banc;
    QVERIFY(banc.demarrer());
    QVERIFY(QDir(banc.livre.dossier()).mkpath(QStringLiteral("photos")));
    QVERIFY(metafichier::Ecrire(banc.livre.dossier() + QStringLiteral("/photos/poulet.jpg"),
                                metafichier::RectangleRouge()));
    banc.choisir(Liste(banc.f()), QStringLiteral("Poulet basquaise"));
    QVERIFY(CadrePhoto(banc.f())->texte().isEmpty());
    const QRect r = metafichier::Rectangle;
    for (const QLabel *photo : {Photo(banc.f()), banc.charger().Photo}) {
        const QImage image = photo->pixmap().toImage();
        QCOMPARE(image.size(), QSize(metafichier::Largeur, metafichier::Hauteur));
        QCOMPARE(image.pixel(r.center()), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(r.right() + 3, r.center().y()), qRgb(255, 255, 255));
    }
}

void TestFicheAlbum::navigationListeHaute_data()
{
    QTest::addColumn<QString>("entree");
    QTest::addColumn<bool>("precedent");
    QTest::addColumn<bool>("suivant");

    // The top list in French order: abricots rôtis, Écrevisses à la nage,
    // Poulet basquaise, Tarte fine.
    QTest::newRow("première entrée") << "abricots rôtis" << false << true;
    QTest::newRow("entrée du milieu") << "Poulet basquaise" << true << true;
    QTest::newRow("dernière entrée") << "Tarte fine" << true << false;
}

void TestFicheAlbum::navigationListeHaute()
{
    QFETCH(QString, entree);
    QFETCH(bool, precedent);
    QFETCH(bool, suivant);
    Banc banc;
    QVERIFY(banc.demarrer());
    banc.choisir(Liste(banc.f()), entree);
    FicheAlbum &fiche = banc.charger();
    QCOMPARE(controle(fiche, QStringLiteral("Navi_0"))->isEnabled(), precedent);
    QCOMPARE(controle(fiche, QStringLiteral("Navi_1"))->isEnabled(), suivant);
}

void TestFicheAlbum::pagination()
{
    Banc banc;
    QVERIFY(banc.demarrer());
    FicheAlbum &fiche = banc.charger();
    QCOMPARE(fiche.Recette->texte(), QStringLiteral("abricots rôtis"));

    cliquer(controle(fiche, QStringLiteral("Navi_1")));
    // The main window paged through its own selection: list, title and panel agree
    // with the card.
    QCOMPARE(texte(Liste(banc.f())), QStringLiteral("Écrevisses à la nage"));
    QCOMPARE(LTDroit(banc.f())->text(), QStringLiteral("Écrevisses à la nage"));
    QCOMPARE(banc.f().recetteAffichee(), std::optional<qint64>(2));
    QCOMPARE(fiche.Recette->texte(), QStringLiteral("Écrevisses à la nage"));
    QCOMPARE(fiche.Data[3]->texte(), Data(banc.f(), 1)->texte());
    QVERIFY(fiche.Navi[0]->isEnabled());
    QVERIFY(!fiche.Navi[1]->estEnfonce());

    cliquer(fiche.Navi[1]);
    cliquer(fiche.Navi[1]);
    QCOMPARE(fiche.Recette->texte(), QStringLiteral("Tarte fine"));
    QVERIFY(!fiche.Navi[1]->isEnabled());
    // At the end, "Suivant" does nothing even when pressed from code.
    cliquer(fiche.Navi[1]);
    QCOMPARE(texte(Liste(banc.f())), QStringLiteral("Tarte fine"));

    cliquer(fiche.Navi[0]);
    QCOMPARE(fiche.Recette->texte(), QStringLiteral("Poulet basquaise"));
    QCOMPARE(LTDroit(banc.f())->text(), QStringLiteral("Poulet basquaise"));
    QCOMPARE(banc.f().recetteAffichee(), std::optional<qint64>(1));
    QVERIFY(fiche.Navi[0]->isEnabled() && fiche.Navi[1]->isEnabled());
}

void TestFicheAlbum::listeBasse()
{
    // A recipe shown from the bottom list pages through the bottom list only.
    Banc banc;
    QVERIFY(banc.demarrer());
    QVERIFY(banc.f().AfficherListe(5)); // dish types
    banc.choisir(Liste(banc.f()), QStringLiteral("Dessert"));
    QCOMPARE(LFilms(banc.f())->topLevelItemCount(), 2);
    banc.choisir(LFilms(banc.f()), LFilms(banc.f())->topLevelItem(0)->text(0));
    QCOMPARE(banc.f().ListeOrigine(), QStringLiteral("B"));
    const QString premiere = LFilms(banc.f())->topLevelItem(0)->text(0);
    const QString seconde = LFilms(banc.f())->topLevelItem(1)->text(0);

    FicheAlbum &fiche = banc.charger();
    QCOMPARE(fiche.Recette->texte(), premiere);
    QVERIFY(!fiche.Navi[0]->isEnabled());
    QVERIFY(fiche.Navi[1]->isEnabled());
    cliquer(fiche.Navi[1]);
    QCOMPARE(fiche.Recette->texte(), seconde);
    QCOMPARE(texte(LFilms(banc.f())), seconde);
    QCOMPARE(LTDroit(banc.f())->text(), seconde);
    QCOMPARE(texte(Liste(banc.f())), QStringLiteral("Dessert"));
    QVERIFY(!fiche.Navi[1]->isEnabled());

    // A right click on a group leaves the origin "": the recipe still came from the
    // bottom list, and the card keeps paging there.
    banc.f().definirListeOrigine(QString());
    banc.charger();
    QCOMPARE(fiche.Recette->texte(), seconde);
    cliquer(fiche.Navi[0]);
    QCOMPARE(fiche.Recette->texte(), premiere);
    QCOMPARE(texte(Liste(banc.f())), QStringLiteral("Dessert"));
}

void TestFicheAlbum::listeBasseUneEntree()
{
    Banc banc;
    QVERIFY(banc.demarrer());
    QVERIFY(banc.f().AfficherListe(5));
    banc.choisir(Liste(banc.f()), QStringLiteral("Plat principal"));
    QCOMPARE(LFilms(banc.f())->topLevelItemCount(), 1);
    banc.choisir(LFilms(banc.f()), QStringLiteral("Poulet basquaise"));
    FicheAlbum &fiche = banc.charger();
    QVERIFY(!fiche.Navi[0]->isEnabled());
    QVERIFY(!fiche.Navi[1]->isEnabled());
}

void TestFicheAlbum::reaffichageSansChargement()
{
    // Shown again without a load (the task-bar restore), the card enables its buttons
    // from the list's selection as it is now.
    Banc banc;
    QVERIFY(banc.demarrer());
    FicheAlbum &fiche = banc.charger();
    fiche.show();
    QVERIFY(!fiche.Navi[0]->isEnabled());
    fiche.hide();
    banc.choisir(Liste(banc.f()), QStringLiteral("Tarte fine"));
    fiche.show();
    QVERIFY(fiche.Navi[0]->isEnabled());
    QVERIFY(!fiche.Navi[1]->isEnabled());
    // It still shows the recipe last loaded.
    QCOMPARE(fiche.Recette->texte(), QStringLiteral("abricots rôtis"));
    fiche.hide();
}

void TestFicheAlbum::outil2()
{
    Banc banc;
    QVERIFY(banc.demarrer());
    FenetresOutils::enregistrer(2, AfficherFiche);
    banc.f().show();
    cliquer(Outils(banc.f(), 2));

    auto *fiche = qobject_cast<FicheAlbum *>(FenetresOutils::derniere(2));
    QVERIFY(fiche);
    QVERIFY(fiche->isVisible());
    QVERIFY(fiche->isModal());
    QVERIFY(!banc.f().isVisible());
    QCOMPARE(fiche->Recette->texte(), QStringLiteral("abricots rôtis"));

    cliquer(controle(*fiche, QStringLiteral("Quit")));
    QVERIFY(banc.f().isVisible());
    QVERIFY(!fiche->isVisible()); // hidden, not unloaded
    QVERIFY(!fiche->Quit->estEnfonce());

    // Tool 2 again shows the same card, loaded anew.
    banc.choisir(Liste(banc.f()), QStringLiteral("Tarte fine"));
    cliquer(Outils(banc.f(), 2));
    QCOMPARE(FenetresOutils::derniere(2), fiche);
    QCOMPARE(fiche->Recette->texte(), QStringLiteral("Tarte fine"));
    cliquer(fiche->Quit);
    banc.f().hide();
}

void TestFicheAlbum::configurationImprimante()
{
    Banc banc;
    QVERIFY(banc.demarrer());
    FicheAlbum &fiche = banc.charger();
    QPrinter *avant = &banc.f().dialogueCommun().imprimante();
    cliquer(controle(fiche, QStringLiteral("Navi_2")));
    QCOMPARE(banc.repondeur.imprimantes, 1);
    QVERIFY(!fiche.Navi[2]->estEnfonce());
    // The printer set up stays the one the card prints on.
    QCOMPARE(&banc.f().dialogueCommun().imprimante(), avant);
    QVERIFY(banc.repondeur.messages.empty());
}

void TestFicheAlbum::impressionPdf()
{
    Banc banc;
    QVERIFY(banc.demarrer());
    banc.choisir(Liste(banc.f()), QStringLiteral("Poulet basquaise"));
    FicheAlbum &fiche = banc.charger();
    fiche.Ingre[1]->setValeur(QStringLiteral("Sel & poivre"));

    QTemporaryDir dossier;
    const QString pdf = dossier.filePath(QStringLiteral("fiche.pdf"));
    QPrinter &imprimante = banc.f().dialogueCommun().imprimante();
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(pdf);
    imprimante.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                         QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch));
    cliquer(controle(fiche, QStringLiteral("Navi_3")));
    QVERIFY(banc.repondeur.messages.empty());
    QVERIFY(QFile::exists(pdf));

    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY(info.waitForFinished(30000));
    QVERIFY(QString::fromUtf8(info.readAllStandardOutput())
                .contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));

    QProcess texteProc;
    texteProc.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(texteProc.waitForFinished(30000));
    // Compatibility form: the "ffi" of "Difficulté" may come back as one ligature.
    const QString lu = QString::fromUtf8(texteProc.readAllStandardOutput())
                           .normalized(QString::NormalizationForm_KC);
    for (const char *attendu : {"Poulet basquaise", "Coût",           "Moyen",
                                "Difficulté",       "Conseil en Vin", "Rouge léger",
                                "Durée de Cuisson", "30 minutes",     "Nombre de Personnes",
                                "4 personnes",      "Type de Plat",   "Plat principal",
                                "Ingrédients",      "tomate",         "poulet",
                                "Sel & poivre",     "Préparation",    "Dorer le poulet.",
                                "Compléments",      "Servir chaud."})
        QVERIFY2(lu.contains(QString::fromUtf8(attendu)), attendu);
    // One page: no form feed before the end.
    QCOMPARE(lu.count(QLatin1Char('\f')), 1);

    // The page at 600 dpi: the title's outline lies on its box, a quarter inch (150
    // pixels) in from the page's corner.
    QProcess rendu;
    rendu.start(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-gray"),
                 QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
                 dossier.filePath(QStringLiteral("page"))});
    QVERIFY(rendu.waitForFinished(60000));
    QVERIFY2(rendu.exitCode() == 0, rendu.readAllStandardError().constData());
    // A Letter page at 600 dpi passes the readers' default allocation limit.
    QImageReader::setAllocationLimit(512);
    const QImage page(dossier.filePath(QStringLiteral("page.png")));
    QCOMPARE(page.size(), QSize(5100, 6600));
    // The outline is one printer pixel wide: the renderer spreads it over two, in grey.
    const auto sombre = [&](int x, int y) {
        int plusSombre = 255;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                plusSombre = std::min(plusSombre, qGray(page.pixel(x + dx, y + dy)));
        return plusSombre < 240;
    };
    const double r = 4800.0 / 15360;
    const int gauche = 150 + qRound(r * fiche.Recette->x() * 15);
    const int bas = 150 + 100 + int(std::nearbyint(r * fiche.Recette->height() * 15));
    QVERIFY(sombre(150 + 2000, 150 + 100));
    QVERIFY(sombre(gauche, 150 + 180));
    QVERIFY(sombre(150 + 4800 - 2 * (gauche - 150), 150 + 180));
    QVERIFY(sombre(150 + 2000, bas));
    QVERIFY(!sombre(gauche - 20, 150 + 180));
}

void TestFicheAlbum::imprimanteEnPanne()
{
    Banc banc;
    QVERIFY(banc.demarrer());
    FicheAlbum &fiche = banc.charger();
    fiche.show();
    QPrinter &imprimante = banc.f().dialogueCommun().imprimante();
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(QStringLiteral("/dossier/absent/fiche.pdf"));
    cliquer(fiche.Navi[3]);
    QCOMPARE(banc.repondeur.messages.size(), std::size_t(1));
    QCOMPARE(banc.repondeur.messages[0].icone, Icone::Exclamation);
    QVERIFY(banc.repondeur.messages[0].texte.startsWith(QStringLiteral("L'impression")));
    QVERIFY(fiche.isVisible());
    QVERIFY(!fiche.Navi[3]->estEnfonce());
    fiche.hide();
}

MIJOTINE_TEST_MAIN(TestFicheAlbum)

#include "tst_fiche_album.moc"
