/*
 * Checks the two calculations behind the recipe panel: how a photo is scaled and centred in its
 * frame, and where headings, fields, ingredient rows and text boxes stand for a given set of
 * measures. Sizes in twips go into CalculerAjustement or DisposerRecette, and the returned figures
 * are compared with literal ones. Positions chain down the panel, one block starting 400 below the
 * bottom of the block above, so a changed height or gap shifts the expected figures of everything
 * under it. The slots share no state and can run in any order.
 */
#include "principal/AjusterImage.h"
#include "principal/DispositionRecette.h"

#include <QTest>

using namespace principal;

// Readable failures for the twips rectangles.
char *toString(const RectTwips &r)
{
    // qstrdup allocates the text with new char[], so whoever receives the pointer has to release
    // it with delete[].
    return qstrdup(QByteArrayLiteral("(") + QByteArray::number(r.gauche) + ", " +
                   QByteArray::number(r.haut) + ", " + QByteArray::number(r.largeur) + " x " +
                   QByteArray::number(r.hauteur) + ")");
}

// Qt Test runs a slot once per row of the table filled by the slot of the same name ending in
// _data. hauteursDesLibelles has no such table and runs once.
class TestCalculRecette : public QObject
{
    Q_OBJECT

private slots:
    void ajustement_data();
    void ajustement();
    void dispositionDeConception_data();
    void dispositionDeConception();
    void largeurs_data();
    void largeurs();
    void hauteursDesLibelles();
    void preparationSousLePlusBas_data();
    void preparationSousLePlusBas();
    void hauteurContenuArrondie_data();
    void hauteurContenuArrondie();
};

// The limiting side of the photo keeps a margin of 200 at both ends: at most 5405 - 400 = 5005
// wide or 3243 - 400 = 2843 high. The other side follows from the photo's proportions, and the
// space left over is shared to centre it.
void TestCalculRecette::ajustement_data()
{
    // The order of the columns is the order of the values streamed into each row, and each type
    // must be the one QFETCH names in ajustement().
    QTest::addColumn<double>("largeurNaturelle");
    QTest::addColumn<double>("hauteurNaturelle");
    QTest::addColumn<double>("largeurCadre");
    QTest::addColumn<double>("hauteurCadre");
    QTest::addColumn<bool>("ajuste");
    QTest::addColumn<double>("gauche");
    QTest::addColumn<double>("haut");
    QTest::addColumn<double>("largeur");
    QTest::addColumn<double>("hauteur");

    // The recipe panel's photo frame at the design width: 5405 x 3243.
    QTest::newRow("plus large: la largeur limite, 740.5 arrondi à 740")
        << 4000.0 << 2000.0 << 5405.0 << 3243.0 << true << 200.0 << 370.0 << 5005.0 << 2502.5;
    // The free space is rounded to a whole number, ties going to the even one, and then halved.
    // Here 5405 - 1421.5 = 3983.5 becomes 3984, so the left edge is 1992; in the row above 3243 -
    // 2502.5 = 740.5 becomes 740, so the top is 370.
    QTest::newRow("plus haute: la hauteur limite, 3983.5 arrondi à 3984")
        << 1500.0 << 3000.0 << 5405.0 << 3243.0 << true << 1992.0 << 200.0 << 1421.5 << 2843.0;
    // Equal proportions count as limited by width: 5005 wide gives 3003 high and a top of (3243 -
    // 3003) / 2 = 120. The height therefore goes past 2843, because the photo is compared with the
    // whole frame and not with the frame less its margins.
    QTest::newRow("mêmes proportions: la largeur limite")
        << 5000.0 << 3000.0 << 5405.0 << 3243.0 << true << 200.0 << 120.0 << 5005.0 << 3003.0;
    QTest::newRow("petite image agrandie")
        << 150.0 << 150.0 << 5405.0 << 3243.0 << true << 1281.0 << 200.0 << 2843.0 << 2843.0;
    // From here on no fit is possible: a zero or negative photo size, or a frame without width,
    // must give ajuste false. The four zeros after it just fill the columns.
    QTest::newRow("image vidée") << 0.0 << 0.0 << 5405.0 << 3243.0 << false << 0.0 << 0.0 << 0.0
                                 << 0.0;
    QTest::newRow("largeur nulle")
        << 0.0 << 2000.0 << 5405.0 << 3243.0 << false << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("hauteur nulle")
        << 4000.0 << 0.0 << 5405.0 << 3243.0 << false << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("taille négative")
        << -15.0 << 300.0 << 5405.0 << 3243.0 << false << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("cadre sans largeur")
        << 4000.0 << 2000.0 << 0.0 << 3243.0 << false << 0.0 << 0.0 << 0.0 << 0.0;
}

