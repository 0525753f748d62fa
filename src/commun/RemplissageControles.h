#pragma once

#include "base/Enregistrements.h"

#include <QIcon>
#include <QList>
#include <QStringList>

#include <span>

class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace commun {

// The data role in which a list entry keeps its key (CleListe).
inline constexpr int RoleCle = Qt::UserRole;

// Appends texts to a combo box without raising its change signals: filling a
// control is never a user's choice.
void AjouterAuCombo(QComboBox &combo, const QStringList &textes);
// Empties it and fills it anew, signals blocked.
void RemplirCombo(QComboBox &combo, const QStringList &textes);

// Appends entries to a list view, each with its key, text and small icon taken
// from `icones` (an index outside it gives no icon). Entries can be renamed in place.
void AjouterALaListe(QTreeWidget &liste, const QList<base::EntreeAffichee> &entrees,
                     std::span<const QIcon> icones);

// The key of an entry; empty for none.
QString CleDe(const QTreeWidgetItem *entree);

} // namespace commun
