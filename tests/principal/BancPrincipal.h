#pragma once

#include "RepondeurTest.h"
#include "commun/Dialogues.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class BaseTemporaire;
namespace principal {
class Frmmain;
} // namespace principal
class QTreeWidget;
class QTreeWidgetItem;

// A main window started on a test book as the program starts it: the book's folder is
// the program folder (with its installation settings), the user settings are fresh
// but for `tris`, every question goes to `repondeur`, and the end of the program is
// only counted (fins). `avant` runs just before the start-up (settings of its own).
struct BancPrincipal
{
    commun::RepondeurTest repondeur;
    commun::Dialogues::Remplacement remplacement{repondeur};
    std::unique_ptr<principal::Frmmain> fenetre;
    int fins = 0;

    BancPrincipal(const BaseTemporaire &livre, const QString &tris,
                  const std::function<void()> &avant = {});
    ~BancPrincipal();
    principal::Frmmain &f() { return *fenetre; }
};

// The texts of a list's entries, in order; and its first entry of a text (nullptr).
QStringList textes(const QTreeWidget *liste);
QTreeWidgetItem *entree(QTreeWidget *liste, const QString &texte);
