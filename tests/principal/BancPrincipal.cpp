/*
 * Starts a main window on a test book and takes it down again. The constructor prepares the
 * program folder, the settings and the end-of-program hook before it creates the window, since
 * loading comes last; the destructor undoes the hook. Two helpers read top-level list entries.
 */
#include "BancPrincipal.h"

#include "BaseTemporaire.h"
#include "base/DossierProgramme.h"
#include "commun/Reglages.h"
#include "principal/Frmmain.h"

#include <QSettings>
#include <QTreeWidget>

using namespace principal;
using namespace commun;

BancPrincipal::BancPrincipal(const BaseTemporaire &livre, const QString &tris,
                             const std::function<void()> &avant)
{
    base::DefinirDossierProgramme(livre.dossier());
    EcrireFichier(
        livre.dossier() + QStringLiteral("/installation.ini"),
        "[Installation]\nAdresseSitePartenaire=https://www.recettes-partenaires.example/\n"
        "AdresseSiteAuteur=https://www.mijotine.example/\n");
    QSettings(Reglages::fichier(), QSettings::IniFormat).clear();
    // Written after the clear, which would otherwise wipe it.
    Reglages::ecrire(Reglages::SectionSettings, Reglages::CleTris, tris);
    Frmmain::terminerProgramme() = [this] { ++fins; };
    fenetre = std::make_unique<Frmmain>();
    if (avant)
        avant();
    fenetre->Charger();
}

BancPrincipal::~BancPrincipal()
{
    // The window goes first, while the hook, which captures this object, can still count into
    // fins.
    fenetre.reset();
    Frmmain::terminerProgramme() = nullptr;
}

QStringList textes(const QTreeWidget *liste)
{
    QStringList t;
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        t << liste->topLevelItem(i)->text(0);
    return t;
}

QTreeWidgetItem *entree(QTreeWidget *liste, const QString &texte)
{
    const auto trouvees = liste->findItems(texte, Qt::MatchExactly);
    return trouvees.isEmpty() ? nullptr : trouvees.first();
}
