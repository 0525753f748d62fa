#pragma once

#include "Resultat.h"

#include <QString>
#include <exception>
#include <utility>

namespace base {

// Thrown by the database layer (Connexion, JeuEnregistrements) when the file cannot be
// opened or a statement is refused. The routines above the layer catch it and hand an
// Erreur to their caller; it never reaches a window.
class ErreurBase : public std::exception
{
public:
    explicit ErreurBase(QString message)
        : m_erreur{std::move(message)}, m_utf8(m_erreur.message.toUtf8())
    {}
    // "<contexte> : <raison>.": a caller that tells its own context takes the reason alone.
    ErreurBase(const QString &contexte, QString raison)
        : ErreurBase(contexte + QStringLiteral(" : ") + raison + QLatin1Char('.'))
    {
        m_raison = std::move(raison);
    }
    const char *what() const noexcept override { return m_utf8.constData(); }
    const Erreur &erreur() const { return m_erreur; }
    // Why it failed, without the context nor the final full stop; the whole message when
    // no context was given.
    const QString &raison() const { return m_raison.isEmpty() ? m_erreur.message : m_raison; }

private:
    Erreur m_erreur;
    QByteArray m_utf8;
    QString m_raison;
};

// Runs f and turns a database failure into a value.
template <typename F> auto CapturerErreur(F &&f) -> Resultat<decltype(f())>
{
    try {
        return f();
    } catch (const ErreurBase &e) {
        return e.erreur();
    }
}

template <typename F> Statut CapturerStatut(F &&f)
{
    try {
        f();
        return Reussite();
    } catch (const ErreurBase &e) {
        return e.erreur();
    }
}

} // namespace base
