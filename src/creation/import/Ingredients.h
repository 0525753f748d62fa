#pragma once

#include "ChampsRevue.h"

#include <QList>
#include <QStringList>
#include <QStringView>
#include <initializer_list>
#include <optional>

namespace importation {

// Splits one ingredient text into quantity, measure and ingredient. The first phrase of
// `mesures` (in list order) found anywhere in the line decides the cut; without one, a
// leading number and its blank are the quantity. No part is trimmed.
base::LigneIngredient DecouperIngredient(QStringView ligne, const QStringList &mesures);

// The ingredient rows of a cleaned ingredient block: every "-" opens a row, whose text
// runs to the next "-" (or the end), trimmed, its CR LF pairs removed, then split.
// Text before the first "-" makes no row. Rows past LignesIngredientsMax are dropped and
// `raccourci` then set.
QList<base::LigneIngredient> ConstruireLignesIngredients(QStringView bloc,
                                                         const QStringList &mesures,
                                                         bool *raccourci = nullptr);

// One replacement of the ingredient block's cleaning: every `motif` becomes `par`.
struct Remplacement
{
    QStringView motif;
    QStringView par;
};

// The ingredient text of one run: appended line by line and cleaned at each end marker
// as if the replacements ran over the whole text each time, in order, every occurrence
// of a motif at once. Only what a cleaning can still change is gone over again: the text
// appended since the last one, and the place of a motif that a replacement formed out of
// its neighbours (a "<UL>" removed from "<L<UL>I>"), which the next cleaning replaces.
// Once the text holds, where no cleaning can change it any more, more than TailleMaxChamp
// characters and more than LignesIngredientsMax rows, the rest is not kept: what the
// import shows of the block (its first TailleMaxChamp characters, its first rows) and
// that it is cut are then settled.
class TexteIngredients
{
public:
    // `rogner`: blanks at both ends of the whole text go before each cleaning.
    TexteIngredients(std::initializer_list<Remplacement> regles, bool rogner);
    TexteIngredients(const QList<Remplacement> &regles, bool rogner);

    void ajouter(QStringView morceau);
    void remplacerTout(const QString &texte);
    void nettoyer();
    // The text as the last cleaning left it; nothing when none ran.
    std::optional<QString> bloc() const;

private:
    void figerSiComplet();

    QList<Remplacement> m_regles;
    bool m_rogner;
    QString m_texte;
    qsizetype m_stable = 0;   // no motif begins before this position
    qsizetype m_nettoye = -1; // the length the last cleaning left
    qsizetype m_compte = 0;   // the dashes before this position are counted
    qsizetype m_tirets = 0;
    qsizetype m_tiretFinal = -1; // the dash past the last row the import keeps
    bool m_fige = false;
};

} // namespace importation
