#include "Metafichier.h"

#include <QFile>
#include <QtEndian>
#include <initializer_list>

namespace metafichier {

namespace {

void mot(QByteArray &octets, quint16 valeur)
{
    const quint16 le = qToLittleEndian(valeur);
    octets.append(reinterpret_cast<const char *>(&le), 2);
}

void double_mot(QByteArray &octets, quint32 valeur)
{
    mot(octets, quint16(valeur & 0xFFFF));
    mot(octets, quint16(valeur >> 16));
}

// A record: its size in 16-bit words (6 bytes of size and function, then the
// parameters), its function number, its parameters.
void enregistrement(QByteArray &octets, quint16 fonction, std::initializer_list<quint16> params)
{
    double_mot(octets, quint32(3 + params.size()));
    mot(octets, fonction);
    for (quint16 p : params)
        mot(octets, p);
}

constexpr quint16 SetWindowOrg = 0x020B;
constexpr quint16 SetWindowExt = 0x020C;
constexpr quint16 CreatePenIndirect = 0x02FA;
constexpr quint16 CreateBrushIndirect = 0x02FC;
constexpr quint16 SelectObject = 0x012D;
constexpr quint16 DeleteObject = 0x01F0;
constexpr quint16 Rectangle_ = 0x041B;
constexpr quint16 Eof = 0x0000;
constexpr quint16 PsNull = 5;
constexpr quint16 BsSolid = 0;

// A solid brush of a COLORREF 0x00BBGGRR, split in its two words.
void pinceau(QByteArray &octets, quint8 r, quint8 g, quint8 b)
{
    enregistrement(octets, CreateBrushIndirect, {BsSolid, quint16(r | (g << 8)), quint16(b), 0});
}

} // namespace

QByteArray RectangleRouge()
{
    QByteArray dessin;
    enregistrement(dessin, SetWindowOrg, {0, 0}); // y, x
    enregistrement(dessin, SetWindowExt, {Hauteur, Largeur});
    enregistrement(dessin, CreatePenIndirect, {PsNull, 0, 0, 0, 0}); // object 0
    enregistrement(dessin, SelectObject, {0});
    pinceau(dessin, 255, 255, 255); // object 1
    enregistrement(dessin, SelectObject, {1});
    // Bottom, right, top, left.
    enregistrement(dessin, Rectangle_, {Hauteur, Largeur, 0, 0});
    enregistrement(dessin, DeleteObject, {1});
    pinceau(dessin, 255, 0, 0); // object 1 again
    enregistrement(dessin, SelectObject, {1});
    const QRect &r = Rectangle;
    enregistrement(
        dessin, Rectangle_,
        {quint16(r.y() + r.height()), quint16(r.x() + r.width()), quint16(r.y()), quint16(r.x())});
    enregistrement(dessin, Eof, {});

    // Placeable header: key, handle, bounding box, units per inch, reserved, and the
    // XOR of its first ten words.
    QByteArray place;
    double_mot(place, 0x9AC6CDD7u);
    for (quint16 m :
         {quint16(0), quint16(0), quint16(0), quint16(Largeur), quint16(Hauteur), quint16(96)})
        mot(place, m);
    double_mot(place, 0);
    quint16 controle = 0;
    for (int i = 0; i < 10; ++i)
        controle ^= qFromLittleEndian<quint16>(place.constData() + 2 * i);
    mot(place, controle);

    // The metafile header: in memory, 9 words, Windows 3; the whole size in words; two
    // objects; the largest record (the pen, 8 words); no parameter.
    QByteArray entete;
    mot(entete, 1);
    mot(entete, 9);
    mot(entete, 0x0300);
    double_mot(entete, quint32(9 + dessin.size() / 2));
    mot(entete, 2);
    double_mot(entete, 8);
    mot(entete, 0);
    return place + entete + dessin;
}

QByteArray Tronque(int octets)
{
    return RectangleRouge().left(octets);
}

bool Ecrire(const QString &chemin, const QByteArray &contenu)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(contenu) == contenu.size();
}

} // namespace metafichier
