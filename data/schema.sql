-- The recipe database, schema version 2 (PRAGMA user_version). Field positions are
-- those of the program's records; the links between tables are plain numbers that
-- nothing enforces. The file names nothing of the program's own that a read needs:
-- any SQLCipher shell given the password reads every table.
--
-- Texts compare and sort without regard to letter case (NOCASE): the program gives
-- NOCASE the French alphabetical order on its connections ("Écrevisse" among the E,
-- "crème" = "CRÈME"), another tool the engine's own. So no index may cover a NOCASE
-- column: its order would depend on who wrote it. The lists are ordered instead
-- through CleTri, sort keys of the titles and labels made by the program's function
-- cle_tri and indexed as plain bytes; the triggers keep them. The keys depend on the
-- collation data of the library: VersionCollation names the data they were made
-- with, and the program makes them again when its own differs.

CREATE TABLE Cocktails (
    Numero      INTEGER PRIMARY KEY,      -- 0 recipe number
    Recette     TEXT COLLATE NOCASE,      -- 1 title
    NCategorie  INTEGER,                  -- 2 cooking time: Categorie key
    Nverre      INTEGER,                  -- 3 number of persons: Verre key
    Photo       TEXT COLLATE NOCASE,      -- 4 picture name
    Nreal       INTEGER,                  -- 5 dish type: Realisation key
    preparation TEXT,                     -- 6 rich text
    Deco        TEXT,                     -- 7 complements, rich text
    Cout        INTEGER,                  -- 8 position in the cost words
    difficulte  INTEGER,                  -- 9 position in the difficulty words
    Teneur      INTEGER,                  -- 10 wine advice: VIN key
    NDureeReal  INTEGER                   -- 11 preparation time: DureeReal key
);

-- Ingredient lines: no key of their own. `ordre` keeps insertion order for ties of
-- an order clause; no field position shows it.
CREATE TABLE Ingre (
    ordre     INTEGER PRIMARY KEY AUTOINCREMENT,
    Numero    INTEGER,                    -- recipe number
    NQuantite INTEGER,                    -- Quantite key, 0 for none
    NMesure   INTEGER,                    -- Mesure key, 0 for none
    NIngre    INTEGER                     -- Ingredient key, 0 for none
);
CREATE INDEX Ingre_Numero ON Ingre (Numero);
CREATE INDEX Ingre_NIngre ON Ingre (NIngre);

CREATE TABLE Categorie   (NCategorie   INTEGER PRIMARY KEY, Categorie   TEXT COLLATE NOCASE);
CREATE TABLE Verre       (NVerre       INTEGER PRIMARY KEY, Verre       TEXT COLLATE NOCASE,
                          Complement1  TEXT COLLATE NOCASE,   -- three texts nothing reads
                          Complement2  TEXT COLLATE NOCASE,
                          Complement3  TEXT COLLATE NOCASE);
CREATE TABLE Realisation (NRealisation INTEGER PRIMARY KEY, Realisation TEXT COLLATE NOCASE);
CREATE TABLE Ingredient  (NIngredient  INTEGER PRIMARY KEY, Ingredient  TEXT COLLATE NOCASE);
CREATE TABLE DureeReal   (NDureeReal   INTEGER PRIMARY KEY, DureeReal   TEXT COLLATE NOCASE);
CREATE TABLE VIN         (NVIN         INTEGER PRIMARY KEY, VIN         TEXT COLLATE NOCASE);
CREATE TABLE Quantite    (NQuantite    INTEGER PRIMARY KEY, Quantite    TEXT COLLATE NOCASE);
CREATE TABLE Mesure      (NMesure      INTEGER PRIMARY KEY, Mesure      TEXT COLLATE NOCASE);

-- Sort keys of the titles (table Cocktails) and of the labels (each lookup table): one
-- row per row of those tables, the table named by a number of its own:
--   1 Cocktails, 2 Categorie, 3 Verre, 4 Realisation, 5 Ingredient, 6 DureeReal, 7 VIN,
--   8 Quantite, 9 Mesure.
-- Ordered through CleTri_Ordre, rows the key does not tell apart come in the order of
-- their own key, that is of insertion; the index holds the text too, so that a list
-- reads its entries from the index alone.
CREATE TABLE CleTri (
    code  INTEGER NOT NULL,               -- table, by its number above
    cle   INTEGER NOT NULL,               -- key of the row in that table
    tri   BLOB,                           -- sort key of its title or label
    texte TEXT,                           -- the title or label itself
    PRIMARY KEY (code, cle)
);
CREATE INDEX CleTri_Ordre ON CleTri (code, tri, cle, texte);

