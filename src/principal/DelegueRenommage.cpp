/*
 * Puts two callbacks around the standard editor: one decides whether it opens, the other whether
 * its text goes into the model. Both are consulted at the moment of use, so desactiver() also
 * affects an editor already open.
 */
#include "DelegueRenommage.h"

#include <QLineEdit>

namespace principal {

DelegueRenommage::DelegueRenommage(Autorisation autorisation, Validation validation,
                                   QObject *parent)
    : QStyledItemDelegate(parent), m_autorisation(std::move(autorisation)),
      m_validation(std::move(validation))
{}

void DelegueRenommage::desactiver()
{
    // An empty m_autorisation would let editors open, so refusing takes a function that answers
    // false; an empty m_validation is enough to stop setModelData.
    m_autorisation = [] { return false; };
    m_validation = {};
}

QWidget *DelegueRenommage::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    if (m_autorisation && !m_autorisation())
        return nullptr;
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void DelegueRenommage::setModelData(QWidget *editeur, QAbstractItemModel *modele,
                                    const QModelIndex &index) const
{
    const auto *ligne = qobject_cast<const QLineEdit *>(editeur);
    if (!ligne || !m_validation)
        return;
    const QString texte = ligne->text();
    bool garder = false;
    try {
        garder = m_validation(index, texte);
    } catch (...) {
        // Called from the view's commit: nothing may leave it. The entry keeps its text.
    }
    if (garder)
        modele->setData(index, texte, Qt::EditRole);
}

} // namespace principal
