"""Where the controls stand, in twips as the windows lay them out (15 twips a pixel).

Every place the scenarios click at is here, and only here: a control is a rectangle in
the twips of its window, turned into pixels of the screen from the window's own
geometry, which the X server gives (see pilote.Fenetre).
"""

from dataclasses import dataclass

TWIPS_PAR_PIXEL = 15


def pixels(twips):
    return round(twips / TWIPS_PAR_PIXEL)


@dataclass(frozen=True)
class Rect:
    """A rectangle in twips, in the coordinates of what holds it."""

    gauche: float
    haut: float
    largeur: float
    hauteur: float

    def dans(self, parent):
        """The same rectangle in the coordinates of the parent's parent."""
        return Rect(parent.gauche + self.gauche, parent.haut + self.haut, self.largeur, self.hauteur)

    def decale(self, dx=0, dy=0):
        return Rect(self.gauche + dx, self.haut + dy, self.largeur, self.hauteur)

    def en_pixels(self):
        """Left, top, width and height in pixels, each converted on its own."""
        return (pixels(self.gauche), pixels(self.haut), pixels(self.largeur), pixels(self.hauteur))


# Sizes of the windows, which tell them apart on the screen.
TAILLE_PRINCIPALE = (15360, 11565)
TAILLE_RECHERCHE = (15345, 11535)
TAILLE_MANUELLE = (15390, 11565)
TAILLE_FACILE = (15360, 11520)
TAILLE_FICHE = (15360, 11520)
TAILLE_ATELIER = (15360, 11565)
TAILLE_POP = (4680, 3195)  # the task-bar window


def taille_pixels(taille):
    return (pixels(taille[0]), pixels(taille[1]))


class Principale:
    """The main window."""

    OUTILS = {
        0: Rect(600, 750, 795, 700),
        1: Rect(1920, 600, 795, 700),
        2: Rect(5760, 330, 795, 650),
        3: Rect(3240, 520, 795, 600),
        4: Rect(4560, 370, 795, 600),
        5: Rect(7005, 2000, 915, 795),
        6: Rect(7005, 3050, 915, 795),
    }
    LBTN_2 = Rect(5760, 1000, 765, 315)
    LISTE = Rect(1620, 2080, 5150, 3900)
    SCROLL_0 = Rect(7995, 2130, 6135, 7935)
    TITRE_ET_PANNEAU = Rect(7995, 1770, 6135, 2130 - 1770 + 7935)  # LTDroit down to Scroll(0)'s end


# A list view (QTreeWidget) shows its column header, then its rows; the style's header
# and row heights are a few pixels either side of 20: this point lies in the first row.
PREMIERE_ENTREE = 30  # pixels below the list's top
LARGEUR_BARRE_DEFILEMENT = 16  # pixels: the style's scroll bar, its arrows as high as wide


