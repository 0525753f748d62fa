"""The driver of the end-to-end scenarios: the built program folder, copied to a place
of its own, run with fresh settings on the X server that scripts/sous-xvfb.sh started
for the scenario, used only through real X input (xdotool), watched through the X
server (xwininfo, xdotool search) and the screen (import), its book read with the stock
sqlcipher shell.

Every wait is on a condition, polled until a generous limit; nothing sleeps to prove.
"""

import configparser
import ctypes
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import lieux

# Generous: a loaded machine, a sanitizer build and the browser's first start all fit.
DELAI = float(os.environ.get("MIJOTINE_DELAI_BOUT_EN_BOUT", "90"))
INTERVALLE = 0.1


class EchecScenario(Exception):
    pass


def attendre(condition, quoi, delai=None):
    """Polls condition() until it gives something true, and returns that; fails with
    `quoi` when the limit passes."""
    limite = time.monotonic() + (delai or DELAI)
    while True:
        valeur = condition()
        if valeur:
            return valeur
        if time.monotonic() > limite:
            raise EchecScenario("attendu en vain : " + quoi)
        time.sleep(INTERVALLE)


def verifier(vrai, message):
    if not vrai:
        raise EchecScenario(message)


def executer(commande, entree=None, env=None):
    resultat = subprocess.run(commande, input=entree, capture_output=True, env=env)
    return resultat.returncode, resultat.stdout, resultat.stderr


class Fenetre:
    """A top-level window of the program as the X server has it: its id and its
    geometry on the screen, from which the places of its controls follow."""

    def __init__(self, ident, x, y, largeur, hauteur):
        self.ident, self.x, self.y, self.largeur, self.hauteur = ident, x, y, largeur, hauteur

    def point(self, rect, dx=0.5, dy=0.5):
        """The screen point at fractions dx, dy across a control's rectangle (twips of
        this window)."""
        g, h, l, ht = rect.en_pixels()
        return (self.x + g + int(l * dx), self.y + h + int(ht * dy))

    def zone(self, rect):
        """A control's rectangle on the screen: x, y, width, height in pixels."""
        g, h, l, ht = rect.en_pixels()
        return (self.x + g, self.y + h, l, ht)

    def taille(self):
        return (self.largeur, self.hauteur)

    def __repr__(self):
        return f"Fenetre(0x{self.ident:x}, {self.largeur}x{self.hauteur}+{self.x}+{self.y})"


class _BarreDesTaches:
    """What a task bar has the window manager do, and no X tool does without one: the
    iconic state of ICCCM (WM_STATE) and its removal, and the WM_DELETE_WINDOW message
    of its Close."""

    class _Message(ctypes.Structure):  # XClientMessageEvent, padded to an XEvent
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                    ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                    ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5),
                    ("remplissage", ctypes.c_long * 12)]

    def __init__(self, affichage):
        self.affichage = affichage.encode()
        x = self.x = ctypes.CDLL("libX11.so.6")
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XInternAtom.restype = ctypes.c_ulong
        x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                      ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                      ctypes.c_void_p, ctypes.c_int]
        x.XMapWindow.argtypes = x.XUnmapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                 ctypes.c_void_p]
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x.XCloseDisplay.argtypes = [ctypes.c_void_p]

    def _avec(self, action):
        d = self.x.XOpenDisplay(self.affichage)
        if not d:
            raise EchecScenario("connexion au serveur X impossible")
        try:
            action(d)
            self.x.XSync(d, 0)
        finally:
            self.x.XCloseDisplay(d)

    def etat(self, fenetre, iconique):
        """Iconic (3) and unmapped, or Normal (1) and mapped, as a window manager does."""
        def action(d):
            atome = self.x.XInternAtom(d, b"WM_STATE", 0)
            valeurs = (ctypes.c_long * 2)(3 if iconique else 1, 0)
            if iconique:
                self.x.XUnmapWindow(d, fenetre)
            self.x.XChangeProperty(d, fenetre, atome, atome, 32, 0, valeurs, 2)
            if not iconique:
                self.x.XMapWindow(d, fenetre)
        self._avec(action)

    def fermer(self, fenetre):
        def action(d):
            m = self._Message(type=33, window=fenetre, format=32,  # ClientMessage
                              message_type=self.x.XInternAtom(d, b"WM_PROTOCOLS", 0))
            m.data[0] = self.x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
            self.x.XSendEvent(d, fenetre, 0, 0, ctypes.byref(m))
        self._avec(action)


