/*
 * Fills the temporary database with the search recipes in one SQL script, run once the base class
 * is built. Ingre rows tie a recipe number to quantity, measure and ingredient keys: (2, 1, 0, 1)
 * gives recipe 2 the quantity '2', a blank measure and 'pommes'. Recipes 3, 4, 5 and 7 have no
 * lines, and 'beurre' is shared by 2 and 6.
 */
#include "LivreRecherche.h"

LivreRecherche::LivreRecherche()
{
    executer(QStringLiteral(R"SQL(
INSERT INTO Categorie VALUES (1, '30 minutes'), (2, '1 heure'), (3, '2 heures');
INSERT INTO Verre (NVerre, Verre) VALUES (1, '4 personnes'), (2, '2 personnes');
INSERT INTO Realisation VALUES (1, 'Plat principal');
INSERT INTO DureeReal VALUES (1, '20 minutes'), (2, '1 heure');
INSERT INTO Ingredient VALUES (0, ' '), (1, 'pommes'), (2, '<B>Pour la pâte :</B>'), (3, 'poulet'),
  (4, 'Échalote'), (5, 'beurre');
INSERT INTO Quantite VALUES (0, ' '), (1, '2');
INSERT INTO Mesure VALUES (0, ' ');
INSERT INTO Cocktails VALUES
  (1, 'Poulet basquaise', 1, 1, NULL, 1, NULL, NULL, 2, 3, NULL, 1),
  (2, 'Compote de pommes', 1, 2, NULL, 1, NULL, NULL, 1, 1, NULL, 1),
  (3, 'pot-au-feu', 3, 1, NULL, 1, NULL, NULL, 2, 2, NULL, 2),
  (4, 'Éclair au café', 2, 2, NULL, 1, NULL, NULL, 3, 4, NULL, 1),
  (5, 'Potage <B>du jour</B>', 1, 1, NULL, 1, NULL, NULL, 2, 3, NULL, 1),
  (6, 'Tarte aux poireaux', 2, 1, NULL, 1, NULL, NULL, 0, 0, NULL, 2),
  (7, 'Gratin', 2, 1, NULL, 1, NULL, NULL, 2, 3, NULL, 2);
INSERT INTO Ingre (Numero, NQuantite, NMesure, NIngre) VALUES
  (1, 1, 0, 3), (2, 1, 0, 1), (2, 0, 0, 5), (6, 0, 0, 5);
)SQL"));
}
