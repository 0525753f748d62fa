// The card's printout: the card's controls handed to the page layout, on the printer
// of the main window's common dialog.
#include "FicheAlbum.h"
#include "commun/CurseurSablier.h"
#include "commun/Dialogues.h"
#include "commun/Twips.h"
#include "principal/Frmmain.h"

#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QTextEdit>

using namespace principal;
using namespace commun;

namespace fiche {

namespace {

// The printer's resolution is fixed: the layout's pixel gaps are figures for 600 dpi.
constexpr int Resolution = 600;

const QString MessageEchec = QStringLiteral(
    "L'impression de la fiche n'a pas pu se faire : l'imprimante n'est pas disponible ou "
    "a signalé une erreur.");

// A control's place in twips, with the text and attributes that print.
ControleImprime controle(const QWidget &w, const QString &texte = {}, const QFont &police = {},
                         const QColor &couleur = Qt::black)
{
    return {double(twips::depuisPixels(w.x())),
            double(twips::depuisPixels(w.width())),
            double(twips::depuisPixels(w.height())),
            texte,
            police,
            couleur};
}

ControleImprime depuis(const QLabel &l)
{
    return controle(l, l.text(), l.font(), l.palette().color(QPalette::WindowText));
}

// The whole value and title: the page sets them in its own boxes.
ControleImprime depuis(const ChampFiche &b)
{
    return controle(b, b.valeur(), b.police(), b.couleurTexte());
}

ControleImprime depuis(const TitreFiche &p)
{
    return controle(p, p.titre(), p.policeTitre(), p.couleurTexte());
}

// The texts print as plain text, in black, in the box's own font.
ControleImprime depuis(const QTextEdit &t)
{
    return controle(t, t.toPlainText(), t.font());
}

} // namespace

FicheImprimee FicheAlbum::contenuImprime() const
{
    FicheImprimee f;
    f.largeurFenetre = twips::depuisPixels(width());
    f.Recette = depuis(*Recette);
    f.CadrePhoto = controle(*CadrePhoto);
    f.Photo = controle(*Photo);
    f.image = Photo->pixmap().toImage();
    for (int i = 0; i < 11; ++i)
        if (Libelle[i])
            f.Libelle[i] = depuis(*Libelle[i]);
    f.Cout = depuis(*Cout);
    f.Diff = depuis(*Diff);
    f.Teneur = depuis(*Teneur);
    for (int i = 0; i < 4; ++i)
        f.Data[i] = depuis(*Data[i]);
    for (int i = 0; i < Qte.size(); ++i)
        if (Qte[i]->isVisibleTo(Contenu))
            f.lignes.append({depuis(*Qte[i]), depuis(*Mesure[i]), depuis(*Ingre[i])});
    f.Prepa = depuis(*Prepa);
    f.Deco = depuis(*Deco);
    return f;
}

std::optional<QString> FicheAlbum::imprimerPage()
{
    QPrinter &imprimante = m_principale.dialogueCommun().imprimante();
    imprimante.setPageOrientation(QPageLayout::Portrait);
    imprimante.setResolution(Resolution);
    imprimante.setFullPage(false);
    QPainter peintre;
    if (!peintre.begin(&imprimante))
        return MessageEchec;
    ImpressionFiche impression(&peintre, imprimante.width(), imprimante.logicalDpiY());
    impression.Imprimer(contenuImprime());
    if (!peintre.end() || imprimante.printerState() == QPrinter::Error)
        return MessageEchec;
    return std::nullopt;
}

bool FicheAlbum::Imprimer()
{
    std::optional<QString> echec;
    {
        CurseurSablier sablier;
        try {
            echec = imprimerPage();
        } catch (...) {
            echec = MessageEchec;
        }
    }
    // Told once the hourglass is gone; the card stays open.
    if (echec)
        Dialogues::message(*echec, Icone::Exclamation, Boutons::Ok, this);
    return !echec;
}

} // namespace fiche