class PanneauRecette:
    """The recipe panel of the main window, Scroll(0), laid out for a recipe of n rows
    (its lines and the spare row): the photo frame shows whole at the panel's top, and
    every top below follows from it, 400 twips between blocks, rows 560 apart."""

    LARGEUR = 6135
    MARGE_HAUT = 240  # the photo frame's top in the scrolled content
    ECART = 400
    HAUTEUR_TITRE = 240  # headings' height
    HAUTEUR_LIGNE = 360

    def __init__(self, lignes):
        w = self.LARGEUR
        cadre_bas = self.MARGE_HAUT + (w - 730) / 5 * 3
        gauche_droite = (w - 400) // 2
        titres_1 = cadre_bas + self.ECART
        data_1 = titres_1 + self.HAUTEUR_TITRE
        titres_2 = data_1 + 375 + self.ECART
        data_2 = titres_2 + self.HAUTEUR_TITRE
        titres_3 = data_2 + 375 + self.ECART
        data_3 = titres_3 + self.HAUTEUR_TITRE
        titre_ingredients = data_3 + 330 + self.ECART
        ligne_0 = titre_ingredients + self.HAUTEUR_TITRE
        largeur_gauche = (w - 400) // 2 - 480
        largeur_droite = w - gauche_droite - 400
        # Data(0..6): persons, dish type, cost, difficulty, wine, preparation, cooking.
        self.data = {
            0: Rect(240, data_2, largeur_gauche, 375),
            1: Rect(gauche_droite, data_2, largeur_droite, 375),
            2: Rect(240, data_3, 1815, 330),
            3: Rect(2160, data_3, 1815, 330),
            4: Rect(4080, data_3, w - 4080 - 400, 330),
            5: Rect(gauche_droite, data_1, largeur_droite, 375),
            6: Rect(240, data_1, largeur_gauche, 375),
        }
        self.lignes = []
        for i in range(lignes):
            haut = ligne_0 + 560 * i
            self.lignes.append((Rect(240, haut, 1125, 360), Rect(1440, haut, 2205, 360),
                                Rect(3650, haut, w - 3650 - 400, 360)))
        derniere_bas = ligne_0 + 560 * (max(lignes, 1) - 1) + self.HAUTEUR_LIGNE
        titre_preparation = max(cadre_bas, derniere_bas) + self.ECART
        haut_saisie_0 = titre_preparation + self.HAUTEUR_TITRE
        haut_saisie_1 = haut_saisie_0 + 3735 + self.ECART + self.HAUTEUR_TITRE
        self.saisie = (Rect(240, haut_saisie_0, w - 640, 3735), Rect(240, haut_saisie_1, w - 640, 2500))
        self.hauteur_contenu = haut_saisie_1 + 2500 + self.ECART

    def defilement_maximal(self):
        """Twips the content moves up when the panel is scrolled to its end."""
        return max(0, self.hauteur_contenu - Principale.SCROLL_0.hauteur)

    def dans_fenetre(self, rect, defilement=0):
        """A control of the content in the main window's twips, the content scrolled
        up by `defilement` twips."""
        return rect.decale(dy=-defilement).dans(Principale.SCROLL_0)


class Recherche:
    """The search window."""

    SAISIE = Rect(1030, 2520, 4740, 260)
    LISTE = Rect(8160, 2160, 5850, 7965)
    QUIT = Rect(14640, 840, 540, 465)


class Manuelle:
    """The manual entry window."""

    TITRE = Rect(8760, 2130, 4815, 250)
    DUREE_CUISSON = Rect(4050, 6150, 3135, 315)  # Liste(3)
    SCROLL_1 = Rect(525, 8745, 7240, 1680)
    QTE_0 = Rect(0, 0, 1455, 315).dans(SCROLL_1)
    QTE2_0 = Rect(1560, 0, 1575, 315).dans(SCROLL_1)
    INGRE_0 = Rect(3240, 0, 3285, 315).dans(SCROLL_1)
    CREER = Rect(10800, 9840, 1575, 915)


class Facile:
    """The web import window: the browser view, and the review panel Fond."""

    NAVIGATEUR = Rect(200, 1630, 14960, 8330)
    NAVI_0 = Rect(7680, 840, 1665, 705)
    ANALYSE = Rect(12840, 840, 1620, 705)
    QUIT = Rect(14640, 840, 540, 465)
    FOND = Rect(75, 1630, 15210, 8630)
    CREER = Rect(6630, 360, 1815, 795).dans(FOND)


class Fiche:
    """The recipe card: the button bar at the top of SSPanel1, the title in Scroll(0)."""

    SSPANEL_1 = Rect(240, 1680, 14895, 8460)
    NAVI = {0: Rect(240, 165, 690, 690).dans(SSPANEL_1),  # Précédent
            1: Rect(1080, 165, 690, 690).dans(SSPANEL_1),  # Suivant
            2: Rect(13965, 165, 690, 690).dans(SSPANEL_1),  # Configurer l'imprimante
            3: Rect(1920, 165, 690, 690).dans(SSPANEL_1)}  # Imprimer la recette
    RECETTE = Rect(240, 165, 14175, 435).dans(Rect(0, 1050, 14900, 7430).dans(SSPANEL_1))


class Atelier:
    """The picture workshop: Btn_ScanS(0..6)."""

    CADRE = Rect(2040, 2520, 10635, 7515)  # the preview's frame
    PIVOTER_GAUCHE = Rect(240, 2760, 1515, 1965)
    OUVRIR = Rect(240, 1680, 1395, 900)
    ENREGISTRER = Rect(13080, 9000, 1635, 1140)
