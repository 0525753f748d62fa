// Browsing: the sort buttons' hover, the clicks, arrow keys, loss of focus, renames
// and right button of the two lists, and the list of origin they leave behind.
#include "DelegueRenommage.h"
#include "Frmmain.h"
#include "Pop.h"
#include "base/RoutinesBase.h"
#include "base/Schema.h"
#include "base/Texte.h"
#include "commun/BoutonImage.h"
#include "commun/Couleurs.h"
#include "commun/Panneau.h"
#include "commun/Peau.h"
#include "commun/RemplissageControles.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QTreeWidget>

using namespace commun;

namespace principal {

namespace {

const QColor Blanc = couleurBgr(0xFFFFFF);
const QColor Jaune = couleurBgr(0xFFFF);
const QColor Noir = couleurBgr(0);

// Where a rename of a top-list entry is written: the table the mode lists, by its
// key. The cost and difficulty words (modes 3 and 4) are fixed: nothing.
const base::Table *tableDeRenommage(ModeListe mode)
{
    const QString &table = DefinitionTris().at(int(mode)).table;
    return table.isEmpty() ? nullptr : base::TrouverTable(table);
}

bool motsFixes(std::optional<ModeListe> mode)
{
    return mode == ModeListe::TrisCout || mode == ModeListe::TrisDifficulte;
}

} // namespace

void Frmmain::connecterEvenements()
{
    for (int i = 0; i < 8; ++i) {
        connect(Bouton[i], &BoutonImage::entree, this, [this, i] { survolBouton(i, true); });
        connect(Bouton[i], &BoutonImage::sortie, this, [this, i] { survolBouton(i, false); });
    }
    for (QTreeWidget *l : {Liste, LFilms}) {
        l->installEventFilter(this);
        l->viewport()->installEventFilter(this);
    }
    // The fixed words of modes 3 and 4 are never edited, whatever started the edit.
    Liste->setItemDelegate(
        new DelegueRenommage([this] { return !motsFixes(modeEnVigueur()); },
                             [this](const QModelIndex &index, const QString &texte) {
                                 return renommerHaut(index, texte);
                             },
                             Liste));
    LFilms->setItemDelegate(new DelegueRenommage(
        {},
        [this](const QModelIndex &index, const QString &texte) {
            return renommerBas(index, texte);
        },
        LFilms));
    connect(pop->Modifier, &QAction::triggered, this, [this] { modifierEntree(); });
}

void Frmmain::detacherEvenements()
{
    for (QTreeWidget *l : {Liste, LFilms}) {
        l->removeEventFilter(this);
        l->viewport()->removeEventFilter(this);
        if (auto *delegue = qobject_cast<DelegueRenommage *>(l->itemDelegate()))
            delegue->desactiver();
    }
    for (QObject *enfant : findChildren<QObject *>())
        disconnect(enfant, nullptr, this, nullptr);
    disconnect(pop.get(), nullptr, this, nullptr);
    disconnect(pop->Modifier, nullptr, this, nullptr);
}

void Frmmain::survolBouton(int n, bool dedans)
{
    // Black marks the mode in force and stays under the pointer.
    BoutonImage *b = Bouton[n];
    if (b->couleurTexte() != Noir)
        b->setCouleurTexte(dedans ? Jaune : Blanc);
}

void Frmmain::CacherListeModif()
{
    for (QComboBox *c : {LCout, LDiff, LTeneur, LCategorie, LVerre, LMateriel, LQuantite, LMesure,
                         LIngre, LDureeReal})
        cacherEditeur(c);
    Scroll0->viewport()->update();
}

bool Frmmain::eventFilter(QObject *objet, QEvent *evenement)
{
    if (objet == SSSplash1) {
        // The first paint: the lookup lists of the start-up come right after it.
        if (evenement->type() == QEvent::Paint) {
            SSSplash1->removeEventFilter(this);
            QMetaObject::invokeMethod(this, &Frmmain::chargerListesEnAttente, Qt::QueuedConnection);
        }
        return false;
    }
    QTreeWidget *liste = nullptr;
    if (objet == Liste || objet == Liste->viewport())
        liste = Liste;
    else if (objet == LFilms || objet == LFilms->viewport())
        liste = LFilms;
    if (!liste)
        return QWidget::eventFilter(objet, evenement);

    const bool surVue = objet == liste->viewport();
    try {
        switch (evenement->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease: {
            if (!surVue)
                break;
            const auto *souris = static_cast<const QMouseEvent *>(evenement);
            if (souris->button() == Qt::RightButton) {
                if (evenement->type() == QEvent::MouseButtonPress)
                    liste == Liste ? boutonDroitListe() : boutonDroitLFilms();
                // The right button leaves the selection alone: the menu's commands act
                // on the entry that was shown.
                return true;
            }
            if (evenement->type() == QEvent::MouseButtonRelease &&
                souris->button() == Qt::LeftButton)
                liste == Liste ? clicListe() : clicLFilms();
            break;
        }
        case QEvent::KeyRelease: {
            // The view moves the selection on the key press; an auto-repeat release is
            // not the end of the key, so holding it shows one entry, at the last release.
            const auto *touche = static_cast<const QKeyEvent *>(evenement);
            if (surVue || touche->isAutoRepeat() ||
                (touche->key() != Qt::Key_Up && touche->key() != Qt::Key_Down))
                break;
            liste == Liste ? toucheListe() : clicLFilms();
            break;
        }
        case QEvent::FocusOut:
            if (!surVue)
                perteFocus(liste, *static_cast<const QFocusEvent *>(evenement));
            break;
        default:
            break;
        }
    } catch (...) {
        // Nothing leaves an event handler; the layers report their failures as values.
    }
    return QWidget::eventFilter(objet, evenement);
}

void Frmmain::clicListe()
{
    Liste->setEditTriggers(motsFixes(modeEnVigueur()) ? QAbstractItemView::NoEditTriggers
                                                      : QAbstractItemView::SelectedClicked);
    CacherListeModif();
    ListeHaute();
}

void Frmmain::toucheListe()
{
    CacherListeModif();
    ListeHaute();
}

void Frmmain::clicLFilms()
{
    CacherListeModif();
    if (LFilms->topLevelItemCount() == 0)
        return;
    QTreeWidgetItem *entree = LFilms->currentItem();
    const std::optional<qint64> numero = base::NumeroDeCle(CleDe(entree));
    if (!numero)
        return;
    AfficherRecette(*numero);
    LTDroit->setText(entree->text(0));
    definirListeOrigine(QStringLiteral("B"));
    Outils[2]->show();
    LBtn[2]->show();
    ChargerLesListesCombo();
    Scroll0->show();
}

void Frmmain::perteFocus(QTreeWidget *liste, const QFocusEvent &focus)
{
    // A pop-up menu or another application taking the focus is no loss of focus of the
    // list, nor is its own editor taking it.
    if (focus.reason() == Qt::PopupFocusReason || focus.reason() == Qt::ActiveWindowFocusReason)
        return;
    if (const QWidget *nouveau = QApplication::focusWidget();
        nouveau && liste->isAncestorOf(nouveau))
        return;
    liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void Frmmain::boutonDroitListe()
{
    definirListeOrigine(QString());
    const std::optional<ModeListe> mode = modeEnVigueur();
    if (!mode || motsFixes(mode))
        return;
    const bool recettes = *mode == ModeListe::TrisRecettes;
    pop->Ajouter->setEnabled(true);
    pop->Modifier->setEnabled(true);
    // A group is offered for deletion only when the group last shown has no recipe.
    pop->Supprimer->setEnabled(recettes || LFilms->topLevelItemCount() == 0);
    if (recettes)
        definirListeOrigine(QStringLiteral("H"));
    pop->ouvrirMenu1();
}

void Frmmain::boutonDroitLFilms()
{
    definirListeOrigine(QStringLiteral("B"));
    pop->Ajouter->setEnabled(true);
    pop->Modifier->setEnabled(true);
    pop->Supprimer->setEnabled(true);
    pop->ouvrirMenu1();
}

void Frmmain::modifierEntree()
{
    QTreeWidget *liste = ListeOrigine() == QLatin1String("B") ? LFilms : Liste;
    liste->setEditTriggers(QAbstractItemView::SelectedClicked);
    liste->setFocus(Qt::OtherFocusReason);
    if (QTreeWidgetItem *entree = liste->currentItem())
        liste->editItem(entree, 0);
}

bool Frmmain::renommerHaut(const QModelIndex &index, const QString &texte)
{
    // The table of the mode the list holds, not of the stored Tris: after a switch
    // that failed the two differ, and the entries are those of the list.
    const std::optional<ModeListe> mode = modeEnVigueur();
    const base::Table *cible = mode ? tableDeRenommage(*mode) : nullptr;
    if (!cible)
        return false;
    // Written even when the text did not change.
    return renommer(cible->nom, cible->cle, index, texte);
}

bool Frmmain::renommerBas(const QModelIndex &index, const QString &texte)
{
    if (texte == index.data(Qt::DisplayRole).toString())
        return false;
    return renommer(QStringLiteral("Cocktails"), QStringLiteral("Numero"), index, texte);
}

bool Frmmain::renommer(const QString &table, const QString &champCle, const QModelIndex &index,
                       const QString &texte)
{
    const std::optional<qint64> numero = base::NumeroDeCle(index.data(RoleCle).toString());
    if (!numero)
        return false;
    const base::Statut statut = base::RenommerEntree(table, *numero, texte, champCle);
    if (!statut.ok()) {
        // The user must know the new name did not take: the entry shows the stored one.
        signalerErreur(statut.erreur().message);
        return false;
    }
    return true;
}

} // namespace principal