-- The collation data the sort keys were made with; one row.
CREATE TABLE VersionCollation (version TEXT NOT NULL);

-- The sort keys follow their text, whoever writes it.
CREATE TRIGGER Cocktails_tri_ajout AFTER INSERT ON Cocktails BEGIN
    INSERT OR REPLACE INTO CleTri (code, cle, tri, texte)
        VALUES (1, NEW.Numero, cle_tri(NEW.Recette), NEW.Recette);
END;
CREATE TRIGGER Cocktails_tri_modif AFTER UPDATE OF Numero, Recette ON Cocktails BEGIN
    DELETE FROM CleTri WHERE code = 1 AND cle = OLD.Numero;
    INSERT OR REPLACE INTO CleTri (code, cle, tri, texte)
        VALUES (1, NEW.Numero, cle_tri(NEW.Recette), NEW.Recette);
END;
CREATE TRIGGER Cocktails_tri_retrait AFTER DELETE ON Cocktails BEGIN
    DELETE FROM CleTri WHERE code = 1 AND cle = OLD.Numero;
END;
CREATE TRIGGER Categorie_tri_ajout AFTER INSERT ON Categorie BEGIN
    INSERT OR REPLACE INTO CleTri (code, cle, tri, texte)
        VALUES (2, NEW.NCategorie, cle_tri(NEW.Categorie), NEW.Categorie);
END;
CREATE TRIGGER Categorie_tri_modif AFTER UPDATE OF NCategorie, Categorie ON Categorie BEGIN
    DELETE FROM CleTri WHERE code = 2 AND cle = OLD.NCategorie;
    INSERT OR REPLACE INTO CleTri (code, cle, tri, texte)
        VALUES (2, NEW.NCategorie, cle_tri(NEW.Categorie), NEW.Categorie);
END;
CREATE TRIGGER Categorie_tri_retrait AFTER DELETE ON Categorie BEGIN
    DELETE FROM CleTri WHERE code = 2 AND cle = OLD.NCategorie;
END;
CREATE TRIGGER Verre_tri_ajout AFTER INSERT ON Verre BEGIN
    INSERT OR REPLACE INTO CleTri (code, cle, tri, texte)
        VALUES (3, NEW.NVerre, cle_tri(NEW.Verre), NEW.Verre);
END;
CREATE TRIGGER Verre_tri_modif AFTER UPDATE OF NVerre, Verre ON Verre BEGIN
    DELETE FROM CleTri WHERE code = 3 AND cle = OLD.NVerre;
    INSERT OR REPLACE INTO CleTri (code, cle, tri, texte)
        VALUES (3, NEW.NVerre, cle_tri(NEW.Verre), NEW.Verre);
END;
CREATE TRIGGER Verre_tri_retrait AFTER DELETE ON Verre BEGIN
    DELETE FROM CleTri WHERE code = 3 AND cle = OLD.NVerre;
END;
CREATE TRIGGER Realisation_tri_ajout AFTER INSERT ON Realisation BEGIN
    INSERT OR REPLACE INTO CleTri (code, cle, tri, texte)
        VALUES (4, NEW.NRealisation, cle_tri(NEW.Realisation), NEW.Realisation);
END;
CREATE TRIGGER Realisation_tri_modif AFTER UPDATE OF NRealisation, Realisation ON Realisation BEGIN
    DELETE FROM CleTri WHERE code = 4 AND cle = OLD.NRealisation;
    INSERT OR REPLACE INTO CleTri (code, cle, tri, texte)
        VALUES (4, NEW.NRealisation, cle_tri(NEW.Realisation), NEW.Realisation);
END;
CREATE TRIGGER Realisation_tri_retrait AFTER DELETE ON Realisation BEGIN
    DELETE FROM CleTri WHERE code = 4 AND cle = OLD.NRealisation;
END;
CREATE TRIGGER Ingredient_tri_ajout AFTER INSERT ON Ingredient BEGIN
    INSERT OR REPLACE INTO CleTri (code, cle, tri, texte)
        VALUES (5, NEW.NIngredient, cle_tri(NEW.Ingredient), NEW.Ingredient);
