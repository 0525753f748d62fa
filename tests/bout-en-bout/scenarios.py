#!/usr/bin/env python3
"""The end-to-end scenarios: the built program used as a cook uses it, one function per
main path. Run one on an X server of its own:
    scripts/sous-xvfb.sh tests/bout-en-bout/scenarios.py <program folder> <scenario>"""

import os
import sys
import time

import lieux
from lieux import Principale
from pilote import EchecScenario, Programme, attendre, executer, texte_sql, verifier

# The recipe shown first at start-up: the first title of the shipped book.
PREMIERE_RECETTE = "Bœuf bourguignon"


# The value fields of the recipe panel: Data(i), the Cocktails column it writes, its
# lookup table (none for cost and difficulty, stored as positions), the first letters
# typed in the open list and what the book then holds, and a new text typed in the
# editor (none for the list-only editors).
CHAMPS = [
    # (i, field, column, table, label column, key column, letters, stored, typed)
    (6, "durée de cuisson", "NCategorie", "Categorie", "Categorie", "NCategorie", "45", "45 minutes",
     "2 heures 15"),
    (5, "durée de réalisation", "NDureeReal", "DureeReal", "DureeReal", "NDureeReal", "15", "15 minutes",
     "25 minutes"),
    (0, "nombre de personnes", "Nverre", "Verre", "Verre", "NVerre", "4", "4 personnes", "5 personnes"),
    (1, "type de plat", "Nreal", "Realisation", "Realisation", "NRealisation", "Des", "Dessert",
     "Plat unique"),
    (2, "coût", "Cout", None, None, None, "Tr", "4", None),  # Très Cher
    (3, "difficulté", "difficulte", None, None, None, "Di", "4", None),  # Difficile
    (4, "conseil vin", "Teneur", "VIN", "VIN", "NVIN", "Als", "Alsace blanc", "Chinon rouge"),
]


