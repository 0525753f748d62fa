#pragma once

#include <QCheckBox>

namespace commun {

// A check box. Ticking it from code (setChecked) raises no click: the
// splash window sets its box at load and must not write the setting then; clicked()
// comes from the user only. The wording, when there is one, is shown literally.
// Transparent over the skin.
class CaseACocher : public QCheckBox
{
    Q_OBJECT

public:
    explicit CaseACocher(QWidget *parent = nullptr);

    QString texteLitteral() const { return m_texte; }
    void setTexteLitteral(const QString &texte);

private:
    QString m_texte;
};

} // namespace commun
