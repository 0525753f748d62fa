// The recipe panel: putting one recipe on display.
#include "AjusterImageWidget.h"
#include "DisposerRecetteWidget.h"
#include "FenetresOutils.h"
#include "Frmmain.h"
#include "base/RoutinesBase.h"
#include "base/Texte.h"
#include "commun/BoutonImage.h"
#include "commun/CurseurSablier.h"
#include "commun/LectureImage.h"
#include "commun/Panneau.h"
#include "commun/RemplissageControles.h"
#include "commun/TexteAffiche.h"

#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTextEdit>

using namespace commun;

namespace principal {

namespace {

void montrerPartie(BoutonImage *b, const PartieLigne &partie)
{
    b->setTexte(partie.legende);
    b->setToolTip(infoBulleLitterale(partie.infobulle));
    QFont police = b->police();
    police.setUnderline(partie.souligne);
    b->setPolice(police);
    b->show();
}

} // namespace

void Frmmain::viderLigne(int i)
{
    for (BoutonImage *b : {Quantite[i], Mesure[i], Ingre[i]})
        montrerPartie(b, PartieLigne{});
}

void Frmmain::AfficherIngredients(qint64 numero)
{
    CurseurSablier sablier;
    viderLigne(0);
    while (Ingre.size() > 1)
        retirerLigneIngredients();
    const QList<LigneAffichee> lignes = LireIngredients(numero);
    m_lignesStockees.clear();
    for (int i = 0; i < lignes.size(); ++i) {
        m_lignesStockees.append(lignes[i].stockee);
        if (i > 0)
            ajouterLigneIngredients();
        montrerPartie(Quantite[i], lignes[i].quantite);
        montrerPartie(Mesure[i], lignes[i].mesure);
        montrerPartie(Ingre[i], lignes[i].ingredient);
    }
    DisposerRecette();
}

void Frmmain::DisposerRecette()
{
    ControlesRecette c;
    c.panneau = Scroll0;
    c.contenu = ContenuRecette;
    c.cadrePhoto = CadrePhoto;
    for (int i = 0; i < 11; ++i)
        c.libelle[i] = Libelle[i];
    for (int i = 0; i < 7; ++i)
        c.data[i] = Data[i];
    for (int i = 0; i < Ingre.size(); ++i)
        c.lignes.append({Quantite[i], Mesure[i], Ingre[i]});
    c.saisie = {Saisie[0], Saisie[1]};
    c.lCategorie = LCategorie;
    c.lVerre = LVerre;
    c.lDureeReal = LDureeReal;
    c.lMateriel = LMateriel;
    c.lTeneur = LTeneur;
    principal::DisposerRecette(c);
}

void Frmmain::afficherPhoto(const QString &nom)
{
    Photo->hide();
    const QImage image = LireImage(CheminPhoto(nom));
    if (image.isNull()) {
        Photo->clear();
        CadrePhoto->setTexte(QStringLiteral("Pas de photo"));
    } else {
        Photo->setPixmap(QPixmap::fromImage(image));
        CadrePhoto->setTexte(QString());
    }
    AjusterPhoto(*CadrePhoto, *Photo);
    Photo->show();
}

void Frmmain::AjusterPhoto(const QWidget &Cadre, QLabel &Img)
{
    if (Img.pixmap().isNull())
        ImageTemp->clear();
    else
        ImageTemp->setPixmap(Img.pixmap());
    AjusterImage(Cadre, Img, *ImageTemp);
}

QColor Frmmain::couleurCadrePhoto() const
{
    return CadrePhoto->couleurFond();
}

void Frmmain::afficherTextes(const ValeursRecette &valeurs)
{
    // The program's own setting of the texts is no user edit: nothing is saved.
    const QSignalBlocker bloque0(Saisie[0]);
    const QSignalBlocker bloque1(Saisie[1]);
    if (valeurs.preparation.isNull())
        Saisie[0]->clear();
    else
        Saisie[0]->setHtml(base::Rogner(valeurs.preparation.toString()));
    if (valeurs.deco.isNull())
        Saisie[1]->clear();
    else
        Saisie[1]->setHtml(base::Rogner(valeurs.deco.toString()));
    if (valeurs.deco.isNull() || base::Rogner(Saisie[1]->toPlainText()).isEmpty()) {
        // Empty complements: what the user types first shows in white.
        QTextCursor curseur(Saisie[1]->document());
        curseur.setPosition(0);
        curseur.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        QTextCharFormat blanc;
        blanc.setForeground(Qt::white);
        curseur.mergeCharFormat(blanc);
        Saisie[1]->setTextCursor(curseur);
        Saisie[1]->setTextColor(Qt::white);
    }
}

void Frmmain::AfficherRecette(qint64 numero)
{
    // Until the recipe is read, no recipe is on display: the panel's writes would
    // otherwise go to the one shown before.
    m_recetteAffichee.reset();
    AfficherIngredients(numero);
    ContenuRecette->setFixedHeight(0);
    DisposerRecette();

    const auto valeurs = LireRecette(numero);
    if (valeurs.ok() && valeurs->has_value()) {
        const ValeursRecette &v = **valeurs;
        for (int i = 0; i < 7; ++i)
            Data[i]->setTexte(v.data[i]);
        afficherPhoto(v.photo);
        afficherTextes(v);
        m_recetteAffichee = numero;
        // The content height is the layout's, set by the run above: the fields filled
        // since change no place.
        return;
    }
    // A number without recipe keeps what the panel shows, and no recipe is on display.
    if (valeurs.ok())
        return;
    // A recipe that cannot be read leaves nothing of another one under its title.
    viderPanneauRecette();
    signalerErreur(QStringLiteral("La recette ne peut pas être affichée. ") +
                   valeurs.erreur().message);
}

void Frmmain::RetirerRecetteAffichee()
{
    m_recetteAffichee.reset();
    m_lignesStockees.clear();
    CacherListeModif();
    Scroll0->hide();
    Outils[2]->hide();
    LBtn[2]->hide();
    LTDroit->clear();
    // Nothing of the recipe stays to be copied, printed or shown again.
    viderPanneauRecette();
    FenetresOutils::oublier(2);
}

void Frmmain::viderPanneauRecette()
{
    viderLigne(0);
    while (Ingre.size() > 1)
        retirerLigneIngredients();
    for (BoutonImage *d : Data)
        d->setTexte(QString());
    afficherPhoto(QString());
    afficherTextes(ValeursRecette{});
    DisposerRecette();
}

void Frmmain::ChargerLesListesCombo()
{
    m_listesEnAttente = m_listesApresAffichage;
    if (m_listesEnAttente)
        return;
    struct Chargement
    {
        QComboBox *editeur;
        const char *table;
        int data; // the field whose caption the editor's text takes, or -1
    };
    const Chargement chargements[] = {
        {LCategorie, "Categorie", 6},  {LVerre, "Verre", 0},        {LMateriel, "Realisation", 1},
        {LMesure, "Mesure", -1},       {LQuantite, "Quantite", -1}, {LIngre, "Ingredient", -1},
        {LDureeReal, "DureeReal", -1}, {LTeneur, "VIN", -1},
    };
    for (const Chargement &c : chargements) {
        const QString table = QString::fromLatin1(c.table);
        const auto libelles = base::ChargerCombo(table, table);
        RemplirCombo(*c.editeur, libelles.ok() ? *libelles : QStringList());
        if (c.data >= 0) {
            const QSignalBlocker bloque(c.editeur);
            c.editeur->setEditText(Data[c.data]->texte());
        }
    }
}

void Frmmain::chargerListesEnAttente()
{
    if (m_listesEnAttente)
        ChargerLesListesCombo();
}

} // namespace principal
