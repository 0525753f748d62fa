#pragma once

#include "base/Resultat.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>

namespace atelier {

// A scanner as the scanner library lists it.
struct Peripherique
{
    QString nom; // what opens it
    QString fabricant;
    QString modele;
    QString sorte;
};

class AppareilSane;

// The scanner library for the owner's lifetime: initialised by the constructor, ended
// by the destructor, after every device it opened was closed. The library is one per
// process: hold one session at a time.
class SessionSane
{
public:
    SessionSane();
    ~SessionSane();
    SessionSane(const SessionSane &) = delete;
    SessionSane &operator=(const SessionSane &) = delete;

    // False when the library could not be initialised; nothing else works then.
    bool prete() const { return m_prete; }

    // Every scanner the library finds, local or on the network; empty on failure.
    QList<Peripherique> peripheriques() const;

    // Opens a scanner by name; the failure in French otherwise.
    base::Resultat<std::unique_ptr<AppareilSane>> ouvrir(const QString &nom) const;

private:
    bool m_prete = false;
};

// One open scanner; closed by the destructor. It must not outlive its session.
class AppareilSane
{
public:
    ~AppareilSane();
    AppareilSane(const AppareilSane &) = delete;
    AppareilSane &operator=(const AppareilSane &) = delete;

    // Sets an option by its name: text, whole number or yes / no, converted to the
    // option's own type (fixed-point options take numbers). False when the device has
    // no such option, it is inactive or read-only, or the device refused the value.
    bool definirOption(const QByteArray &nom, const QVariant &valeur);

    // Scans one picture: every frame of the scan (one, or three for a three-pass
    // scanner), whether the device knows the number of lines beforehand or not.
    // The failure in French when the scan could not start, was cancelled, or gave a
    // layout that makes no picture.
    base::Resultat<QImage> numeriser();

private:
    friend class SessionSane;
    explicit AppareilSane(void *poignee) : m_poignee(poignee) {}
    void *m_poignee; // SANE_Handle
};

} // namespace atelier
