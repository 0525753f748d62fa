#pragma once

#include <QDialog>
#include <array>

class QFrame;
class QScrollArea;

namespace commun {
class BoutonImage;
class CaseACocher;
class Peau;
} // namespace commun

namespace principal {

class Frmmain;

// The splash and about window: shown modally at start-up when the user asked for it,
// and by tool 9. Its check box chooses whether it shows at start-up; its banner and
// its strip of buttons open pages of the maker's site. It never closes by itself.
class Splash : public QDialog
{
    Q_OBJECT

public:
    explicit Splash(const Frmmain &principale);

    // Controls named by the window's design; arrays are written Name(i).
    commun::Peau *SSSplash1 = nullptr;
    commun::CaseACocher *SphashAuto = nullptr;
    commun::BoutonImage *BanniereAuteur = nullptr;
    QScrollArea *SSScroll1 = nullptr;
    std::array<commun::BoutonImage *, 6> MesSofts{};
    commun::BoutonImage *Quit = nullptr;
    std::array<QFrame *, 3> Ligne{};

private:
    void construire();
    void clicSphashAuto();
    void clicMesSofts(int i);
    void entreeMesSofts(int i);
};

} // namespace principal
