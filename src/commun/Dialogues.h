#pragma once

#include "Repondeur.h"

namespace commun {

// The program's questions to the user and the shell's "open". Every question goes to
// the responder in place: Qt's real dialogs, unless a test has put its own.
class Dialogues
{
public:
    // A message box captioned with the application title. The text is kept as given
    // and each carriage return is shown as a line break.
    static Reponse message(const QString &texte, Icone icone, Boutons boutons = Boutons::Ok,
                           QWidget *parent = nullptr);

    // An input box; an empty title gives the application title. Nothing when cancelled.
    static std::optional<QString> saisie(const QString &invite, const QString &titre = {},
                                         const QString &defaut = {}, QWidget *parent = nullptr);

    // Opens a web page or a file in the program the desktop has for it. Only http and
    // https addresses and existing local files (given by path) are opened; anything
    // else is ignored. The outcome is not reported.
    static void ouvrir(const QString &adresse);
    // The same for an address of the settings, which names a web page: only an http
    // or https address with a host is opened, anything else is ignored.
    static void ouvrirPageWeb(const QString &adresse);

    static Repondeur &repondeur();

    // Puts a responder in place for its lifetime, then brings back the one before.
    class Remplacement
    {
    public:
        explicit Remplacement(Repondeur &repondeur);
        ~Remplacement();
        Remplacement(const Remplacement &) = delete;
        Remplacement &operator=(const Remplacement &) = delete;

    private:
        Repondeur *m_precedent;
    };
};

} // namespace commun
