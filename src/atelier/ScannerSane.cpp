/*
 * Drives scanners through the SANE library, from the list of devices to a finished picture. A
 * session starts the library and hands out open devices; a device takes its options by name, then
 * reads a scan frame by frame and gives the frames to assemblerImage. Options count for the scans
 * started after them. Failures come back as return values: an error, false, or an empty list.
 */
#include "ScannerSane.h"

#include "ImageNumerisee.h"

#include <cstring>
#include <optional>
#include <sane/sane.h>
#include <vector>

namespace atelier {

namespace {

base::Erreur erreur(const char *quoi, SANE_Status statut)
{
    return base::Erreur{QStringLiteral("%1 : %2").arg(QString::fromUtf8(quoi),
                                                      QString::fromUtf8(sane_strstatus(statut)))};
}

// Ends the scan of a device whatever way the reading stops.
class FinNumerisation
{
public:
    explicit FinNumerisation(SANE_Handle poignee) : m_poignee(poignee) {}
    // SANE wants sane_cancel after the last frame as well as to abandon a scan, so success and
    // failure share this path.
    ~FinNumerisation() { sane_cancel(m_poignee); }
    FinNumerisation(const FinNumerisation &) = delete;
    FinNumerisation &operator=(const FinNumerisation &) = delete;

private:
    SANE_Handle m_poignee;
};

// No value for a frame format outside these five; numeriser then refuses the scan before reading
// its data.
std::optional<CadreNumerise::Sorte> sorteDe(SANE_Frame format)
{
    switch (format) {
    case SANE_FRAME_GRAY:
        return CadreNumerise::Sorte::Gris;
    case SANE_FRAME_RGB:
        return CadreNumerise::Sorte::Rvb;
    case SANE_FRAME_RED:
        return CadreNumerise::Sorte::Rouge;
    case SANE_FRAME_GREEN:
        return CadreNumerise::Sorte::Vert;
    case SANE_FRAME_BLUE:
        return CadreNumerise::Sorte::Bleu;
    default:
        return std::nullopt;
    }
}

QString texte(SANE_String_Const s)
{
    return s ? QString::fromUtf8(s) : QString();
}

} // namespace

SessionSane::SessionSane()
{
    SANE_Int version = 0;
    // Without an authorisation callback, no name or password can be supplied to a device that asks
    // for one.
    m_prete = sane_init(&version, nullptr) == SANE_STATUS_GOOD;
}

SessionSane::~SessionSane()
{
    if (m_prete)
        sane_exit();
}

QList<Peripherique> SessionSane::peripheriques() const
{
    QList<Peripherique> liste;
    // The array and its strings belong to SANE and last only until the next listing or sane_exit,
    // so texte copies them. A null entry ends the array.
    const SANE_Device **appareils = nullptr;
    if (!m_prete || sane_get_devices(&appareils, SANE_FALSE) != SANE_STATUS_GOOD || !appareils)
        return liste;
    for (int i = 0; appareils[i]; ++i)
        liste.append({texte(appareils[i]->name), texte(appareils[i]->vendor),
                      texte(appareils[i]->model), texte(appareils[i]->type)});
    return liste;
}

base::Resultat<std::unique_ptr<AppareilSane>> SessionSane::ouvrir(const QString &nom) const
{
    if (!m_prete)
        return base::Erreur{QStringLiteral("La bibliothèque des scanners n'a pas démarré")};
    SANE_Handle poignee = nullptr;
    const SANE_Status statut = sane_open(nom.toUtf8().constData(), &poignee);
    if (statut != SANE_STATUS_GOOD || !poignee)
        return erreur("Ouverture du scanner", statut);
    return std::unique_ptr<AppareilSane>(new AppareilSane(poignee));
}

AppareilSane::~AppareilSane()
{
    sane_close(m_poignee);
}

bool AppareilSane::definirOption(const QByteArray &nom, const QVariant &valeur)
{
    SANE_Handle poignee = m_poignee;
    SANE_Int nombre = 0;
    // Option 0 holds the number of options, itself included: a count of 5 leaves options 1 to 4 to
    // search.
    if (sane_control_option(poignee, 0, SANE_ACTION_GET_VALUE, &nombre, nullptr) !=
        SANE_STATUS_GOOD)
        return false;
    for (SANE_Int i = 1; i < nombre; ++i) {
        const SANE_Option_Descriptor *d = sane_get_option_descriptor(poignee, i);
        if (!d || !d->name || nom != d->name)
            continue;
        if (!SANE_OPTION_IS_ACTIVE(d->cap) || !SANE_OPTION_IS_SETTABLE(d->cap))
            return false;
        // Receives flags such as "value rounded" or "options changed". They are not used: a
        // rounded value still counts as set, and each call searches the descriptors afresh.
        SANE_Int info = 0;
        switch (d->type) {
        case SANE_TYPE_BOOL: {
            SANE_Bool v = valeur.toBool() ? SANE_TRUE : SANE_FALSE;
            return sane_control_option(poignee, i, SANE_ACTION_SET_VALUE, &v, &info) ==
                   SANE_STATUS_GOOD;
        }
        // The size is in bytes: 12 means three words. SANE_FIX scales by 65536, so 210.5 becomes
        // 13795328, while an integer option drops the decimals, 300.7 giving 300.
        case SANE_TYPE_INT:
        case SANE_TYPE_FIXED: {
            bool nombreLu = false;
            const double d0 = valeur.toDouble(&nombreLu);
            if (!nombreLu || d->size < SANE_Int(sizeof(SANE_Word)))
                return false;
            // A vector option takes the value in every element.
            std::vector<SANE_Word> v(size_t(d->size) / sizeof(SANE_Word),
                                     d->type == SANE_TYPE_FIXED ? SANE_FIX(d0) : SANE_Word(d0));
            return sane_control_option(poignee, i, SANE_ACTION_SET_VALUE, v.data(), &info) ==
                   SANE_STATUS_GOOD;
        }
        case SANE_TYPE_STRING: {
            const QByteArray t = valeur.toString().toUtf8();
            // The size counts the final zero: an option of size 8 takes at most 7 bytes of UTF-8.
            if (t.size() >= d->size)
                return false;
            // Full size rather than the text's length, because the device may write back the value
            // it settled on.
            std::vector<char> v(size_t(d->size), '\0');
            std::memcpy(v.data(), t.constData(), size_t(t.size()));
            return sane_control_option(poignee, i, SANE_ACTION_SET_VALUE, v.data(), &info) ==
                   SANE_STATUS_GOOD;
        }
        default:
            return false;
        }
    }
    return false;
}

base::Resultat<QImage> AppareilSane::numeriser()
{
    SANE_Handle poignee = m_poignee;
    QList<CadreNumerise> cadres;
    bool dernier = false;
    // Every way out ends the scan; between the frames of one picture it goes on.
    FinNumerisation fin(poignee);
    while (!dernier) {
        // Each frame needs its own sane_start; a three-pass scan comes through here three times.
        SANE_Status statut = sane_start(poignee);
        if (statut != SANE_STATUS_GOOD)
            return erreur("Démarrage de la numérisation", statut);
        SANE_Parameters p;
        // Asked after sane_start, when the values are exact; before it they are only estimates.
        statut = sane_get_parameters(poignee, &p);
        if (statut != SANE_STATUS_GOOD)
            return erreur("Paramètres de la numérisation", statut);
        const auto sorte = sorteDe(p.format);
        if (!sorte || p.bytes_per_line <= 0 || p.pixels_per_line <= 0)
            return base::Erreur{QStringLiteral("Le scanner envoie une image d'un format inconnu")};
        CadreNumerise cadre{*sorte, p.depth, p.pixels_per_line, p.bytes_per_line, {}};
        // A hand scanner does not know its number of lines (-1): the frame grows.
        if (p.lines > 0)
            cadre.donnees.reserve(qsizetype(p.lines) * p.bytes_per_line);
        std::vector<SANE_Byte> tampon(64 * 1024);
        for (;;) {
            SANE_Int lus = 0;
            statut = sane_read(poignee, tampon.data(), SANE_Int(tampon.size()), &lus);
            // End of this frame, not a failure; last_frame tells whether another follows.
            if (statut == SANE_STATUS_EOF)
                break;
            if (statut != SANE_STATUS_GOOD)
                return erreur("Lecture de la numérisation", statut);
            // A read may return less than the buffer and stop in the middle of a line; the bytes
            // are simply joined. With 300 bytes per line, 1000 bytes received are then cut to 900,
            // three lines.
            cadre.donnees.append(reinterpret_cast<const char *>(tampon.data()), lus);
        }
        // A frame ends on a whole line; a partial last line is dropped.
        cadre.donnees.truncate(cadre.donnees.size() - cadre.donnees.size() % p.bytes_per_line);
        cadres.append(std::move(cadre));
        // The limit of three frames ends the loop even if the device never marks its last one.
        dernier = p.last_frame || cadres.size() >= 3;
    }
    QImage image = assemblerImage(cadres);
    if (image.isNull())
        return base::Erreur{QStringLiteral("La numérisation n'a pas donné d'image")};
    return image;
}

} // namespace atelier