void TestCalculRecette::ajustement()
{
    QFETCH(double, largeurNaturelle);
    QFETCH(double, hauteurNaturelle);
    QFETCH(double, largeurCadre);
    QFETCH(double, hauteurCadre);
    QFETCH(bool, ajuste);
    QFETCH(double, gauche);
    QFETCH(double, haut);
    QFETCH(double, largeur);
    QFETCH(double, hauteur);

    const Ajustement a =
        CalculerAjustement(largeurNaturelle, hauteurNaturelle, largeurCadre, hauteurCadre);
    QCOMPARE(a.ajuste, ajuste);
    // Without a fit the position and size are not part of what is checked, so the row ends here.
    if (!ajuste)
        return;
    QCOMPARE(a.largeur, largeur);
    QCOMPARE(a.hauteur, hauteur);
    QCOMPARE(a.gauche, gauche);
    QCOMPARE(a.haut, haut);
}

void TestCalculRecette::dispositionDeConception_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("rangees");

    // rangees is the number of rows expected for n lines asked; it differs from n for 0, where one
    // row is still laid out.
    QTest::newRow("une rangée") << 1 << 1;
    QTest::newRow("deux rangées") << 2 << 2;
    QTest::newRow("cinq rangées") << 5 << 5;
    QTest::newRow("zéro compte pour une") << 0 << 1;
}

// The design panel (6135 wide, headings 240 high) with n ingredient rows.
void TestCalculRecette::dispositionDeConception()
{
    QFETCH(int, n);
    QFETCH(int, rangees);

    MesuresRecette m;
    m.nombreLignes = n;
    const DispositionRecette d = DisposerRecette(m);
    // Everything under the ingredient rows moves down by 560 for each row after the first, that is
    // 360 of row and 200 of gap. Five rows give 2240. It is counted from rangees, so zero lines
    // add nothing.
    const double suite = 560.0 * (rangees - 1);

    // The extra parentheses keep the preprocessor from splitting the braces at their commas. The
    // frame is 6135 - 730 = 5405 wide and three fifths of that high, 3243.
    QCOMPARE(d.cadrePhoto, (RectTwips{240, -945, 5405, 3243}));
    QCOMPARE(d.cadrePhoto.bas(), 2298.0);

    // 400 below the frame's bottom, 2298. The same step recurs below: the fields at 2938 are 375
    // high and end at 3313, so the next headings stand at 3713.
    QCOMPARE(d.libelle[7], (RectTwips{240, 2698, 0, 240}));
    QCOMPARE(d.libelle[5], (RectTwips{2867, 2698, 0, 240}));
    QCOMPARE(d.data[6], (RectTwips{240, 2938, 2387, 375}));
    QCOMPARE(d.data[5], (RectTwips{2867, 2938, 2868, 375}));
    QCOMPARE(d.libelle[1], (RectTwips{240, 3713, 0, 240}));
    QCOMPARE(d.libelle[2], (RectTwips{2867, 3713, 0, 240}));
    QCOMPARE(d.data[0], (RectTwips{240, 3953, 2387, 375}));
    QCOMPARE(d.data[1], (RectTwips{2867, 3953, 2868, 375}));
    QCOMPARE(d.libelle[8], (RectTwips{240, 4728, 0, 240}));
    QCOMPARE(d.libelle[9], (RectTwips{2160, 4728, 945, 240}));
    QCOMPARE(d.libelle[10], (RectTwips{4080, 4728, 0, 240}));
    QCOMPARE(d.data[2], (RectTwips{240, 4968, 1815, 330}));
    QCOMPARE(d.data[3], (RectTwips{2160, 4968, 1815, 330}));
    QCOMPARE(d.data[4], (RectTwips{4080, 4968, 1655, 330}));
    QCOMPARE(d.libelle[0], (RectTwips{240, 5698, 0, 240}));

    QCOMPARE(int(d.lignes.size()), rangees);
    for (int i = 0; i < rangees; ++i) {
        const double haut = 5938 + 560.0 * i;
        QCOMPARE(d.lignes[i].quantite, (RectTwips{240, haut, 1125, 360}));
        QCOMPARE(d.lignes[i].mesure, (RectTwips{1440, haut, 2205, 360}));
        QCOMPARE(d.lignes[i].ingre, (RectTwips{3650, haut, 2085, 360}));
    }

    // The last row ends at 5938 + 360 = 6298 when there is one, and 400 more gives 6698.
    QCOMPARE(d.libelle[3], (RectTwips{240, 6698 + suite, 0, 240}));
    QCOMPARE(d.saisie[0], (RectTwips{240, 6938 + suite, 5495, 3735}));
    QCOMPARE(d.libelle[4], (RectTwips{240, 11073 + suite, 0, 240}));
    QCOMPARE(d.saisie[1], (RectTwips{240, 11313 + suite, 5495, 2500}));
    QCOMPARE(d.hauteurContenu, 14213 + suite);

    QCOMPARE(d.largeurLCategorie, 2387.0);
    QCOMPARE(d.largeurLVerre, 2387.0);
    QCOMPARE(d.largeurLDureeReal, 2868.0);
    QCOMPARE(d.largeurLMateriel, 2868.0);
    QCOMPARE(d.largeurLTeneur, 1655.0);

    // The window lifts the frame's top from -945 to 240 and grows the content to match.
    QCOMPARE(d.decalageHaut, 1185.0);
    QCOMPARE(d.hauteurContenuAffichee, 14213 + suite + 1185);

    // A second call with the same measures must give an equal layout.
    QVERIFY(DisposerRecette(m) == d);
}

