/*
 * Routes the program's questions and its "open" requests to the current Repondeur. That responder
 * sits behind one pointer, read through repondeur() at each call and swapped by Remplacement.
 * Addresses are filtered here first, so the responder receives only URLs that passed the checks.
 */
#include "Dialogues.h"

#include "Application.h"
#include "RepondeurQt.h"

#include <QFileInfo>

namespace commun {

namespace {

// Returns the pointer by reference so that Remplacement can assign to it; the local statics are
// built on first use, whatever the order of static initialisation elsewhere.
Repondeur *&enPlace()
{
    static RepondeurQt reel;
    static Repondeur *courant = &reel;
    return courant;
}

} // namespace

Reponse Dialogues::message(const QString &texte, Icone icone, Boutons boutons, QWidget *parent)
{
    return repondeur().message(parent,
                               QuestionMessage{texte, Application::titre(), icone, boutons});
}

std::optional<QString> Dialogues::saisie(const QString &invite, const QString &titre,
                                         const QString &defaut, QWidget *parent)
{
    return repondeur().saisie(
        parent, QuestionSaisie{invite, titre.isEmpty() ? Application::titre() : titre, defaut});
}

namespace {

std::optional<QUrl> pageWeb(const QString &adresse)
{
    // Strict mode rejects a malformed address instead of repairing it.
    const QUrl url(adresse, QUrl::StrictMode);
    if (url.isValid() &&
        (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
        !url.host().isEmpty())
        return url;
    return std::nullopt;
}

} // namespace

void Dialogues::ouvrirPageWeb(const QString &adresse)
{
    if (const std::optional<QUrl> url = pageWeb(adresse))
        repondeur().ouvrir(*url);
}

void Dialogues::ouvrir(const QString &adresse)
{
    if (const std::optional<QUrl> url = pageWeb(adresse)) {
        repondeur().ouvrir(*url);
        return;
    }
    const QFileInfo fichier(adresse);
    // A relative path is refused, as its meaning would depend on the working folder.
    if (!adresse.isEmpty() && fichier.isAbsolute() && fichier.isFile()) {
        repondeur().ouvrir(QUrl::fromLocalFile(fichier.absoluteFilePath()));
    }
}

Repondeur &Dialogues::repondeur()
{
    return *enPlace();
}

Dialogues::Remplacement::Remplacement(Repondeur &repondeur) : m_precedent(enPlace())
{
    enPlace() = &repondeur;
}

Dialogues::Remplacement::~Remplacement()
{
    // Guards must end in reverse order of creation, since each puts back the pointer it found.
    enPlace() = m_precedent;
}

} // namespace commun
