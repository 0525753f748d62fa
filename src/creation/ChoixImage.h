#pragma once

#include <QImage>

class QLabel;
class QWidget;

namespace commun {
class DialogueCommun;
}

// The picture chooser of the creation windows: the open dialog "Chercher une image";
// on a choice, `img` shows the file's picture (read by its content, whatever its
// extension) fitted into `cadre`, its "tag" property holds the file's path, and
// `imageTemp` holds the same picture (its natural size). Returns the loaded picture;
// a null picture after a cancel, or when the file holds no picture (then a message
// says so), and `img` is left as it was.
QImage ChoisirImage(commun::DialogueCommun &dialogue, QLabel &img, QWidget &cadre,
                    QLabel &imageTemp);
