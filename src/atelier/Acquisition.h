#pragma once

#include "ScannerSane.h"
#include "commun/DialogueCommun.h"

#include <QImage>
#include <QList>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class QLabel;

namespace commun {
class BoutonImage;
class Peau;
} // namespace commun

namespace atelier {

// The picture workshop: a borderless skinned window in which a picture is scanned or
// opened, turned a quarter turn either way, mirrored, flipped and saved as a bitmap.
// Its seven commands are Btn_ScanS_0 .. Btn_ScanS_6 (turn left, turn right, open, save,
// mirror, flip, scan); Quit closes it. The picture work lives in atelier_noyau and the
// scanner in atelier_scanner: the window shows what they give.
class Acquisition : public QWidget
{
    Q_OBJECT

public:
    // principale gives the window its icon; the window is independent of it otherwise.
    explicit Acquisition(QWidget *principale = nullptr);
    ~Acquisition() override;

    // The source selection: the scanners found, the name of the one chosen, nothing
    // when the user cancelled. Replaced by tests; the default asks in a dialog.
    using ChoixSource = std::function<std::optional<QString>(QWidget *parent,
                                                             const QList<atelier::Peripherique> &)>;
    static ChoixSource &choixSource();

    // The commands, as the buttons run them.
    void PivoterGauche();
    void PivoterDroite();
    void MiroirHorizontal();
    void MiroirVertical();
    // True when a picture was opened.
    bool OuvrirImage();
    // True when the picture was saved.
    bool EnregistrerImage();
    // True when a picture was acquired.
    bool ScannerImage();
    void AjusterApercu();

    // The preview's picture (the one the commands work on), null when none is shown.
    const QImage &imageApercu() const { return m_apercu; }
    // The current picture at its natural size, and the target of the last operation.
    const QImage &photoScan1() const { return PhotoScan1; }
    const QImage &photoScan2() const { return PhotoScan2; }
    // The preview's tag: the full path of the file last opened.
    const QString &tagApercu() const { return m_tag; }
    // True while a turn runs (it lets waiting events run meanwhile).
    bool estOccupe() const { return m_occupe; }

    // Controls named by the window's design; arrays are written Name_i.
    commun::Peau *SSSplash1 = nullptr;
    QLabel *Cadre = nullptr;
    QLabel *PhotoScan = nullptr;
    QLabel *Pb = nullptr;
    QLabel *PbCadre = nullptr;
    std::array<commun::BoutonImage *, 7> Btn_ScanS{};
    commun::BoutonImage *Quit = nullptr;
    commun::DialogueCommun CommonDialog1;

signals:
    // The window closed with Quit.
    void fermee();

private:
    void construire();
    void clicBtnScanS(int index);
    void activerCommandes(bool actives);
    void pivoter(bool gauche);
    void miroir(bool horizontal);
    // The preview shows `image` fitted at `place` (twips), or nothing for a null picture.
    void afficherApercu(const QImage &image, const QRect &place);
    void avancerProgression(int fait, int total);
    QString dossierInitial() const;

    QImage PhotoScan1;
    QImage PhotoScan2;
    QImage m_apercu;
    QString m_tag;
    bool m_occupe = false;
};

} // namespace atelier
