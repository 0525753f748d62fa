#pragma once

#include <QString>

#include <utility>
#include <variant>

namespace base {

// A failure the caller may show or skip: a French description, meant for the user.
struct Erreur
{
    QString message;
};

// Either a value or the failure that prevented it. Windows decide what the user sees.
template <typename T>
class Resultat
{
public:
    Resultat(T valeur) : m_contenu(std::move(valeur)) {}
    Resultat(Erreur erreur) : m_contenu(std::move(erreur)) {}

    bool ok() const { return std::holds_alternative<T>(m_contenu); }
    explicit operator bool() const { return ok(); }

    const T &valeur() const & { return std::get<T>(m_contenu); }
    T &valeur() & { return std::get<T>(m_contenu); }
    T &&valeur() && { return std::get<T>(std::move(m_contenu)); }
    const T &operator*() const & { return valeur(); }
    const T *operator->() const { return &valeur(); }

    const Erreur &erreur() const { return std::get<Erreur>(m_contenu); }

private:
    std::variant<T, Erreur> m_contenu;
};

struct Rien
{
};

// The result of an operation that gives back nothing but its success.
using Statut = Resultat<Rien>;

inline Statut Reussite() { return Statut(Rien{}); }

} // namespace base
