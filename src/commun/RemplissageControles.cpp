#include "RemplissageControles.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace commun {

void AjouterAuCombo(QComboBox &combo, const QStringList &textes)
{
    const QSignalBlocker bloque(combo);
    combo.addItems(textes);
}

void RemplirCombo(QComboBox &combo, const QStringList &textes)
{
    const QSignalBlocker bloque(combo);
    combo.clear();
    combo.addItems(textes);
}

void AjouterALaListe(QTreeWidget &liste, const QList<base::EntreeAffichee> &entrees,
                     std::span<const QIcon> icones)
{
    QList<QTreeWidgetItem *> items;
    items.reserve(entrees.size());
    for (const base::EntreeAffichee &e : entrees) {
        auto *item = new QTreeWidgetItem(QStringList{e.texte});
        item->setData(0, RoleCle, e.cle);
        if (e.icone >= 0 && std::size_t(e.icone) < icones.size())
            item->setIcon(0, icones[std::size_t(e.icone)]);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        items.append(item);
    }
    const QSignalBlocker bloque(liste);
    liste.addTopLevelItems(items);
}

QString CleDe(const QTreeWidgetItem *entree) { return entree ? entree->data(0, RoleCle).toString() : QString(); }

} // namespace commun
