#pragma once

#include <QStyledItemDelegate>
#include <functional>

namespace principal {

// The in-place rename of a list entry through the list's own editor. Only an edit the
// user confirmed (Enter, or the focus leaving the editor) reaches the window; a
// cancelled one (Escape) changes nothing. The program's own updates of the entries
// never pass here, unlike the model's change signals.
class DelegueRenommage : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // Whether an editor may open now; none opens when it answers false.
    using Autorisation = std::function<bool()>;
    // The text confirmed for the entry at `index`. True: the entry shows the new
    // text; false: it keeps the one it had.
    using Validation = std::function<bool(const QModelIndex &index, const QString &texte)>;

    DelegueRenommage(Autorisation autorisation, Validation validation, QObject *parent = nullptr);

    // From now on nothing reaches the window: an edit still open ends without a word.
    void desactiver();

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setModelData(QWidget *editeur, QAbstractItemModel *modele,
                      const QModelIndex &index) const override;

private:
    Autorisation m_autorisation;
    Validation m_validation;
};

} // namespace principal