class Ecran:
    """Input and observation through the X server of one scenario."""

    GEOMETRIE = re.compile(r"(\d+)x(\d+)\+(-?\d+)\+(-?\d+)")

    def __init__(self, affichage):
        self.env = dict(os.environ, DISPLAY=affichage)
        self.barre = _BarreDesTaches(affichage)

    def _x(self, *commande, echec_permis=False):
        code, sortie, erreur = executer(list(commande), env=self.env)
        if code != 0 and not echec_permis:
            raise EchecScenario(f"{commande[0]} a échoué : {erreur.decode(errors='replace')}")
        return sortie.decode(errors="replace")

    # --- windows ---
    def fenetres(self):
        """The program's mapped top-level windows, the top-most first (xwininfo lists
        the root's children from the top of the stack down)."""
        # xdotool search finds nothing: exit code 1 and no output.
        visibles = {int(i) for i in self._x("xdotool", "search", "--onlyvisible", "--maxdepth", "1",
                                            "--class", "mijotine", echec_permis=True).split()}
        fenetres = []
        for ligne in self._x("xwininfo", "-root", "-children").splitlines():
            morceaux = ligne.split()
            geometrie = self.GEOMETRIE.search(ligne)
            if not morceaux or not morceaux[0].startswith("0x") or not geometrie:
                continue
            ident = int(morceaux[0], 16)
            if ident in visibles:
                largeur, hauteur, x, y = (int(v) for v in geometrie.groups())
                fenetres.append(Fenetre(ident, x, y, largeur, hauteur))
        return fenetres

    def fenetre(self, ident):
        """The window of that id while it is mapped, else None."""
        return next((f for f in self.fenetres() if f.ident == ident), None)

    def au_dessus(self):
        fenetres = self.fenetres()
        return fenetres[0] if fenetres else None

    def attendre_fenetre(self, quoi, taille=None, apres=()):
        """Waits for a mapped window that was not in `apres` (ids), of `taille` (twips)
        when given."""
        voulue = lieux.taille_pixels(taille) if taille else None
        return attendre(lambda: next((f for f in self.fenetres() if f.ident not in apres
                                      and voulue in (None, f.taille())), None), quoi)

    def attendre_disparition(self, fenetre, quoi):
        attendre(lambda: self.fenetre(fenetre.ident) is None, quoi)

    # --- input ---
    def cliquer(self, point, bouton=1):
        self._x("xdotool", "mousemove", "--sync", str(point[0]), str(point[1]), "click", str(bouton))

    def double_cliquer(self, point):
        self._x("xdotool", "mousemove", "--sync", str(point[0]), str(point[1]),
                "click", "--repeat", "2", "--delay", "80", "1")

    def glisser(self, depart, arrivee):
        self._x("xdotool", "mousemove", "--sync", str(depart[0]), str(depart[1]), "mousedown", "1")
        self._x("xdotool", "mousemove", "--sync", str(arrivee[0]), str(arrivee[1]))
        self._x("xdotool", "mouseup", "1")

    def ecarter_pointeur(self):
        """Moves the pointer off every window, so that no hover look shows."""
        self._x("xdotool", "mousemove", "--sync", "0", "0")

    def taper(self, texte):
        """Types a text. Plain ASCII only: xdotool types a character that the keyboard
        map lacks by remapping a key for it, which a busy program may read with the old
        map."""
        verifier(texte.isascii(), f"texte hors ASCII à taper : {texte!r}")
        self._x("xdotool", "type", "--delay", "40", texte)

    def touches(self, *touches):
        self._x("xdotool", "key", "--delay", "40", *touches)

    # --- the screen ---
    def pixels(self, zone):
        """The RGB bytes of a zone (x, y, width, height) of the screen."""
        x, y, largeur, hauteur = zone
        code, sortie, erreur = executer(
            ["import", "-window", "root", "-crop", f"{largeur}x{hauteur}+{x}+{y}", "-depth", "8",
             "rgb:-"], env=self.env)
        if code != 0 or len(sortie) != largeur * hauteur * 3:
            raise EchecScenario("capture d'écran impossible : " + erreur.decode(errors="replace"))
        return sortie

    def couleur(self, point):
        return tuple(self.pixels((point[0], point[1], 1, 1)))

    def attendre_changement(self, zone, avant, quoi):
        """Waits until a zone of the screen no longer shows `avant`."""
        attendre(lambda: self.pixels(zone) != avant, quoi)

    def attendre_stable(self, zone, quoi, fois=3):
        """Waits until a zone shows the same pixels `fois` times in a row, and returns
        them."""
        vues = []

        def stable():
            vues.append(self.pixels(zone))
            del vues[:-fois]
            return vues[-1] if len(vues) == fois and vues.count(vues[-1]) == fois else None
        return attendre(stable, quoi)

    def capture(self, chemin):
        executer(["import", "-window", "root", chemin], env=self.env)

    # --- the task bar ---
    def iconifier(self, fenetre):
        self.barre.etat(fenetre.ident, True)

    def restaurer(self, fenetre):
        self.barre.etat(fenetre.ident, False)

    def demander_fermeture(self, fenetre):
        self.barre.fermer(fenetre.ident)


