// The list modes of the main window: filling both lists, the sort buttons' switch
// and the selection of the top list.
#include "BarreChargement.h"
#include "EtatProgramme.h"
#include "Filtre.h"
#include "Frmmain.h"
#include "RemplissageListes.h"
#include "base/Texte.h"
#include "commun/AffichageTemporaire.h"
#include "commun/BoutonImage.h"
#include "commun/Couleurs.h"
#include "commun/CurseurSablier.h"
#include "commun/Dialogues.h"
#include "commun/Panneau.h"
#include "commun/Reglages.h"
#include "commun/RemplissageControles.h"
#include "commun/Twips.h"

#include <QApplication>
#include <QLabel>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QTimer>
#include <QTreeWidget>

using namespace commun;

namespace principal {

namespace {

// The entries a progressive fill shows at once: more than the top list shows in any
// mode (about 30 rows); and those of each later part.
constexpr int PremiereVue = 100;
// With these two sizes, a list of 2500 entries arrives as 100, 1000, 1000 and 400.
constexpr int PartieSuivante = 1000;

} // namespace

void Frmmain::InitCouleurSelection()
{
    // Kept in the form couleurBgr takes, since surligner passes it through there before painting.
    etat::CouleurSelection = 0xFF0000;
}

void Frmmain::signalerErreur(const QString &message)
{
    // Raised by clicBouton while it falls back to the stored mode, so that one click reports one
    // failure.
    if (m_sansMessage)
        return;
    Dialogues::message(message, Icone::Exclamation, Boutons::Ok, this);
}

void Frmmain::appliquerDispositionMode(ModeListe mode)
{
    // The recipe mode needs a single tall list. The other modes split the height: groups on top,
    // the chosen group's recipes in LFilms below.
    if (mode == ModeListe::TrisRecettes) {
        Liste->resize(Liste->width(), twips::versPixels(8300));
        LFilms->hide();
        LTCentre2->hide();
        return;
    }
    Liste->resize(Liste->width(), twips::versPixels(3920));
    LFilms->clear();
    LFilms->setGeometry(LFilms->x(), twips::versPixels(6405), LFilms->width(),
                        twips::versPixels(4000));
    LFilms->show();
    LTCentre2->show();
}

// Fills Liste and selects its first entry, but leaves the details to ListeHaute, which callers run
// next. False means the first read failed; true may come while later parts are still to be read.
bool Frmmain::RemplirListe(ModeListe mode, const QString &titre,
                           const std::optional<QString> &suffixe)
{
    std::optional<QString> erreur;
    // Must come before the list is cleared: a pending part of the former fill would otherwise be
    // added to the new list.
    finirRemplissage();
    {
        CurseurSablier sablier;
        Liste->clear();
        Liste->setProperty("tag", QString::number(int(mode)));
        // Both keys belong to the former entries. With m_derniereCle empty, ListeHaute also
        // accepts a first entry whose key was the last one shown.
        m_derniereCle.clear();
        m_cleSurlignee.clear();
        appliquerDispositionMode(mode);

        Pb->setValeur(0);
        AffichageTemporaire chargement(Chargement);
        LTGauche->setText(titre);
        LTGauche->setProperty("tag", titre);
        LBGauche->clear();

        // Stays empty when the list is read whole. It outlives the lambda because the position to
        // resume from is needed after the first entries are in.
        std::optional<DebutListeHaute> debut;
        const auto contenu = [&]() -> base::Resultat<ContenuListeHaute> {
            if (!m_remplissageProgressif)
                return LireListeHaute(mode, suffixe, [this](int p) { Pb->setValeur(p); });
            auto lu = LireDebutListeHaute(mode, suffixe, PremiereVue);
            if (!lu.ok())
                return lu.erreur();
            debut = *lu;
            return debut->contenu;
        }();
        if (contenu.ok()) {
            AjouterALaListe(*Liste, contenu->entrees, Img);
            LBGauche->setText(contenu->compte);
            LBGauche->repaint();
            if (QTreeWidgetItem *premiere = Liste->topLevelItem(0)) {
                Liste->setCurrentItem(premiere);
                LTDroit->setText(premiere->text(0));
                surligner(CleDe(premiere));
            }
            if (debut && debut->suite) {
                // For example, 100 entries read out of 2500 give 4. The lower bound of 1 avoids a
                // division by zero.
                Pb->setValeur(100 * debut->lus / std::max(1, debut->total));
                m_suite = SuiteRemplissage{mode, *debut->suite, debut->lus, debut->total};
            }
        } else {
            RetirerRecetteAffichee();
            erreur = contenu.erreur().message;
        }
    }
    m_listeRemplie = !erreur;
    // Told once the hourglass and the loading panel are gone: the fill is over.
    if (erreur) {
        signalerErreur(*erreur);
        return false;
    }
    // m_suite and the event filter live together: both are set up in this method and both end in
    // finirRemplissage.
    if (m_suite) {
        // Whatever the user does next finds the whole list: the rest is read first.
        m_avantSaisie = new Filtre(this, [this](QEvent &e) {
            switch (e.type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::ShortcutOverride:
            case QEvent::Wheel:
            case QEvent::TouchBegin:
                terminerRemplissage();
                break;
            default:
                break;
            }
            // False lets the event go on to its receiver, which by then finds the list complete.
            return false;
        });
        qApp->installEventFilter(m_avantSaisie);
        // A zero timer returns to the event loop between parts, so the window can still respond.
        QTimer::singleShot(0, this, &Frmmain::continuerRemplissage);
    }
    return true;
}

void Frmmain::continuerRemplissage()
{
    // A timer may fire after its fill was finished or dropped; it then finds no m_suite and the
    // chain stops.
    if (!m_suite)
        return;
    lirePartieSuivante();
    if (m_suite)
        QTimer::singleShot(0, this, &Frmmain::continuerRemplissage);
}

void Frmmain::terminerRemplissage()
{
    // The loop ends on failure too, because lirePartieSuivante then calls finirRemplissage, which
    // empties m_suite.
    while (m_suite)
        lirePartieSuivante();
}

// Needs m_suite to be set; both callers test it first.
void Frmmain::lirePartieSuivante()
{
    const auto partie = LireSuiteListeHaute(m_suite->mode, m_suite->position, PartieSuivante);
    if (!partie.ok()) {
        // The list keeps what it has; the marked sort button fills it again. Told once
        // the event at hand, maybe a user's input, is through.
        finirRemplissage();
        m_listeRemplie = false;
        // The message is copied into the lambda, since partie is gone by the time the timer fires.
        QTimer::singleShot(0, this,
                           [this, message = partie.erreur().message] { signalerErreur(message); });
        return;
    }
    AjouterALaListe(*Liste, partie->entrees, Img);
    m_suite->lus += partie->lus;
    // Without a next position this was the last part. finirRemplissage empties m_suite, so nothing
    // may use it after this point.
    if (partie->suite)
        m_suite->position = *partie->suite;
    else
        finirRemplissage();
}

void Frmmain::finirRemplissage()
{
    if (!m_suite)
        return;
    m_suite.reset();
    // Not deleted here: this may run inside its own filtering.
    qApp->removeEventFilter(m_avantSaisie);
    m_avantSaisie->deleteLater();
    m_avantSaisie = nullptr;
}

// False means only that the fill failed. A number that matches no mode returns true and leaves the
// lists' contents as they were.
bool Frmmain::AfficherListe(int typeListe)
{
    LTCentre2->show();
    Scroll0->hide();
    const std::optional<ModeListe> mode = ModeDepuisNombre(typeListe);
    if (!mode)
        return true;
    const DefinitionTri &def = DefinitionTris().at(typeListe);
    if (!RemplirListe(*mode, def.titre, def.suffixe))
        return false;
    // Shows the first entry's recipe or group.
    ListeHaute();
    if (*mode == ModeListe::TrisRecettes)
        Scroll0->setVisible(Liste->topLevelItemCount() > 0);

    Liste->raise();
    const bool garnie = Liste->topLevelItemCount() > 0;
    Liste->setCursor(garnie ? CurseurListes : Qt::ArrowCursor);
    if (garnie)
        LFilms->setCursor(Liste->cursor());
    return true;
}

void Frmmain::clicBouton(int n)
{
    BoutonImage *bouton = Bouton[n];
    if (!bouton->estEnfonce())
        return;
    const std::optional<qint64> stocke =
        LireTris(Reglages::lire(Reglages::SectionSettings, Reglages::CleTris, QStringLiteral("0")));
    const qint64 tris = stocke.value_or(0);
    if (tris == n && m_listeRemplie)
        return; // the mode in force: the button only stays pressed
    const std::optional<ModeListe> ancien = ModeDepuisNombre(tris);
    // White text for a mode not in force, black for the one in force. A failed fill below turns
    // this button black again.
    if (ancien)
        Bouton[int(*ancien)]->setCouleurTexte(couleurBgr(0xFFFFFF));
    m_derniereCle.clear();
    bool affichee = false;
    {
        // Only this call fills in parts. The flag returns to its former value at the end of the
        // block, before the fallback below, while the parts still to come depend on m_suite alone.
        const QScopedValueRollback progressif(m_remplissageProgressif, true);
        affichee = AfficherListe(n);
    }
    if (!affichee) {
        // The stored mode stays in force: its button keeps the mark, and the list, its
        // title and tag come back to it (the failure was told once). When that fill
        // fails too, the marked button refills.
        if (ancien) {
            Bouton[int(*ancien)]->setCouleurTexte(couleurBgr(0));
            const QScopedValueRollback sansMessage(m_sansMessage, true);
            AfficherListe(int(*ancien));
        }
        bouton->setEnfonce(false);
        return;
    }
    // Stored only after a successful fill, so a failed click leaves the former mode for the next
    // start or restore.
    Reglages::ecrire(Reglages::SectionSettings, Reglages::CleTris, n);
    bouton->setCouleurTexte(couleurBgr(0));
    bouton->setEnfonce(false);
}

// Searches the entries loaded so far, one by one; an empty or unknown key gives null.
QTreeWidgetItem *Frmmain::entreeTopParCle(const QString &cle) const
{
    if (cle.isEmpty())
        return nullptr;
    for (int i = 0, n = Liste->topLevelItemCount(); i < n; ++i) {
        QTreeWidgetItem *item = Liste->topLevelItem(i);
        if (CleDe(item) == cle)
            return item;
    }
    return nullptr;
}

void Frmmain::enfoncerBouton(int n)
{
    Bouton[n]->setEnfonce(true);
}

// An unknown key leaves the selection as it is.
void Frmmain::SelectionnerCle(const QString &cle)
{
    QTreeWidgetItem *entree = entreeTopParCle(cle);
    if (!entree)
        return;
    Liste->setCurrentItem(entree);
    ListeHaute();
    Liste->scrollToItem(entree);
}

void Frmmain::surligner(const QString &cle)
{
    // The highlight follows the key, so a re-sort or an insertion never leaves two
    // entries highlighted.
    if (QTreeWidgetItem *ancien = entreeTopParCle(m_cleSurlignee);
        ancien && m_cleSurlignee != cle) {
        // An empty value removes the entry's own colour and font, so it takes the list's defaults
        // again.
        ancien->setData(0, Qt::ForegroundRole, QVariant());
        ancien->setData(0, Qt::FontRole, QVariant());
    }
    m_cleSurlignee = cle;
    QTreeWidgetItem *entree = entreeTopParCle(cle);
    if (!entree)
        return;
    entree->setForeground(0, couleurBgr(etat::CouleurSelection));
    QFont gras = Liste->font();
    gras.setBold(true);
    entree->setFont(0, gras);
    // The position counts from 1: the first entry gives "1".
    LTDroit->setProperty("tag", QString::number(Liste->indexOfTopLevelItem(entree) + 1));
}

void Frmmain::ListeHaute()
{
    if (Liste->topLevelItemCount() == 0) {
        RetirerRecetteAffichee();
        return;
    }
    QTreeWidgetItem *choisie = Liste->currentItem();
    // In Qt the current item can be unselected; such an entry is not shown.
    if (!choisie || !choisie->isSelected())
        return;
    const QString cle = CleDe(choisie);
    // Repeated calls for the same entry stop here. To force a reload, m_derniereCle must be
    // cleared first.
    if (cle == m_derniereCle)
        return;
    Scroll0->hide();
    m_derniereCle = cle;
    const std::optional<ModeListe> mode = modeEnVigueur();
    // A group is no recipe: the one shown before goes, its title with it.
    if (mode != ModeListe::TrisRecettes)
        RetirerRecetteAffichee();
    // Set after RetirerRecetteAffichee, which would take the new title away.
    LTDroit->setText(choisie->text(0));
    surligner(cle);
    etat::NumeroSelection = qint32(base::NumeroDeCle(cle).value_or(0));

    if (!mode)
        return;
    if (*mode == ModeListe::TrisRecettes) {
        AfficherRecette(etat::NumeroSelection);
        definirListeOrigine(QStringLiteral("H"));
        Outils[2]->show();
        LBtn[2]->show();
        ChargerLesListesCombo();
        Scroll0->show();
        return;
    }
    ListerRecettesLiees(*mode);
    // Counts the rows just loaded. After a failed read LFilms is empty, so the count is 0.
    LBGauche->setText(base::AvecSigne(LFilms->topLevelItemCount()) +
                      QStringLiteral(" Recette(s) ..."));
}

void Frmmain::ListerRecettesLiees(ModeListe mode)
{
    std::optional<QString> erreur;
    {
        CurseurSablier sablier;
        LFilms->clear();
        const std::optional<qint64> numero = base::NumeroDeCle(CleDe(Liste->currentItem()));
        if (!numero)
            return;
        // The qualifier picks the free function; the bare name would find this member instead.
        const auto recettes = principal::ListerRecettesLiees(mode, *numero);
        if (recettes.ok())
            AjouterALaListe(*LFilms, *recettes, Img);
        else
            erreur = recettes.erreur().message;
    }
    // Told outside the block, once the hourglass is gone.
    if (erreur)
        signalerErreur(*erreur);
}

} // namespace principal
