/*
 * Fills the temporary database with a book full of edge cases: blank and padded labels, NULL
 * fields, a picture path ending in a tag. Recipe 2 carries key 99, which no lookup row here has,
 * and one Ingre line belongs to recipe 77, which is not inserted. Recipe 3 holds 'beurre' twice
 * and recipe 4 has no lines. Read backwards, recipe 1 runs 'poulet', the sub-heading, then 200 g
 * of tomato.
 */
#include "LivreTest.h"

LivreTest::LivreTest()
{
    executer(QStringLiteral(R"SQL(
INSERT INTO Categorie VALUES (1, '30 minutes'), (2, '1 heure'), (3, '   '), (4, ' 2 heures ');
INSERT INTO Verre (NVerre, Verre) VALUES (1, '4 personnes'), (2, '2 personnes');
INSERT INTO Realisation VALUES (1, 'Plat principal'), (2, 'Dessert'), (3, 'Entrée');
INSERT INTO DureeReal VALUES (1, '20 minutes'), (2, '45 minutes');
INSERT INTO VIN VALUES (1, 'Rouge léger');
INSERT INTO Quantite VALUES (0, ' '), (1, '1'), (2, '200'), (3, ' ');
INSERT INTO Mesure VALUES (0, ' '), (1, 'g'), (2, 'cuillère à soupe');
INSERT INTO Ingredient VALUES (0, ' '), (1, 'poulet'), (2, '<B>Pour la sauce :</B>'), (3, '  tomate '),
  (4, 'abricot'), (5, 'beurre'), (6, 'Écrevisse');
INSERT INTO Cocktails VALUES
  (1, 'Poulet basquaise', 1, 1, 'poulet.jpg', 1, '<p>Dorer le poulet.</p>', '<p>Servir chaud.</p>', 2, 3, 1, 2),
  (2, 'Écrevisses à la nage', 99, NULL, NULL, 3, NULL, NULL, 0, 5, NULL, NULL),
  (3, 'abricots rôtis', 1, 2, ' ', 2, '<p>Rôtir.</p>', '', 1, 1, NULL, 1),
  (4, 'Tarte fine', 3, 2, '/chemin/absent.png<BR>', 2, NULL, NULL, 5, 9, NULL, 1);
-- Lines are stored from the last form row to the first.
INSERT INTO Ingre (Numero, NQuantite, NMesure, NIngre) VALUES
  (1, 2, 1, 3), (1, 0, 0, 2), (1, 1, 0, 1),
  (3, 2, 1, 5), (3, 1, 0, 4), (3, 1, 0, 5),
  (2, 1, 0, 6), (2, 1, 0, 5),
  (77, 1, 0, 5);
)SQL"));
}
