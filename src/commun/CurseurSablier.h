#pragma once

namespace commun {

// The hourglass pointer for the guard's lifetime, whatever way the scope is left.
// Guards nest: the pointer of the enclosing scope comes back as each one ends.
class CurseurSablier
{
public:
    CurseurSablier();
    ~CurseurSablier();
    CurseurSablier(const CurseurSablier &) = delete;
    CurseurSablier &operator=(const CurseurSablier &) = delete;
};

} // namespace commun
