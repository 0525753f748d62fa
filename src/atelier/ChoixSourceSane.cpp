/*
 * Shows the scanners in a modal list and turns the user's pick into a device name. Each row
 * carries that name beside its readable label, so the answer never has to be parsed out of the
 * text.
 */
#include "ChoixSourceSane.h"

#include "commun/Application.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace atelier {

std::optional<QString> ChoisirSourceSane(QWidget *parent, const QList<atelier::Peripherique> &liste)
{
    QDialog dialogue(parent);
    dialogue.setWindowTitle(commun::Application::titre());
    auto *disposition = new QVBoxLayout(&dialogue);
    auto *sources = new QListWidget(&dialogue);
    sources->setObjectName(QStringLiteral("Sources"));
    for (const atelier::Peripherique &p : liste) {
        const QString libelle = QStringLiteral("%1 %2 (%3)").arg(p.fabricant, p.modele, p.nom);
        auto *entree = new QListWidgetItem(libelle.trimmed(), sources);
        // The label is trimmed for display; the exact name travels in the user role and is what
        // the function returns.
        entree->setData(Qt::UserRole, p.nom);
    }
    // The first scanner is preselected, so OK works at once. With an empty list there is no
    // current item, and even OK then gives nothing.
    sources->setCurrentRow(0);
    disposition->addWidget(sources);
    auto *boutons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogue);
    disposition->addWidget(boutons);
    QObject::connect(boutons, &QDialogButtonBox::accepted, &dialogue, &QDialog::accept);
    QObject::connect(boutons, &QDialogButtonBox::rejected, &dialogue, &QDialog::reject);
    QObject::connect(sources, &QListWidget::itemDoubleClicked, &dialogue, &QDialog::accept);
    dialogue.resize(420, 220);
    if (dialogue.exec() != QDialog::Accepted || !sources->currentItem())
        return std::nullopt;
    return sources->currentItem()->data(Qt::UserRole).toString();
}

} // namespace atelier