// The right column starts at W - 400, rounded and then halved as a whole number: 5735 gives 2867.
// The left fields are 480 narrower than that, 2387, and the right ones take W - 400 - 2867 = 2868.
void TestCalculRecette::largeurs_data()
{
    QTest::addColumn<double>("W");
    QTest::addColumn<double>("largeurGauche");
    QTest::addColumn<double>("gaucheDroite");
    QTest::addColumn<double>("largeurDroite");
    QTest::addColumn<double>("largeurCadre");
    QTest::addColumn<double>("hauteurCadre");
    QTest::addColumn<double>("largeurIngre");
    QTest::addColumn<double>("largeurSaisie");

    QTest::newRow("conception") << 6135.0 << 2387.0 << 2867.0 << 2868.0 << 5405.0 << 3243.0
                                << 2085.0 << 5495.0;
    QTest::newRow("largeur paire")
        << 6136.0 << 2388.0 << 2868.0 << 2868.0 << 5406.0 << 3243.6 << 2086.0 << 5496.0;
    // 5735.5 is rounded to 5736 before the division: truncating first would give 2867.
    QTest::newRow("opérande arrondi avant la division")
        << 6135.5 << 2388.0 << 2868.0 << 2867.5 << 5405.5 << 3243.3 << 2085.5 << 5495.5;
    // Nothing is clamped: the ingredient width is W - 4050, so 1500 gives -2550.
    QTest::newRow("panneau étroit: largeurs négatives")
        << 1500.0 << 70.0 << 550.0 << 550.0 << 770.0 << 462.0 << -2550.0 << 860.0;
}

void TestCalculRecette::largeurs()
{
    QFETCH(double, W);
    QFETCH(double, largeurGauche);
    QFETCH(double, gaucheDroite);
    QFETCH(double, largeurDroite);
    QFETCH(double, largeurCadre);
    QFETCH(double, hauteurCadre);
    QFETCH(double, largeurIngre);
    QFETCH(double, largeurSaisie);

    MesuresRecette m;
    m.largeurPanneau = W;
    m.nombreLignes = 2;
    const DispositionRecette d = DisposerRecette(m);

    QCOMPARE(d.data[6].largeur, largeurGauche);
    QCOMPARE(d.data[0].largeur, largeurGauche);
    QCOMPARE(d.libelle[5].gauche, gaucheDroite);
    QCOMPARE(d.libelle[2].gauche, gaucheDroite);
    QCOMPARE(d.data[5].gauche, gaucheDroite);
    QCOMPARE(d.data[1].gauche, gaucheDroite);
    QCOMPARE(d.data[5].largeur, largeurDroite);
    QCOMPARE(d.data[1].largeur, largeurDroite);
    QCOMPARE(d.data[4].largeur, W - 4480);
    QCOMPARE(d.cadrePhoto.largeur, largeurCadre);
    QCOMPARE(d.cadrePhoto.hauteur, hauteurCadre);
    // The doubles are compared with Qt's relative tolerance, which absorbs the rounding noise of
    // fractional sizes such as 5405.5 / 3243.3.
    QCOMPARE(d.cadrePhoto.largeur / d.cadrePhoto.hauteur, 5.0 / 3.0);
    for (const LigneDisposee &l : d.lignes)
        QCOMPARE(l.ingre.largeur, largeurIngre);
    QCOMPARE(d.saisie[0].largeur, largeurSaisie);
    QCOMPARE(d.saisie[1].largeur, largeurSaisie);
    QCOMPARE(d.largeurLCategorie, d.data[6].largeur);
    QCOMPARE(d.largeurLVerre, d.data[0].largeur);
    QCOMPARE(d.largeurLDureeReal, d.data[5].largeur);
    QCOMPARE(d.largeurLMateriel, d.data[1].largeur);
    QCOMPARE(d.largeurLTeneur, d.data[4].largeur);
}

