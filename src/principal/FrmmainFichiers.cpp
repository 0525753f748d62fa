// The main window's file dialogs: backup and restore of the book, and the picture
// chooser that the photo frame, the photo menu and the manual entry window share.
#include "Frmmain.h"
#include "base/CopieBase.h"
#include "commun/CurseurSablier.h"
#include "commun/Dialogues.h"
#include "commun/LectureImage.h"
#include "commun/Reglages.h"

#include <QLabel>
#include <QTreeWidget>

using namespace commun;

namespace principal {

namespace {

// Runs three tasks through the shared CommonDialog1: copying the database out, bringing a copy
// back, and picking an image for a label that the caller passes in. Each method sets the title,
// file name and filter before it opens the dialog, so nothing from an earlier use shows, and takes
// an empty name as a cancel. A restore that replaced the database refills the lists through
// AfficherListe.
const QString FiltreBase = QStringLiteral("Tous les fichiers MDB (*.mdb)|*.mdb");

} // namespace

void Frmmain::SauvegarderBase()
{
    CommonDialog1.setTitre(QStringLiteral("Sauvegarder la base de donnée"));
    CommonDialog1.setNomFichier(QString());
    CommonDialog1.setFiltre(FiltreBase);
    if (!CommonDialog1.afficherEnregistrement(this) || CommonDialog1.nomFichier().isEmpty())
        return;
    // The lambda bounds the hourglass: it ends with the copy, before a message box opens.
    const auto issue = [&] {
        CurseurSablier sablier;
        return base::SauvegarderFichierBase(CommonDialog1.nomFichier());
    }();
    // An error brings its own text. FichierDeTravail comes back as a result, not an error, and has
    // a separate warning; other results end in silence.
    if (!issue.ok())
        Dialogues::message(issue.erreur().message, Icone::Exclamation, Boutons::Ok, this);
    else if (*issue == base::IssueSauvegarde::FichierDeTravail)
        Dialogues::message(QStringLiteral("Vous ne devriez pas sauvegarder avec ce nom (") +
                               QStringLiteral("db.mdb") + QStringLiteral(") !!!"),
                           Icone::Information, Boutons::Ok, this);
}

void Frmmain::RestaurerBase()
{
    CommonDialog1.setTitre(QStringLiteral("Restaurer une ancienne base de donnée"));
    CommonDialog1.setNomFichier(QString());
    CommonDialog1.setFiltre(FiltreBase);
    if (CommonDialog1.afficherOuverture(this) && !CommonDialog1.nomFichier().isEmpty()) {
        const auto issue = [&] {
            CurseurSablier sablier;
            return base::RestaurerFichierBase(CommonDialog1.nomFichier());
        }();
        if (!issue.ok()) {
            Dialogues::message(issue.erreur().message, Icone::Exclamation, Boutons::Ok, this);
        } else if (*issue == base::IssueRestauration::Remplacee) {
            // A missing setting reads as "0" and unreadable text gives no value, so both lead to
            // mode 0 below.
            const std::optional<qint64> tris = LireTris(
                Reglages::lire(Reglages::SectionSettings, Reglages::CleTris, QStringLiteral("0")));
            AfficherListe(int(tris.value_or(0)));
        }
    }
    // Reached after a cancelled dialog or a failed restore too: with an empty top list, no recipe
    // may stay on display.
    if (Liste->topLevelItemCount() == 0)
        RetirerRecetteAffichee();
}

// Returns true only once Img holds the new picture. Its "tag" property then carries the path,
// which modifierPhoto reads back to store it in the recipe.
bool Frmmain::ChoisirImage(QLabel &Img, QWidget &Cadre)
{
    CommonDialog1.setTitre(QStringLiteral("Chercher une image"));
    CommonDialog1.setNomFichier(QString());
    CommonDialog1.setFiltre(QStringLiteral(
        "Tous les fichiers images (*.bmp,*.jpg,*.jpeg,*.gif)|*.bmp;*.jpg;*.jpeg;*.gif"));
    if (!CommonDialog1.afficherOuverture(this) || CommonDialog1.nomFichier().isEmpty())
        return false;
    // A copy, because the dialog's name is cleared before the message below quotes the path.
    const QString chemin = CommonDialog1.nomFichier();
    // Loaded before anything changes: a file that is no picture leaves the control,
    // its tag and the caller's record as they were.
    const QImage image = LireImage(chemin);
    if (image.isNull()) {
        CommonDialog1.setNomFichier(QString());
        Dialogues::message(QStringLiteral("Le fichier « ") + chemin +
                               QStringLiteral(" » ne contient pas d'image lisible."),
                           Icone::Exclamation, Boutons::Ok, this);
        return false;
    }
    Img.setProperty("tag", chemin);
    // Hidden until AjusterPhoto has run, so the picture is not seen before it is fitted to Cadre.
    Img.hide();
    Img.setPixmap(QPixmap::fromImage(image));
    AjusterPhoto(Cadre, Img);
    Img.show();
    return true;
}

} // namespace principal
