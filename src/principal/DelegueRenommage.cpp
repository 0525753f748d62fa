#include "DelegueRenommage.h"

#include <QLineEdit>

DelegueRenommage::DelegueRenommage(Autorisation autorisation, Validation validation,
                                   QObject *parent)
    : QStyledItemDelegate(parent), autorisation_(std::move(autorisation)),
      validation_(std::move(validation))
{}

void DelegueRenommage::desactiver()
{
    autorisation_ = [] { return false; };
    validation_ = {};
}

QWidget *DelegueRenommage::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    if (autorisation_ && !autorisation_())
        return nullptr;
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void DelegueRenommage::setModelData(QWidget *editeur, QAbstractItemModel *modele,
                                    const QModelIndex &index) const
{
    const auto *ligne = qobject_cast<const QLineEdit *>(editeur);
    if (!ligne || !validation_)
        return;
    const QString texte = ligne->text();
    bool garder = false;
    try {
        garder = validation_(index, texte);
    } catch (...) {
        // Called from the view's commit: nothing may leave it. The entry keeps its text.
    }
    if (garder)
        modele->setData(index, texte, Qt::EditRole);
}