// Each field hangs from its own heading: headings of different heights show which.
void TestCalculRecette::hauteursDesLibelles()
{
    MesuresRecette m;
    // Indexed like libelle. Libelle 7 is 300 high and libelle 5 only 210, so the 2998 expected for
    // data[5] would be 2908 if it hung from its own column's heading.
    m.hauteurLibelle = {225, 255, 285, 270, 300, 210, 240, 300, 270, 240, 225};
    const DispositionRecette d = DisposerRecette(m);

    QCOMPARE(d.libelle[7].haut, 2698.0);
    QCOMPARE(d.libelle[5].haut, 2698.0);
    QCOMPARE(d.data[6].haut, 2998.0); // Data(6) and Data(5) both under Libelle(7)
    QCOMPARE(d.data[5].haut, 2998.0);
    QCOMPARE(d.libelle[1].haut, 3773.0);
    QCOMPARE(d.libelle[2].haut, 3773.0);
    // 3773 + 255 for the left field and 3773 + 285 for the right one, so the two fields of this
    // pair do not line up.
    QCOMPARE(d.data[0].haut, 4028.0);
    QCOMPARE(d.data[1].haut, 4058.0);
    QCOMPARE(d.libelle[8].haut, 4833.0); // below Data(1), the lower of the two
    QCOMPARE(d.libelle[9].haut, 4833.0);
    QCOMPARE(d.libelle[10].haut, 4833.0);
    QCOMPARE(d.data[2].haut, 5103.0); // under Libelle(8)
    QCOMPARE(d.data[3].haut, 5103.0);
    QCOMPARE(d.data[4].haut, 5103.0);
    QCOMPARE(d.libelle[0].haut, 5833.0);
    QCOMPARE(d.lignes[0].ingre.haut, 6058.0);
    QCOMPARE(d.libelle[3].haut, 6818.0);
    QCOMPARE(d.saisie[0].haut, 7088.0);
    QCOMPARE(d.libelle[4].haut, 11223.0);
    QCOMPARE(d.saisie[1].haut, 11523.0);
    QCOMPARE(d.hauteurContenu, 14423.0);
}

void TestCalculRecette::preparationSousLePlusBas_data()
{
    QTest::addColumn<double>("W");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("hauteurLigne");
    QTest::addColumn<double>("hautLibelle3");
    QTest::addColumn<double>("hauteurContenu");

    // At 1500 wide the frame is 462 high and ends at -483. The chain then puts the only row at
    // 3157 to 3517, and the heading at 3917; two more rows add 2 x 560.
    QTest::newRow("panneau étroit: sous les rangées") << 1500.0 << 1 << 360.0 << 3917.0 << 11432.0;
    QTest::newRow("panneau étroit, trois rangées") << 1500.0 << 3 << 360.0 << 5037.0 << 12552.0;
    // Rows always stack below the frame with real sizes; a negative row height is the
    // one way to put the frame's bottom lower, and the heading must follow it.
    QTest::newRow("cadre plus bas que les rangées") << 6135.0 << 1 << -4500.0 << 2698.0 << 10213.0;
}

void TestCalculRecette::preparationSousLePlusBas()
{
    QFETCH(double, W);
    QFETCH(int, n);
    QFETCH(double, hauteurLigne);
    QFETCH(double, hautLibelle3);
    QFETCH(double, hauteurContenu);

    MesuresRecette m;
    m.largeurPanneau = W;
    m.nombreLignes = n;
    m.hauteurLigne = hauteurLigne;
    const DispositionRecette d = DisposerRecette(m);

    // Below this heading the heights are fixed, so the content ends 7515 lower: 3917 gives 11432,
    // and 2698 gives 10213.
    QCOMPARE(d.libelle[3].haut, hautLibelle3);
    QCOMPARE(d.saisie[0].haut, hautLibelle3 + 240);
    QCOMPARE(d.hauteurContenu, hauteurContenu);
}

void TestCalculRecette::hauteurContenuArrondie_data()
{
    QTest::addColumn<double>("W");
    QTest::addColumn<double>("hauteurLibelle4");
    QTest::addColumn<double>("hauteurContenu");

    QTest::newRow("cadre fractionnaire") << 6136.0 << 240.0 << 14214.0; // 14213.6
    QTest::newRow("demi vers le pair en dessous") << 6135.0 << 239.5 << 14212.0;
    QTest::newRow("demi vers le pair au-dessus") << 6135.0 << 240.5 << 14214.0;
}

void TestCalculRecette::hauteurContenuArrondie()
{
    QFETCH(double, W);
    QFETCH(double, hauteurLibelle4);
    QFETCH(double, hauteurContenu);

    MesuresRecette m;
    m.largeurPanneau = W;
    // Only the last box hangs from this heading, so half a twip here reaches the total unchanged.
    m.hauteurLibelle[4] = hauteurLibelle4;
    QCOMPARE(DisposerRecette(m).hauteurContenu, hauteurContenu);
}

QTEST_GUILESS_MAIN(TestCalculRecette)
#include "tst_calcul_recette.moc"
