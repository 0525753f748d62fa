#pragma once

#include <QDialog>
#include <array>

class QLabel;

namespace commun {
class BoutonImage;
class BoutonOption;
class Panneau;
} // namespace commun

namespace principal {

class Frmmain;

// The display-mode dialog: a plain black panel, opened by a double click on the main
// window's invisible label LPatch. Its OK stores the chosen mode and gives it to the
// main window's skin at once; the dialog stays open so the modes can be tried in turn.
class Patch : public QDialog
{
    Q_OBJECT

public:
    explicit Patch(Frmmain &principale);

    // Controls named by the window's design; c(i) stands for mode i.
    QLabel *Titre = nullptr;
    commun::Panneau *Cadre = nullptr;
    std::array<commun::BoutonOption *, 3> c{};
    commun::BoutonImage *OK = nullptr;
    commun::BoutonImage *Quit = nullptr;

private:
    void construire();
    void clicOK();

    Frmmain &m_principale;
};

} // namespace principal
