-- The recipe database. Field positions are those of the program's records; the
-- links between tables are plain numbers that nothing enforces. Every text column
-- compares and sorts in French alphabetical order without regard to letter case.

CREATE TABLE Cocktails (
    Numero      INTEGER PRIMARY KEY,      -- 0 recipe number
    Recette     TEXT COLLATE FRANCAIS,    -- 1 title
    NCategorie  INTEGER,                  -- 2 cooking time: Categorie key
    Nverre      INTEGER,                  -- 3 number of persons: Verre key
    Photo       TEXT COLLATE FRANCAIS,    -- 4 picture name
    Nreal       INTEGER,                  -- 5 dish type: Realisation key
    preparation TEXT,                     -- 6 rich text
    Deco        TEXT,                     -- 7 complements, rich text
    Cout        INTEGER,                  -- 8 position in the cost words
    difficulte  INTEGER,                  -- 9 position in the difficulty words
    Teneur      INTEGER,                  -- 10 wine advice: VIN key
    NDureeReal  INTEGER                   -- 11 preparation time: DureeReal key
);
CREATE INDEX Cocktails_Recette ON Cocktails (Recette);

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

CREATE TABLE Categorie   (NCategorie   INTEGER PRIMARY KEY, Categorie   TEXT COLLATE FRANCAIS);
CREATE TABLE Verre       (NVerre       INTEGER PRIMARY KEY, Verre       TEXT COLLATE FRANCAIS,
                          Complement1  TEXT COLLATE FRANCAIS,   -- three texts nothing reads
                          Complement2  TEXT COLLATE FRANCAIS,
                          Complement3  TEXT COLLATE FRANCAIS);
CREATE TABLE Realisation (NRealisation INTEGER PRIMARY KEY, Realisation TEXT COLLATE FRANCAIS);
CREATE TABLE Ingredient  (NIngredient  INTEGER PRIMARY KEY, Ingredient  TEXT COLLATE FRANCAIS);
CREATE TABLE DureeReal   (NDureeReal   INTEGER PRIMARY KEY, DureeReal   TEXT COLLATE FRANCAIS);
CREATE TABLE VIN         (NVIN         INTEGER PRIMARY KEY, VIN         TEXT COLLATE FRANCAIS);
CREATE TABLE Quantite    (NQuantite    INTEGER PRIMARY KEY, Quantite    TEXT COLLATE FRANCAIS);
CREATE TABLE Mesure      (NMesure      INTEGER PRIMARY KEY, Mesure      TEXT COLLATE FRANCAIS);

CREATE INDEX Categorie_Libelle   ON Categorie (Categorie);
CREATE INDEX Verre_Libelle       ON Verre (Verre);
CREATE INDEX Realisation_Libelle ON Realisation (Realisation);
CREATE INDEX Ingredient_Libelle  ON Ingredient (Ingredient);
CREATE INDEX DureeReal_Libelle   ON DureeReal (DureeReal);
CREATE INDEX VIN_Libelle         ON VIN (VIN);
CREATE INDEX Quantite_Libelle    ON Quantite (Quantite);
CREATE INDEX Mesure_Libelle      ON Mesure (Mesure);
