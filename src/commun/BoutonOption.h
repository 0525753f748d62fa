#pragma once

#include <QRadioButton>

namespace commun {

// An option button. Options with the same parent exclude each other.
// Selecting one from code (setChecked) raises no click: clicked() comes from the user
// only. The wording, when there is one, is shown literally ("&" makes no shortcut).
// Without a background colour the option is transparent over the skin.
class BoutonOption : public QRadioButton
{
    Q_OBJECT

public:
    explicit BoutonOption(QWidget *parent = nullptr);

    QString texteLitteral() const { return m_texte; }
    void setTexteLitteral(const QString &texte);
    void setCouleurTexte(const QColor &couleur);
    // An invalid colour means transparent.
    void setCouleurFond(const QColor &couleur);

private:
    QString m_texte;
};

} // namespace commun
