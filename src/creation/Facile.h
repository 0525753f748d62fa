#pragma once

#include "RecetteSaisie.h"

#include <QList>
#include <QUrl>
#include <QWidget>
#include <array>

namespace principal {
class Frmmain;
} // namespace principal
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QScrollArea;
class QTextEdit;
class QWebEngineView;

namespace commun {
class BoutonImage;
class Panneau;
class Peau;
} // namespace commun

namespace creation {

class PageFacile;

// The web import window: the partner site in an embedded browser and, after an import,
// the review panel `Fond` in its place, whose create button stores the recipe. Loaded
// once per run and only hidden when left, so its page, history and boxes stay.
// Controls carry their names (`WebBrowser1`, `Navi_0`, `Analyse`, `Fond`, `Qte_0` …).
class Facile : public QWidget
{
    Q_OBJECT

public:
    explicit Facile(principal::Frmmain &principale, QWidget *parent = nullptr);
    ~Facile() override;

    // Stores the recipe the panel holds (creation::CreerRecette, web variant) and
    // reports a refusal or a failure itself; sets RecetteCreee only after the commit.
    void CreerRecette();
    bool RecetteCreee() const { return m_recetteCreee; }
    creation::RecetteSaisie saisie() const;

    // The rows of the panel: row 0 always, rows 1 and up as the import adds them.
    int nombreLignes() const { return int(Ingre.size()); }
    void ajouterLigne();
    // Removes rows 1 and up and empties row 0.
    void reduireALaLigneZero();

    // The import of a page: empties the panel, fills it from `source`, the markup of the
    // page shown at `adresse` (SourceDeLaPage), and downloads the recipe's picture.
    // True when the page was too long to be taken whole.
    bool RecupererRecette(const QString &source, const QUrl &adresse);

    // Where the page test of the page on display stands: the number of answers taken.
    int testsDePage() const { return m_testsDePage; }

signals:
    // A page test has given its answer (Analyse shown or hidden).
    void pageTestee();

private:
    void construire();
    void construireNavigation();
    void construireFond();
    void construireLignes(QWidget *parent);
    void charger();
    void testerPage();
    void importer();
    void revenir();
    void clicCreer();
    void clicQuit();
    void montrerNavigation(bool visible);

public:
    // Controls named by the window's design; arrays are written Name(i).
    commun::Peau *SSSplash1 = nullptr;
    QWebEngineView *WebBrowser1 = nullptr;
    QLabel *Status = nullptr;
    std::array<commun::BoutonImage *, 2> Navi{};
    commun::BoutonImage *GotO1 = nullptr;
    commun::BoutonImage *Analyse = nullptr;
    commun::BoutonImage *Quit = nullptr;
    QLineEdit *NomPhoto = nullptr;
    QLineEdit *Temp = nullptr;
    QLabel *Ingredients = nullptr;

    commun::Panneau *Fond = nullptr;
    commun::Peau *FondPeau = nullptr;
    QLineEdit *TitreRecette = nullptr;
    QLabel *calorie = nullptr;
    commun::Panneau *CadrePhoto = nullptr;
    QLabel *Photo = nullptr;
    commun::BoutonImage *Creer = nullptr;
    commun::BoutonImage *Revenir = nullptr;
    std::array<QTextEdit *, 2> Saisie{};
    QLineEdit *DReal = nullptr;
    std::array<QLineEdit *, 6> Liste{};
    QLabel *Image1 = nullptr;
    QScrollArea *Scroll1 = nullptr;
    QWidget *ContenuLignes = nullptr;
    QList<QLineEdit *> Qte;
    QList<QLineEdit *> Qte2;
    QList<QLineEdit *> Ingre;
    QListWidget *ListeIngre = nullptr;
    QComboBox *LQte = nullptr;
    QComboBox *LQte2 = nullptr;
    QComboBox *LIngre = nullptr;

private:
    principal::Frmmain &m_principale;
    PageFacile *m_page = nullptr;
    bool m_recetteCreee = false;
    QImage m_image;       // the picture Photo shows; null for none
    int m_generation = 0; // one per page shown: a late answer of the page test is dropped
    int m_testsDePage = 0;
    QString m_pageEnCours; // the status text of the page being opened; empty once loaded
};

} // namespace creation