class Livre:
    """The recipe book of a program folder, read with the stock sqlcipher shell and the
    password of the folder's installation settings (never shown)."""

    def __init__(self, chemin, installation):
        self.chemin = chemin
        reglages = configparser.ConfigParser(interpolation=None)
        reglages.optionxform = str
        reglages.read(installation, encoding="utf-8")
        self._mot_de_passe = reglages["Installation"]["MotDePasseBase"]

    def lire(self, requete, chemin=None):
        """The rows of the statements' output, each a tuple of texts; fails when the
        shell does. The shell waits while the program holds the book."""
        cle = self._mot_de_passe.replace("'", "''")
        # What the shell prints before the mark (some versions answer the key) is not
        # the query's.
        marque = "--requete--"
        script = (f"PRAGMA key = '{cle}';\n.timeout 10000\n.mode list\n.separator '\x1f'\n"
                  f".nullvalue ''\nSELECT '{marque}';\n{requete};\n")
        code, sortie, erreur = executer(
            ["sqlcipher", "-batch", "-bail", chemin or self.chemin], entree=script.encode())
        if code != 0 or erreur.strip():
            # The shell's own words only: the script, which holds the key, is not shown.
            raise EchecScenario("le shell sqlcipher n'a pas lu le livre : "
                                + erreur.decode(errors="replace").strip())
        lignes = sortie.decode().split("\n")
        lignes = [ligne for ligne in lignes[lignes.index(marque) + 1:] if ligne != ""]
        return [tuple(ligne.split("\x1f")) for ligne in lignes]

    def valeur(self, requete, chemin=None):
        lignes = self.lire(requete, chemin)
        return lignes[0][0] if lignes else None

    def attendre(self, requete, voulu, quoi, chemin=None):
        """Waits until a query gives `voulu` (rows as tuples of texts); a file being
        written is read again."""
        dernier = [None]

        def obtenu():
            try:
                dernier[0] = self.lire(requete, chemin)
            except EchecScenario as e:
                dernier[0] = str(e)
                return False
            return dernier[0] == voulu
        try:
            attendre(obtenu, quoi)
        except EchecScenario as e:
            raise EchecScenario(f"{e} (le livre donne {dernier[0]!r})") from None


def texte_sql(texte):
    return "'" + texte.replace("'", "''") + "'"


