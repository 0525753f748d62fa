#pragma once

#include <QWidget>

namespace principal {

// The progress bar of the loading panel: a percentage drawn as a filled band.
class BarreChargement : public QWidget
{
    Q_OBJECT

public:
    explicit BarreChargement(QWidget *parent = nullptr);
    int valeur() const { return m_valeur; }
    // Repaints at once when the value changes, since the fill runs within one event.
    void setValeur(int pourcent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_valeur = 0;
};

} // namespace principal
