// The recipe panel's in-place editors: the value fields Data(0..6) with their combo
// boxes, and the parts of the ingredient rows. Every write goes to the recipe on
// display, through the non-widget routines of EditionRecette.
#include "EditionRecette.h"
#include "Filtre.h"
#include "Frmmain.h"
#include "base/RechercheEntree.h"
#include "base/RoutinesBase.h"
#include "base/Texte.h"
#include "commun/BoutonImage.h"
#include "commun/Dialogues.h"
#include "commun/Panneau.h"
#include "commun/TexteAffiche.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextEdit>
#include <functional>

using namespace commun;

namespace principal {

namespace {

void filtrer(QObject *cible, QObject *proprietaire, std::function<bool(QEvent &)> action)
{
    cible->installEventFilter(new Filtre(proprietaire, std::move(action)));
}

// The field of Cocktails that each value field Data(i) writes.
constexpr int PositionDuChamp[7] = {3, 5, 8, 9, 10, 11, 2};

bool estEntree(const QEvent &e)
{
    if (e.type() != QEvent::KeyPress)
        return false;
    const int touche = static_cast<const QKeyEvent &>(e).key();
    return touche == Qt::Key_Return || touche == Qt::Key_Enter;
}

// True when w is the editor or one of its children, also one in a window of its own
// such as its drop-down list.
bool dansEditeur(const QWidget *w, const QComboBox *editeur)
{
    for (; w; w = w->parentWidget()) {
        if (w == editeur)
            return true;
    }
    return false;
}

// The editor's loss of focus hides it. The focus going to its own list does not count,
// whatever reason the platform gives: on the first click of a window not yet active,
// the list takes the focus with no pop-up reason.
bool pertDeFocus(const QEvent &e, const QComboBox *editeur)
{
    if (e.type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason raison = static_cast<const QFocusEvent &>(e).reason();
    return raison != Qt::PopupFocusReason && raison != Qt::ActiveWindowFocusReason &&
           !dansEditeur(QApplication::focusWidget(), editeur);
}

void montrer(BoutonImage *champ, const QString &texte)
{
    champ->setTexte(texte);
    champ->setToolTip(infoBulleLitterale(texte));
}

} // namespace

void Frmmain::cacherEditeur(QComboBox *editeur)
{
    // A hidden editor that kept the focus would pass it on, and the panel would scroll
    // to bring the editor's text cursor into view: sideways, or down to a lower row.
    if (dansEditeur(QApplication::focusWidget(), editeur))
        editeur->clearFocus();
    editeur->hide();
}

bool Frmmain::RechercherNumero(const QString &Data, qint64 &Numero, const QString &NomChamp,
                               const QString &NumChamp)
{
    const auto trouve = base::RechercherNumero(Data, NomChamp, NumChamp);
    if (!trouve.ok())
        return false;
    if (*trouve)
        Numero = **trouve;
    return true;
}

void Frmmain::connecterEditeurs()
{
    QComboBox *editeurs[7] = {LVerre, LMateriel, LCout, LDiff, LTeneur, LDureeReal, LCategorie};
    for (int i = 0; i < 7; ++i) {
        Data[i]->connecterAction(this, [this, i] { ouvrirEditeurData(i); });
        QComboBox *e = editeurs[i];
        // What the user types is stored as typed: no completion picks an entry for them.
        if (e->isEditable())
            e->setCompleter(nullptr);
        if (i == 2 || i == 3) {
            connect(e, &QComboBox::activated, this,
                    [this, i](int position) { validerCode(i, position); });
        } else {
            connect(e, &QComboBox::activated, this, [this, i] { validerLien(i); });
        }
        filtrer(e, this, [this, i, e](QEvent &ev) {
            if (estEntree(ev) && i != 2 && i != 3) {
                validerLien(i);
                return true;
            }
            if (pertDeFocus(ev, e))
                cacherEditeur(e);
            return false;
        });
    }
    QComboBox *lignes[3] = {LQuantite, LMesure, LIngre};
    for (int c = 0; c < 3; ++c) {
        QComboBox *e = lignes[c];
        e->setCompleter(nullptr);
        connect(e, &QComboBox::activated, this, [this, c] { validerLigne(c); });
        filtrer(e, this, [this, e](QEvent &ev) {
            // Enter stores nothing here: only a choice in the list does.
            if (estEntree(ev))
                return true;
            if (pertDeFocus(ev, e))
                cacherEditeur(e);
            return false;
        });
    }
    connect(Scroll0->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { CacherListeModif(); });

    for (int i = 0; i < 2; ++i) {
        connect(Saisie[i], &QTextEdit::textChanged, this, [this, i] { enregistrerTexte(i); });
        // The right button colours a selection; there is no context menu.
        Saisie[i]->setContextMenuPolicy(Qt::PreventContextMenu);
        filtrer(Saisie[i]->viewport(), this, [this, i](QEvent &ev) {
            if (ev.type() == QEvent::MouseButtonRelease &&
                static_cast<QMouseEvent &>(ev).button() == Qt::RightButton)
                colorerSelection(i);
            return false;
        });
    }
    for (QWidget *cible : {static_cast<QWidget *>(CadrePhoto), static_cast<QWidget *>(Photo)}) {
        filtrer(cible, this, [this](QEvent &ev) {
            if (ev.type() != QEvent::MouseButtonPress)
                return false;
            commandePhoto(static_cast<QMouseEvent &>(ev));
            return true;
        });
    }
}

void Frmmain::connecterPartiesLigne(const std::array<BoutonImage *, 3> &ligne)
{
    for (int c = 0; c < 3; ++c) {
        BoutonImage *partie = ligne[c];
        partie->connecterAction(this, [this, c, partie] { ouvrirEditeurLigne(c, partie); });
    }
}

void Frmmain::ouvrirEditeurData(int i)
{
    QComboBox *editeurs[7] = {LVerre, LMateriel, LCout, LDiff, LTeneur, LDureeReal, LCategorie};
    QComboBox *e = editeurs[i];
    chargerListesEnAttente();
    CacherListeModif();
    const bool garni = e->count() > 0;
    if (i <= 1) {
        // Its text is what the refill or the user last put there.
        e->move(garni ? Data[i]->x() : e->x(), Data[i]->y());
    } else {
        if (garni) {
            const QSignalBlocker bloque(e);
            if (e->isEditable())
                e->setEditText(Data[i]->texte());
            else
                e->setCurrentIndex(e->findText(Data[i]->texte(), Qt::MatchExactly));
        }
        e->move(Data[i]->pos());
    }
    e->raise();
    e->show();
}

void Frmmain::validerLien(int i)
{
    QComboBox *editeurs[7] = {LVerre, LMateriel, nullptr, nullptr, LTeneur, LDureeReal, LCategorie};
    QComboBox *e = editeurs[i];
    const QString texte = e->currentText();
    const bool vin = i == 4;
    // A refused text leaves the editor open, without a word.
    if (texte == Data[i]->texte() || (!vin && base::Rogner(texte).isEmpty()))
        return;
    if (!m_recetteAffichee)
        return;
    const auto legende = LierChampRecette(*m_recetteAffichee, PositionDuChamp[i], texte);
    if (!legende.ok()) {
        // The field keeps what is stored; the wine advice fails silently.
        if (!vin)
            signalerErreur(legende.erreur().message);
        return;
    }
    montrer(Data[i], *legende);
    cacherEditeur(e);
    Scroll0->viewport()->update();
}

void Frmmain::validerCode(int i, int position)
{
    QComboBox *e = i == 2 ? LCout : LDiff;
    if (!m_recetteAffichee || position < 0)
        return;
    if (!base::ModifierChamp(QStringLiteral("Cocktails"), *m_recetteAffichee, position,
                             QStringLiteral("Numero"), PositionDuChamp[i])
             .ok())
        return;
    montrer(Data[i], e->itemText(position));
    Data[i]->setProperty("tag", QString::number(position));
    cacherEditeur(e);
    Scroll0->viewport()->update();
}

void Frmmain::ouvrirEditeurLigne(int colonne, BoutonImage *partie)
{
    QComboBox *editeurs[3] = {LQuantite, LMesure, LIngre};
    const QList<BoutonImage *> &parties = colonne == 0 ? Quantite : colonne == 1 ? Mesure : Ingre;
    const int i = int(parties.indexOf(partie));
    if (i < 0)
        return;
    QComboBox *e = editeurs[colonne];
    chargerListesEnAttente();
    CacherListeModif();
    {
        const QSignalBlocker bloque(e);
        e->setEditText(partie->texte());
    }
    e->setGeometry(partie->x(), partie->y(), partie->width(), e->height());
    e->setProperty("tag", QString::number(i));
    e->raise();
    e->show();
}

void Frmmain::validerLigne(int colonne)
{
    QComboBox *editeurs[3] = {LQuantite, LMesure, LIngre};
    QComboBox *e = editeurs[colonne];
    const QList<BoutonImage *> &parties = colonne == 0 ? Quantite : colonne == 1 ? Mesure : Ingre;
    const int i = e->property("tag").toInt();
    if (i < 0 || i >= parties.size() || e->currentText() == parties[i]->texte())
        return;
    if (!m_recetteAffichee)
        return;
    const qint64 recette = *m_recetteAffichee;
    const std::optional<LigneStockee> stockee =
        i < m_lignesStockees.size() ? m_lignesStockees[i] : std::nullopt;
    const auto issue =
        ModifierPartieLigne(recette, stockee, PartieIngredient(colonne), e->currentText());
    if (!issue.ok()) {
        signalerErreur(issue.erreur().message);
        return;
    }
    cacherEditeur(e);
    // The rows show the lines as stored: the changed one in its place, a line made in the
    // spare row last, then a new spare row.
    AfficherIngredients(recette);
}

} // namespace principal
