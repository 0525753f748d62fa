/*
 * Fills combo boxes and tree views in bulk without raising their signals. For a tree, each
 * displayed entry becomes an EntreeVue, which answers for its own text, key and icon in column 0
 * and leaves other roles and columns to QTreeWidgetItem. CleDe reads the key back through that
 * same data() path.
 */
#include "RemplissageControles.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace commun {

namespace {

// An entry whose text, key and icon are plain members: a fill makes thousands of
// entries, and each value kept in the view's own table costs an allocation and a
// notice to the model. Colours and fonts (the highlight) stay the view's own values.
class EntreeVue final : public QTreeWidgetItem
{
public:
    EntreeVue(const QString &texte, const QString &cle, const QIcon &icone)
        : m_texte(texte), m_cle(cle), m_icone(icone)
    {
        // QTreeWidgetItem is not editable by default; without this flag no renaming in place could
        // start.
        setFlags(flags() | Qt::ItemIsEditable);
    }

    QVariant data(int colonne, int role) const override
    {
        if (colonne == 0) {
            switch (role) {
            // Display and edit share one string, so a rename shows at once and the editor opens on
            // the shown text.
            case Qt::DisplayRole:
            case Qt::EditRole:
                return m_texte;
            case RoleCle:
                return m_cle;
            case Qt::DecorationRole:
                return m_icone;
            default:
                break;
            }
        }
        return QTreeWidgetItem::data(colonne, role);
    }

    void setData(int colonne, int role, const QVariant &valeur) override
    {
        if (colonne != 0)
            return QTreeWidgetItem::setData(colonne, role, valeur);
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            m_texte = valeur.toString();
            break;
        case RoleCle:
            m_cle = valeur.toString();
            break;
        case Qt::DecorationRole:
            m_icone = valeur.value<QIcon>();
            break;
        default:
            return QTreeWidgetItem::setData(colonne, role, valeur);
        }
        // The base class sends this notice itself for the values it stores; for the members it
        // must be sent here, or the view would keep showing the old value.
        emitDataChanged();
    }

    QTreeWidgetItem *clone() const override
    {
        auto *copie = new EntreeVue(*this);
        // The copy constructor takes over the values and flags but not the children, so these are
        // cloned one by one.
        for (int i = 0; i < childCount(); ++i)
            copie->addChild(child(i)->clone());
        return copie;
    }

private:
    EntreeVue(const EntreeVue &) = default;

    QString m_texte;
    QString m_cle;
    QIcon m_icone;
};

} // namespace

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
        // With three icons, indices 0 to 2 give an icon, while -1 and 3 give an empty one.
        const bool avecIcone = e.icone >= 0 && std::size_t(e.icone) < icones.size();
        items.append(
            new EntreeVue(e.texte, e.cle, avecIcone ? icones[std::size_t(e.icone)] : QIcon()));
    }
    // Only the view's own signals are blocked. Its model is a separate object and still tells it
    // of the new rows. The view owns the items from here on.
    const QSignalBlocker bloque(liste);
    liste.addTopLevelItems(items);
}

QString CleDe(const QTreeWidgetItem *entree)
{
    return entree ? entree->data(0, RoleCle).toString() : QString();
}

} // namespace commun