class Programme:
    """A copy of the built program folder in a temporary place, run under an X server
    of its own with fresh settings (XDG_CONFIG_HOME, XDG_RUNTIME_DIR, HOME)."""

    def __init__(self, dossier_programme, nom):
        self.nom = nom
        self.capture_echec = os.path.abspath(f"echec-{nom}.png")
        if os.path.exists(self.capture_echec):
            os.remove(self.capture_echec)  # an earlier run's, which this one may not share
        self.racine = tempfile.mkdtemp(prefix=f"mijotine-{nom}-")
        self.dossier = os.path.join(self.racine, "programme")
        shutil.copytree(dossier_programme, self.dossier, symlinks=True)
        for sous in ("config", "runtime", "maison"):
            os.mkdir(os.path.join(self.racine, sous), 0o700)
        self.maison = os.path.join(self.racine, "maison")
        self.livre = Livre(os.path.join(self.dossier, "db.mdb"),
                           os.path.join(self.dossier, "installation.ini"))
        self.affichage = os.environ.get("DISPLAY", "")
        self.ecran = Ecran(self.affichage)
        self.processus = self.principale = self.pop = None

    def __enter__(self):
        return self

    def __exit__(self, type_erreur, erreur, trace):
        if erreur is not None:
            self.ecran.capture(self.capture_echec)
            print(f"écran au moment de l'échec : {self.capture_echec}", file=sys.stderr)
            self._montrer_journal()
        try:
            self.arreter()
        finally:
            shutil.rmtree(self.racine, ignore_errors=True)
        return False

    def _montrer_journal(self):
        chemin = os.path.join(self.racine, "mijotine.log")
        if os.path.exists(chemin):
            with open(chemin, errors="replace") as journal:
                texte = journal.read()[-4000:]
            if texte.strip():
                print("sortie du programme :\n" + texte, file=sys.stderr)

    def environnement(self):
        env = dict(os.environ)
        env.update(
            QT_QPA_PLATFORM="xcb",
            XDG_CONFIG_HOME=os.path.join(self.racine, "config"),
            XDG_RUNTIME_DIR=os.path.join(self.racine, "runtime"),
            HOME=self.maison,
            QTWEBENGINE_CHROMIUM_FLAGS="--no-sandbox --disable-gpu",
            # The browser engine trips the sanitizers' type-mismatch check and leaks at
            # exit in its own code (a sanitizer build of the program).
            ASAN_OPTIONS="new_delete_type_mismatch=0:detect_leaks=0:halt_on_error=1",
        )
        return env

    def demarrer(self):
        """Starts the program and waits for its main window and its task-bar window."""
        avant = {f.ident for f in self.ecran.fenetres()}
        with open(os.path.join(self.racine, "mijotine.log"), "ab") as journal:
            self.processus = subprocess.Popen(
                [os.path.join(self.dossier, "mijotine")], cwd=self.dossier,
                env=self.environnement(), stdout=journal, stderr=subprocess.STDOUT,
                stdin=subprocess.DEVNULL, start_new_session=True)
        self.principale = self.ecran.attendre_fenetre("la fenêtre principale",
                                                      lieux.TAILLE_PRINCIPALE, avant)
        self.pop = self.ecran.attendre_fenetre("la fenêtre de la barre des tâches",
                                               lieux.TAILLE_POP, avant)
        zone = (self.principale.x, self.principale.y, self.principale.largeur, self.principale.hauteur)
        self.ecran.attendre_stable(zone, "la fenêtre principale, dessinée")

    def en_vie(self):
        return self.processus is not None and self.processus.poll() is None

    def arreter(self):
        """Ends the program this driver started, and the browser processes it started
        (its session's process group)."""
        if self.processus is None:
            return
        groupe = self.processus.pid
        try:
            os.killpg(groupe, signal.SIGTERM)
            self.processus.wait(20)
        except subprocess.TimeoutExpired:
            pass
        except ProcessLookupError:
            pass
        try:
            os.killpg(groupe, signal.SIGKILL)
        except ProcessLookupError:
            pass
        self.processus.wait()
        self.processus = None
        attendre(lambda: not self.ecran.fenetres(), "les fenêtres du programme fermées")

    def redemarrer(self):
        self.arreter()
        self.demarrer()

    # --- acting ---
    def ouvrant(self, action, quoi, taille=None):
        """Runs an action that opens a window (of `taille` twips, or any new window: a
        dialogue, a pop-up list) and returns that window once it is drawn."""
        avant = {f.ident for f in self.ecran.fenetres()}
        action()
        fenetre = self.ecran.attendre_fenetre(quoi, taille, avant)
        self.ecran.attendre_stable((fenetre.x, fenetre.y, fenetre.largeur, fenetre.hauteur),
                                   quoi + ", dessinée")
        return fenetre

    def outil(self, index):
        """Presses a tool of the main window's tool bar."""
        self.ecran.cliquer(self.principale.point(lieux.Principale.OUTILS[index]))

    def ouvrir_outil(self, index, taille, quoi):
        return self.ouvrant(lambda: self.outil(index), quoi, taille)

    def repondre(self, dialogue, *touches):
        """Answers a dialogue with keys and waits for it to close."""
        self.ecran.touches(*touches)
        self.ecran.attendre_disparition(dialogue, "la fermeture du dialogue après " + " ".join(touches))

    def choisir_fichier(self, action, chemin, quoi):
        """Runs an action that opens a file dialogue, types a full path in its name box
        (which has the focus when it opens) and confirms it."""
        dialogue = self.ouvrant(action, quoi)
        self.ecran.touches("ctrl+a")
        self.ecran.taper(chemin)
        self.repondre(dialogue, "Return")

    def premiere_entree(self, fenetre, liste):
        """A point in the first entry of a list view (a control of that window)."""
        x, y = fenetre.point(liste, dy=0)
        return (x, y + lieux.PREMIERE_ENTREE)
