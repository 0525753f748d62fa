#pragma once

#include "base/ParametresBase.h"

#include <QLatin1StringView>
#include <QString>

namespace commun {

// The per-user settings store: an INI file of the user's configuration folder,
// organisation and application "Mijotine". Every value is written and read as text;
// a key is never deleted. Each write reaches the file at once, since quitting ends
// the process without any clean-up.
class Reglages
{
public:
    static constexpr QLatin1StringView SectionSettings{"Settings"};
    static constexpr QLatin1StringView SectionPatch{"Patch"};
    static constexpr QLatin1StringView SectionSplash{"Splash"};

    static constexpr QLatin1StringView CleSplashAuto{"SplashAuto"}; // Settings
    static constexpr QLatin1StringView CleTris{"Tris"};             // Settings
    static constexpr QLatin1StringView CleMainTop{"MainTop"};       // Settings
    static constexpr QLatin1StringView CleMainLeft{"MainLeft"};     // Settings
    static constexpr QLatin1StringView CleMode{"Mode"};             // Patch
    static constexpr QLatin1StringView CleSplash{"Splash"};         // Splash

    // The stored text, or defaut when the key is absent.
    static QString lire(QLatin1StringView section, QLatin1StringView cle,
                        const QString &defaut = {});
    // The stored text read as a whole number; defaut when the key is absent or its
    // text is not a whole number.
    static int lireEntier(QLatin1StringView section, QLatin1StringView cle, int defaut);

    static void ecrire(QLatin1StringView section, QLatin1StringView cle, const QString &valeur);
    // Written in decimal digits.
    static void ecrire(QLatin1StringView section, QLatin1StringView cle, int valeur);

    // ModeAffichage: "Mode" of section "Patch"; 0 when absent or outside 0 to 2.
    static int modeAffichage();

    // The read-only settings of the installation, from the file beside the program.
    static base::ReglagesInstallation installation();

    // The file of the store.
    static QString fichier();
};

} // namespace commun