def proportion_noire(pixels):
    noirs = sum(1 for k in range(0, len(pixels), 3) if max(pixels[k:k + 3]) < 40)
    return noirs / max(1, len(pixels) // 3)


def ouvrir_editeur(p, rect, quoi):
    """A click on a field of the recipe panel: its editor (black) opens over it."""
    e = p.ecran
    e.cliquer(p.principale.point(rect))
    zone = p.principale.zone(rect)
    attendre(lambda: proportion_noire(e.pixels(zone)) > 0.5, f"l'éditeur ouvert sur {quoi}")


def choisir_dans_liste(p, rect, lettres, quoi):
    """The editor open on a field: a click on its arrow opens its list, where the entry
    that begins with `lettres` is chosen."""
    e = p.ecran
    x, y, largeur, _ = p.principale.zone(rect)  # the editor stands where the field is
    liste = p.ouvrant(lambda: e.cliquer((x + largeur - 8, y + 10)),
                      f"la liste de l'éditeur de {quoi}, au premier clic sur sa flèche")
    e.taper(lettres)
    verifier(e.fenetre(liste.ident), f"la liste de l'éditeur de {quoi} s'est refermée d'elle-même")
    e.touches("Return")
    e.attendre_disparition(liste, f"la liste de {quoi} refermée par le choix")


def valeur_champ(colonne, table, libelle, cle, numero):
    if table is None:
        return f"SELECT {colonne} FROM Cocktails WHERE Numero = {numero}"
    return (f"SELECT t.{libelle} FROM Cocktails c JOIN {table} t ON t.{cle} = c.{colonne} "
            f"WHERE c.Numero = {numero}")


LIGNES = ("SELECT q.Quantite, m.Mesure, i.Ingredient FROM Ingre l "
          "JOIN Quantite q ON q.NQuantite = l.NQuantite JOIN Mesure m ON m.NMesure = l.NMesure "
          "JOIN Ingredient i ON i.NIngredient = l.NIngre WHERE l.Numero = {} ORDER BY l.ordre DESC")


def editeurs(p):
    """Every value field edited through its list (the first click on its arrow opens it)
    and, where the editor takes typing, by a new text and Enter; one part of an
    ingredient line changed: stored, and the line keeps its place."""
    p.demarrer()
    e = p.ecran
    numero = p.livre.valeur(f"SELECT Numero FROM Cocktails WHERE Recette = {texte_sql(PREMIERE_RECETTE)}")
    lignes = p.livre.lire(LIGNES.format(numero))
    panneau = lieux.PanneauRecette(len(lignes) + 1)
    for i, quoi, colonne, table, libelle, cle, lettres, stocke, _ in CHAMPS:
        rect = panneau.dans_fenetre(panneau.data[i])
        ouvrir_editeur(p, rect, quoi)
        choisir_dans_liste(p, rect, lettres, quoi)
        p.livre.attendre(valeur_champ(colonne, table, libelle, cle, numero), [(stocke,)],
                         f"{quoi} « {stocke} » choisi dans la liste")
    for i, quoi, colonne, table, libelle, cle, _, _, tape in CHAMPS:
        if tape is None:
            continue
        rect = panneau.dans_fenetre(panneau.data[i])
        ouvrir_editeur(p, rect, quoi)
        x, y, _, _ = p.principale.zone(rect)
        e.cliquer((x + 20, y + 10))  # in the editor's text
        e.touches("ctrl+a")
        e.taper(tape)
        e.touches("Return")
        p.livre.attendre(valeur_champ(colonne, table, libelle, cle, numero), [(tape,)],
                         f"{quoi} « {tape} » tapé puis Entrée")

    # The quantity of the second line, from its list.
    quantite = panneau.dans_fenetre(panneau.lignes[1][0])
    ouvrir_editeur(p, quantite, "la quantité de la deuxième ligne")
    choisir_dans_liste(p, quantite, "250", "la quantité de la deuxième ligne")
    attendues = list(lignes)
    attendues[1] = ("250",) + lignes[1][1:]
    p.livre.attendre(LIGNES.format(numero), attendues,
                     "la deuxième ligne changée en « 250 », à sa place parmi les lignes")


def defiler_jusqu_au_bout(p):
    """Drags the recipe panel's scroll bar from its top to past its end."""
    g, h, l, ht = p.principale.zone(Principale.SCROLL_0)
    x = g + l - lieux.LARGEUR_BARRE_DEFILEMENT // 2
    p.ecran.glisser((x, h + lieux.LARGEUR_BARRE_DEFILEMENT + 4), (x, h + ht + 200))
    p.ecran.ecarter_pointeur()


def textes(p):
    """Typing in the preparation text: stored at once, and shown again after a restart."""
    p.demarrer()
    e = p.ecran
    lignes = int(p.livre.valeur(
        f"SELECT count(*) FROM Ingre l JOIN Cocktails c ON c.Numero = l.Numero "
        f"WHERE c.Recette = {texte_sql(PREMIERE_RECETTE)}")) + 1  # and the spare row
    panneau = lieux.PanneauRecette(lignes)
    defilement = panneau.defilement_maximal()
    saisie_0 = p.principale.zone(panneau.dans_fenetre(panneau.saisie[0], defilement))
    saisie_1 = p.principale.point(panneau.dans_fenetre(panneau.saisie[1], defilement))

    defiler_jusqu_au_bout(p)
    avant = e.attendre_stable(saisie_0, "le texte de préparation")
    e.cliquer((saisie_0[0] + 20, saisie_0[1] + 20))
    e.touches("ctrl+Home")
    e.taper("Astuce du chef : servir bien chaud. ")
    e.cliquer(saisie_1)  # the caret leaves the preparation text
    e.ecarter_pointeur()
    p.livre.attendre(f"SELECT instr(preparation, 'Astuce du chef : servir bien chaud. ') > 0 "
                     f"FROM Cocktails WHERE Recette = {texte_sql(PREMIERE_RECETTE)}",
                     [("1",)], "le texte tapé dans le champ preparation")
    tape = e.attendre_stable(saisie_0, "le texte de préparation tapé")
    verifier(tape != avant, "le texte tapé ne se voit pas")

    p.redemarrer()
    defiler_jusqu_au_bout(p)
    attendre(lambda: e.pixels(saisie_0) == tape,
             "le texte de préparation, après le redémarrage, tel qu'il était tapé")


def creation_manuelle(p):
    """Tool 0: a title, a typed cooking time and one ingredient row, then Créer."""
    p.demarrer()
    m = p.ouvrir_outil(0, lieux.TAILLE_MANUELLE, "la fenêtre de création manuelle")
    e = p.ecran
    e.cliquer(m.point(lieux.Manuelle.TITRE))
    e.taper("Gratin de courgettes")
    e.cliquer(m.point(lieux.Manuelle.DUREE_CUISSON))
    e.taper("35 minutes")
    for boite, texte in ((lieux.Manuelle.QTE_0, "3"), (lieux.Manuelle.QTE2_0, "poignees"),
                         (lieux.Manuelle.INGRE_0, "courgettes rondes")):
        e.cliquer(m.point(boite))
        e.taper(texte)
    reussite = p.ouvrant(lambda: e.cliquer(m.point(lieux.Manuelle.CREER)),
                         "le message « Création réussie ! »")
    p.repondre(reussite, "Return")
    p.livre.attendre(
        "SELECT k.Categorie FROM Cocktails c JOIN Categorie k ON k.NCategorie = c.NCategorie "
        "WHERE c.Recette = 'Gratin de courgettes'",
        [("35 minutes",)], "la recette créée, avec sa durée de cuisson tapée")
    p.livre.attendre(
        "SELECT q.Quantite, m.Mesure, i.Ingredient FROM Ingre l "
        "JOIN Cocktails c ON c.Numero = l.Numero "
        "JOIN Quantite q ON q.NQuantite = l.NQuantite JOIN Mesure m ON m.NMesure = l.NMesure "
        "JOIN Ingredient i ON i.NIngredient = l.NIngre "
        "WHERE c.Recette = 'Gratin de courgettes'",
        [("3", "poignees", "courgettes rondes")], "la ligne d'ingrédient de la recette créée")


def attendre_page_accueil(p, f):
    """The start page of the web import window on display (its background colour)."""
    x, y = f.point(lieux.Facile.NAVIGATEUR, 0.02, 0.5)
    attendre(lambda: p.ecran.couleur((x, y)) == (0xf4, 0xe7, 0xcd), "la page d'accueil de la création facile")


def importer_exemple(p, f, tabulations, analyse_cachee, titre):
    """From the start page: the sample page reached with the keyboard, Analyse, Créer."""
    e = p.ecran
    attendre_page_accueil(p, f)
    e.cliquer(f.point(lieux.Facile.NAVIGATEUR, 0.02, 0.1))  # the page's background
    e.touches(*["Tab"] * tabulations, "Return")
    e.ecarter_pointeur()
    analyse = f.zone(lieux.Facile.ANALYSE)
    e.attendre_changement(analyse, analyse_cachee, f"le bouton Analyse sur la page « {titre} »")
    creer = f.zone(lieux.Facile.CREER)
    sans_fond = e.pixels(creer)
    e.cliquer(f.point(lieux.Facile.ANALYSE))
    e.ecarter_pointeur()
    e.attendre_changement(creer, sans_fond, "le panneau de l'import")
    e.attendre_stable(creer, "le panneau de l'import")
    reussite = p.ouvrant(lambda: e.cliquer(f.point(lieux.Facile.CREER)), "le message « Création réussie ! »")
    p.repondre(reussite, "Return")
    p.livre.attendre(f"SELECT count(*) FROM Cocktails WHERE Recette = {texte_sql(titre)}", [("1",)],
                     f"la recette importée « {titre} »")


def import_web(p):
    """Tool 1: each sample partner page of the start page imported and created."""
    p.demarrer()
    e = p.ecran
    f = p.ouvrir_outil(1, lieux.TAILLE_FACILE, "la fenêtre de création facile")
    attendre_page_accueil(p, f)
    e.ecarter_pointeur()
    analyse_cachee = e.attendre_stable(f.zone(lieux.Facile.ANALYSE), "le bouton Analyse caché")
    # The start page's links: the partner site, then the two sample pages.
    importer_exemple(p, f, 2, analyse_cachee, "Clafoutis aux cerises")
    e.cliquer(f.point(lieux.Facile.NAVI_0))  # Précédent: back to the start page
    importer_exemple(p, f, 3, analyse_cachee, "Velouté de carottes")
    verifier(compter_recettes(p) == 11, "le livre n'a pas 11 recettes après les deux imports")


def texte_pdf(chemin):
    code, sortie, _ = executer(["pdftotext", chemin, "-"])
    return sortie.decode(errors="replace") if code == 0 else ""


def fiche(p):
    """Tool 2: the card of the recipe on display, the next one and back; printed to a
    PDF file through the printer set-up."""
    p.demarrer()
    e = p.ecran
    f = p.ouvrir_outil(2, lieux.TAILLE_FICHE, "la fiche de recette")
    titre = f.zone(lieux.Fiche.RECETTE)
    e.ecarter_pointeur()
    premiere = e.attendre_stable(titre, "le titre de la première fiche")
    e.cliquer(f.point(lieux.Fiche.NAVI[1]))
    e.ecarter_pointeur()
    e.attendre_changement(titre, premiere, "la fiche suivante après « Suivant »")
    e.cliquer(f.point(lieux.Fiche.NAVI[0]))
    e.ecarter_pointeur()
    attendre(lambda: e.pixels(titre) == premiere, "la première fiche de nouveau après « Précédent »")

    pdf = os.path.join(p.maison, "fiche.pdf")
    reglage = p.ouvrant(lambda: e.cliquer(f.point(lieux.Fiche.NAVI[2])),
                        "le dialogue « Configurer l'imprimante »")
    e.touches("alt+f", "ctrl+a")  # « Fichier de sortie »
    e.taper(pdf)
    p.repondre(reglage, "Return")
    e.cliquer(f.point(lieux.Fiche.NAVI[3]))
    attendre(lambda: PREMIERE_RECETTE in texte_pdf(pdf), f"le titre « {PREMIERE_RECETTE} » dans {pdf}")


COULEURS_MOTIF = {(255, 0, 0), (0, 255, 0), (0, 0, 255)}


def image_motif(chemin):
    """A picture whose every quarter turn and mirror differs: three coloured quarters
    (red, lime, blue) and a white one."""
    code, _, erreur = executer(
        ["convert", "-size", "60x40", "xc:white", "-fill", "red", "-draw", "rectangle 0,0 29,19",
         "-fill", "lime", "-draw", "rectangle 30,0 59,19", "-fill", "blue",
         "-draw", "rectangle 0,20 29,39", "BMP3:" + chemin])
    verifier(code == 0, "convert : " + erreur.decode(errors="replace"))


def forme_motif(pixels, largeur):
    """Width and height of what the screen shows of the picture's coloured quarters."""
    points = [(k // 3 % largeur, k // 3 // largeur) for k in range(0, len(pixels), 3)
              if tuple(pixels[k:k + 3]) in COULEURS_MOTIF]
    if not points:
        return (0, 0)
    xs, ys = [x for x, _ in points], [y for _, y in points]
    return (max(xs) - min(xs) + 1, max(ys) - min(ys) + 1)


def pixels_image(chemin, *operations):
    code, sortie, _ = executer(["convert", chemin, *operations, "-depth", "8", "rgb:-"])
    return sortie if code == 0 else None


def taille_image(chemin):
    code, sortie, _ = executer(["identify", "-format", "%wx%h", chemin])
    return sortie.decode() if code == 0 else None


def atelier(p):
    """Tool 3: a picture opened, turned left and saved: the saved file is the picture
    turned a quarter counter-clockwise."""
    motif = os.path.join(p.maison, "motif.bmp")
    tourne = os.path.join(p.maison, "tourne.bmp")
    image_motif(motif)
    p.demarrer()
    e = p.ecran
    a = p.ouvrir_outil(3, lieux.TAILLE_ATELIER, "l'atelier d'images")
    apercu = a.zone(lieux.Atelier.CADRE)

    def montre(plus_large):
        largeur, hauteur = forme_motif(e.pixels(apercu), apercu[2])
        return min(largeur, hauteur) > 0 and (largeur > hauteur) == plus_large
    p.choisir_fichier(lambda: e.cliquer(a.point(lieux.Atelier.OUVRIR)), motif,
                      "le dialogue « Ouvrir un fichier image »")
    e.ecarter_pointeur()
    attendre(lambda: montre(plus_large=True), "l'image ouverte, plus large que haute, dans l'aperçu")
    e.cliquer(a.point(lieux.Atelier.PIVOTER_GAUCHE))
    e.ecarter_pointeur()
    # A click during the turn only releases its button: the save waits for the turn.
    attendre(lambda: montre(plus_large=False), "l'image tournée, plus haute que large, dans l'aperçu")
    p.choisir_fichier(lambda: e.cliquer(a.point(lieux.Atelier.ENREGISTRER)), tourne,
                      "le dialogue d'enregistrement de l'image")
    attendu = pixels_image(motif, "-rotate", "-90")
    attendre(lambda: pixels_image(tourne) is not None, f"l'image enregistrée {tourne}")
    verifier(taille_image(tourne) == "40x60", f"l'image enregistrée mesure {taille_image(tourne)}, pas 40x60")
    verifier(pixels_image(tourne) == attendu,
             "l'image enregistrée n'est pas l'image tournée d'un quart de tour à gauche")


def recherche(p):
    """Tool 4: a text, a double click on its hit: the main window shows that recipe as a
    selection in its list shows it."""
    p.demarrer()
    e, principale = p.ecran, p.principale
    panneau = principale.zone(Principale.TITRE_ET_PANNEAU)
    # What the main window shows for the second recipe, chosen in the list itself.
    e.cliquer(p.premiere_entree(principale, Principale.LISTE))
    e.ecarter_pointeur()
    premiere = e.attendre_stable(panneau, "la première recette affichée")
    e.touches("Down")
    e.attendre_changement(panneau, premiere, "la deuxième recette affichée")
    deuxieme = e.attendre_stable(panneau, "la deuxième recette affichée")
    e.touches("Up")
    attendre(lambda: e.pixels(panneau) == premiere, "la première recette affichée de nouveau")

    r = p.ouvrir_outil(4, lieux.TAILLE_RECHERCHE, "la fenêtre de recherche")
    resultats = r.zone(lieux.Recherche.LISTE)
    vide = e.attendre_stable(resultats, "la liste des résultats, vide")
    e.cliquer(r.point(lieux.Recherche.SAISIE))
    e.taper("Cr")  # Crêpes de la Chandeleur, the second recipe
    e.touches("Return")
    e.attendre_changement(resultats, vide, "les résultats de la recherche")
    e.double_cliquer(p.premiere_entree(r, lieux.Recherche.LISTE))
    e.attendre_disparition(r, "la fermeture de la recherche après le double clic")
    e.ecarter_pointeur()
    attendre(lambda: e.pixels(panneau) == deuxieme,
             "la fenêtre principale montrant la recette trouvée")


def compter_recettes(p, chemin=None):
    return int(p.livre.valeur("SELECT count(*) FROM Cocktails", chemin))


def attendre_lisible(p, chemin, quoi):
    """Waits until the shell reads a book whole."""
    p.livre.attendre("PRAGMA integrity_check", [("ok",)], quoi, chemin)


def supprimer_premiere_recette(p):
    """The first recipe of the top list deleted through the list's menu."""
    e = p.ecran
    p.ouvrant(lambda: e.cliquer(p.premiere_entree(p.principale, Principale.LISTE), 3),
              "le menu de la liste")
    question = p.ouvrant(lambda: e.touches("s"), "la question « Voulez-vous réellement supprimer »")
    p.repondre(question, "Return")  # Oui, the default button


def suppression_derniere_recette(p):
    """The only recipe of a one-recipe book deleted from the list's menu: no card opens,
    from the tool or from its caption."""
    p.livre.lire("DELETE FROM Ingre WHERE Numero <> 1; DELETE FROM Cocktails WHERE Numero <> 1")
    p.demarrer()
    e = p.ecran
    supprimer_premiere_recette(p)
    p.livre.attendre("SELECT count(*) FROM Cocktails", [("0",)], "le livre sans recette")
    # The presses are handled in order: were a card to open, it would be the window that
    # the search tool's press finds over the main window.

    def presses():
        e.cliquer(p.principale.point(Principale.OUTILS[2]))
        e.cliquer(p.principale.point(Principale.LBTN_2))
        p.outil(4)
    suivante = p.ouvrant(presses, "une fenêtre après les clics sur l'outil 2, sa légende, puis l'outil 4")
    verifier(suivante.taille() == lieux.taille_pixels(lieux.TAILLE_RECHERCHE),
             f"une fiche s'est ouverte pour la recette supprimée ({suivante})")


def sauvegarde_restauration(p):
    """Tool 5 to a new file, a recipe deleted, tool 6 from that file: the shell reads the
    copy and the restored book."""
    p.demarrer()
    e = p.ecran
    copie = os.path.join(p.maison, "copie du livre.mdb")
    p.choisir_fichier(lambda: p.outil(5), copie, "le dialogue « Sauvegarder la base de donnée »")
    attendre_lisible(p, copie, f"la copie lisible {copie}")
    verifier(compter_recettes(p, copie) == 9, "la copie n'a pas les 9 recettes du livre")

    supprimer_premiere_recette(p)
    p.livre.attendre("SELECT count(*) FROM Cocktails", [("8",)], "la recette supprimée")

    p.choisir_fichier(lambda: p.outil(6), copie, "le dialogue « Restaurer une ancienne base de donnée »")
    p.livre.attendre(f"SELECT count(*) FROM Cocktails WHERE Recette = {texte_sql(PREMIERE_RECETTE)}",
                     [("1",)], "la recette supprimée revenue avec la restauration")
    attendre_lisible(p, p.livre.chemin, "le livre restauré lisible")
    verifier(compter_recettes(p) == 9, "le livre restauré n'a pas les 9 recettes de la copie")


def quitter_outil(p, fenetre, quit, cote=0.3):
    """The tool window's Quit, clicked at `cote` across it: the window goes, the main
    window comes back."""
    p.ecran.cliquer(fenetre.point(quit, dx=cote))
    p.ecran.attendre_disparition(fenetre, "la fermeture de la fenêtre de l'outil")
    attendre(lambda: p.ecran.au_dessus() and p.ecran.au_dessus().ident == p.principale.ident,
             "la fenêtre principale au premier plan")


def reduire_restaurer(p, fenetre, quit, quoi):
    """Minimised from the task bar and restored: the tool's window comes back over the
    main window, and answers a click."""
    e = p.ecran
    e.iconifier(p.pop)
    attendre(lambda: not e.fenetres(), "toutes les fenêtres cachées après la réduction")
    e.restaurer(p.pop)
    attendre(lambda: e.fenetre(fenetre.ident), f"{quoi} revenue avec la restauration")
    attendre(lambda: e.fenetre(p.principale.ident), "la fenêtre principale revenue avec la restauration")
    e.ecarter_pointeur()
    dessus = attendre(e.au_dessus, "une fenêtre au premier plan")
    verifier(dessus.ident == fenetre.ident, f"{quoi} restaurée n'est pas au premier plan ({e.fenetres()})")
    # Not where Quit was clicked just before: two presses at one place within the
    # double-click interval are one double click, which a cook's restore never makes.
    quitter_outil(p, fenetre, quit, cote=0.7)


def barre_des_taches(p):
    """Minimise and restore from the task bar after tool 4 and after tool 1, then close
    from the task bar."""
    p.demarrer()
    e = p.ecran
    r = p.ouvrir_outil(4, lieux.TAILLE_RECHERCHE, "la fenêtre de recherche")
    quitter_outil(p, r, lieux.Recherche.QUIT)
    reduire_restaurer(p, r, lieux.Recherche.QUIT, "la fenêtre de recherche")
    f = p.ouvrir_outil(1, lieux.TAILLE_FACILE, "la fenêtre de création facile")
    quitter_outil(p, f, lieux.Facile.QUIT)
    reduire_restaurer(p, f, lieux.Facile.QUIT, "la fenêtre de création facile")

    question = p.ouvrant(lambda: e.demander_fermeture(p.pop), "la question « Voulez vous quitter »")
    p.repondre(question, "n")
    verifier(p.en_vie() and e.fenetre(p.pop.ident), "le programme ne continue pas après « Non »")
    question = p.ouvrant(lambda: e.demander_fermeture(p.pop), "la question « Voulez vous quitter »")
    e.touches("Return")  # Oui
    attendre(lambda: not p.en_vie(), "la fin du programme après « Oui »")


SCENARIOS = {
    "editeurs": editeurs,
    "textes": textes,
    "creation-manuelle": creation_manuelle,
    "import-web": import_web,
    "fiche": fiche,
    "atelier": atelier,
    "recherche": recherche,
    "suppression-derniere-recette": suppression_derniere_recette,
    "sauvegarde-restauration": sauvegarde_restauration,
    "barre-des-taches": barre_des_taches,
}


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in SCENARIOS:
        print("usage : scenarios.py <dossier du programme> <" + "|".join(SCENARIOS) + ">",
              file=sys.stderr)
        return 2
    dossier, nom = sys.argv[1], sys.argv[2]
    if os.environ.get("QT_QPA_PLATFORM") != "xcb" or not os.environ.get("DISPLAY"):
        # Never a display in use: the scenarios take the pointer and the keyboard.
        print("scenarios.py se lance sous scripts/sous-xvfb.sh, qui lui donne son serveur X",
              file=sys.stderr)
        return 2
    debut = time.monotonic()
    try:
        with Programme(dossier, nom) as p:
            SCENARIOS[nom](p)
    except EchecScenario as e:
        print(f"ÉCHEC {nom} : {e}", file=sys.stderr)
        return 1
    print(f"{nom} : réussi en {time.monotonic() - debut:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