END;
CREATE TRIGGER Ingredient_tri_modif AFTER UPDATE OF NIngredient, Ingredient ON Ingredient BEGIN
    DELETE FROM CleTri WHERE code = 5 AND cle = OLD.NIngredient;
    INSERT OR REPLACE INTO CleTri (code, cle, tri, texte)
        VALUES (5, NEW.NIngredient, cle_tri(NEW.Ingredient), NEW.Ingredient);
END;
CREATE TRIGGER Ingredient_tri_retrait AFTER DELETE ON Ingredient BEGIN
    DELETE FROM CleTri WHERE code = 5 AND cle = OLD.NIngredient;
END;
CREATE TRIGGER DureeReal_tri_ajout AFTER INSERT ON DureeReal BEGIN
    INSERT OR REPLACE INTO CleTri (code, cle, tri, texte)
        VALUES (6, NEW.NDureeReal, cle_tri(NEW.DureeReal), NEW.DureeReal);
END;
CREATE TRIGGER DureeReal_tri_modif AFTER UPDATE OF NDureeReal, DureeReal ON DureeReal BEGIN
    DELETE FROM CleTri WHERE code = 6 AND cle = OLD.NDureeReal;
    INSERT OR REPLACE INTO CleTri (code, cle, tri, texte)
        VALUES (6, NEW.NDureeReal, cle_tri(NEW.DureeReal), NEW.DureeReal);
END;
CREATE TRIGGER DureeReal_tri_retrait AFTER DELETE ON DureeReal BEGIN
    DELETE FROM CleTri WHERE code = 6 AND cle = OLD.NDureeReal;
END;
CREATE TRIGGER VIN_tri_ajout AFTER INSERT ON VIN BEGIN
    INSERT OR REPLACE INTO CleTri (code, cle, tri, texte)
        VALUES (7, NEW.NVIN, cle_tri(NEW.VIN), NEW.VIN);
END;
CREATE TRIGGER VIN_tri_modif AFTER UPDATE OF NVIN, VIN ON VIN BEGIN
    DELETE FROM CleTri WHERE code = 7 AND cle = OLD.NVIN;
    INSERT OR REPLACE INTO CleTri (code, cle, tri, texte)
        VALUES (7, NEW.NVIN, cle_tri(NEW.VIN), NEW.VIN);
END;
CREATE TRIGGER VIN_tri_retrait AFTER DELETE ON VIN BEGIN
    DELETE FROM CleTri WHERE code = 7 AND cle = OLD.NVIN;
END;
CREATE TRIGGER Quantite_tri_ajout AFTER INSERT ON Quantite BEGIN
    INSERT OR REPLACE INTO CleTri (code, cle, tri, texte)
        VALUES (8, NEW.NQuantite, cle_tri(NEW.Quantite), NEW.Quantite);
END;
CREATE TRIGGER Quantite_tri_modif AFTER UPDATE OF NQuantite, Quantite ON Quantite BEGIN
    DELETE FROM CleTri WHERE code = 8 AND cle = OLD.NQuantite;
    INSERT OR REPLACE INTO CleTri (code, cle, tri, texte)
        VALUES (8, NEW.NQuantite, cle_tri(NEW.Quantite), NEW.Quantite);
END;
CREATE TRIGGER Quantite_tri_retrait AFTER DELETE ON Quantite BEGIN
    DELETE FROM CleTri WHERE code = 8 AND cle = OLD.NQuantite;
END;
CREATE TRIGGER Mesure_tri_ajout AFTER INSERT ON Mesure BEGIN
    INSERT OR REPLACE INTO CleTri (code, cle, tri, texte)
        VALUES (9, NEW.NMesure, cle_tri(NEW.Mesure), NEW.Mesure);
END;
CREATE TRIGGER Mesure_tri_modif AFTER UPDATE OF NMesure, Mesure ON Mesure BEGIN
    DELETE FROM CleTri WHERE code = 9 AND cle = OLD.NMesure;
    INSERT OR REPLACE INTO CleTri (code, cle, tri, texte)
        VALUES (9, NEW.NMesure, cle_tri(NEW.Mesure), NEW.Mesure);
END;
CREATE TRIGGER Mesure_tri_retrait AFTER DELETE ON Mesure BEGIN
    DELETE FROM CleTri WHERE code = 9 AND cle = OLD.NMesure;
END;

PRAGMA user_version = 2;
