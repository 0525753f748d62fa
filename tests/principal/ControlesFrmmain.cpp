/*
 * Finds the main window's controls and its task-bar window by object name, ending the program
 * through qFatal when a lookup fails.
 */
#include "ControlesFrmmain.h"

#include "commun/BoutonImage.h"
#include "principal/Pop.h"

#include <QApplication>

using namespace principal;
using namespace commun;

QWidget *controleNomme(const QWidget &fenetre, const QString &nom, const QMetaObject &type)
{
    // The window() test skips same-named controls in child windows; the type test is what makes
    // the static_cast in controle() valid.
    for (QWidget *w : fenetre.findChildren<QWidget *>(nom))
        if (w->window() == &fenetre && type.cast(w))
            return w;
    qFatal("%s has no %s named %s", qPrintable(fenetre.objectName()), type.className(),
           qPrintable(nom));
}

int nombreLignes(const Frmmain &f)
{
    int n = 0;
    for (const BoutonImage *b : f.findChildren<BoutonImage *>())
        if (b->window() == &f && b->objectName().startsWith(QLatin1String("Quantite_")))
            ++n;
    return n;
}

Pop *pop(const Frmmain &)
{
    Pop *trouve = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *p = qobject_cast<Pop *>(w);
        if (!p || p->objectName() != QLatin1String("Pop"))
            continue;
        // The loop runs on after a match so that a second window is noticed.
        if (trouve)
            qFatal("more than one task-bar window");
        trouve = p;
    }
    if (!trouve)
        qFatal("no task-bar window");
    return trouve;
}
