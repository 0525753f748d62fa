-- Sample content of the shipped recipe book, so that a first start shows something.
-- Run once, in one transaction, after schema.sql, by tools/creer-base.
--
-- Quantite, Mesure and Ingredient hold a blank entry (one blank) under key 0: the
-- recipe writers store 0 for an empty part of an ingredient line, and the
-- ingredient-line editors find such a part again through that entry.

-- Cooking times.
INSERT INTO Categorie (NCategorie, Categorie) VALUES
    (1, '10 minutes'),
    (2, '15 minutes'),
    (3, '20 minutes'),
    (4, '30 minutes'),
    (5, '45 minutes'),
    (6, '1 heure'),
    (7, '1 heure 30'),
    (8, '2 heures'),
    (9, '3 heures'),
    (10, '7 heures');

-- Preparation times.
INSERT INTO DureeReal (NDureeReal, DureeReal) VALUES
    (1, '10 minutes'),
    (2, '15 minutes'),
    (3, '20 minutes'),
    (4, '30 minutes'),
    (5, '45 minutes'),
    (6, '1 heure');

-- Numbers of persons; the three further columns stay without value.
INSERT INTO Verre (NVerre, Verre) VALUES
    (1, '2 personnes'),
    (2, '4 personnes'),
    (3, '6 personnes'),
    (4, '8 personnes');

-- Dish types.
INSERT INTO Realisation (NRealisation, Realisation) VALUES
    (1, 'Entrée'),
    (2, 'Plat principal'),
    (3, 'Dessert'),
    (4, 'Soupe'),
    (5, 'Accompagnement'),
    (6, 'Goûter');

-- Wine advice.
INSERT INTO VIN (NVIN, VIN) VALUES
    (1, 'Bordeaux rouge'),
    (2, 'Bourgogne rouge'),
    (3, 'Bourgogne blanc'),
    (4, 'Côtes-du-Rhône rouge'),
    (5, 'Alsace blanc'),
    (6, 'Beaujolais'),
    (7, 'Vin blanc sec'),
    (8, 'Cidre brut'),
    (9, 'Vin doux naturel'),
    (10, 'Rosé de Provence');

-- Quantity texts of ingredient lines.
INSERT INTO Quantite (NQuantite, Quantite) VALUES
    (0, ' '),
    (1, '1/2'),
    (2, '1'),
    (3, '1,5'),
    (4, '2'),
    (5, '3'),
    (6, '4'),
    (7, '5'),
    (8, '6'),
    (9, '8'),
    (10, '10'),
    (11, '20'),
    (12, '25'),
    (13, '30'),
    (14, '40'),
    (15, '50'),
    (16, '75'),
    (17, '125'),
    (18, '150'),
    (19, '200'),
    (20, '250');

-- Measure texts of ingredient lines.
INSERT INTO Mesure (NMesure, Mesure) VALUES
    (0, ' '),
    (1, 'g'),
    (2, 'pincée'),
    (3, 'cl'),
    (4, 'sachet'),
    (5, 'cuillère à café'),
    (6, 'kg'),
    (7, 'gousses'),
    (8, 'cuillères à soupe'),
    (9, 'l'),
    (10, 'brins'),
    (11, 'gousse'),
    (12, 'cuillère à soupe'),
    (13, 'tranches');

-- Ingredient names; a label between <B> and </B> is a sub-heading of a recipe's lines.
INSERT INTO Ingredient (NIngredient, Ingredient) VALUES
    (0, ' '),
    (1, '<B>Pour la pâte :</B>'),
    (2, 'farine'),
    (3, 'beurre'),
    (4, 'sel'),
    (5, 'eau froide'),
    (6, '<B>Pour la garniture :</B>'),
    (7, 'pommes'),
    (8, 'citron'),
    (9, 'sucre'),
    (10, 'sucre vanillé'),
    (11, 'cannelle'),
    (12, 'bœuf à braiser'),
    (13, 'vin rouge'),
    (14, 'lardons'),
    (15, 'champignons de Paris'),
    (16, 'carottes'),
    (17, 'oignons'),
    (18, 'ail'),
    (19, 'bouquet garni'),
    (20, 'sel et poivre'),
    (21, 'potiron'),
    (22, 'pommes de terre'),
    (23, 'oignon'),
    (24, 'bouillon de volaille'),
    (25, 'crème fraîche'),
    (26, 'noix de muscade'),
    (27, 'épaule d''agneau'),
    (28, 'tête d''ail'),
    (29, 'thym'),
    (30, 'romarin'),
    (31, 'huile d''olive'),
    (32, 'vin blanc sec'),
    (33, 'pâte brisée'),
    (34, 'lardons fumés'),
    (35, 'œufs'),
    (36, 'lait'),
    (37, 'beurre fondu'),
    (38, 'rhum'),
    (39, 'bouillon de bœuf'),
    (40, 'pain de campagne'),
    (41, 'gruyère râpé'),
    (42, 'aubergines'),
    (43, 'courgettes'),
    (44, 'poivrons'),
    (45, 'tomates');

-- Recipes. Cout is a position in the cost words (0-4), difficulte in the difficulty
-- words (0-5); Photo one blank for no picture, else a file of the photos folder.
INSERT INTO Cocktails (Numero, Recette, NCategorie, Nverre, Photo, Nreal, preparation, Deco,
                       Cout, difficulte, Teneur, NDureeReal) VALUES
    (1, 'Tarte aux pommes', 5, 3, 'Tarte aux pommes.jpg', 3,
     '<p>Mélangez la farine et le sel, ajoutez le beurre coupé en dés et sablez du bout des doigts. Versez l''eau froide, formez une boule et laissez-la reposer 30 minutes au frais.</p><p>Préchauffez le four à 200 °C. Étalez la pâte dans un moule beurré et piquez le fond à la fourchette.</p><p>Épluchez les pommes, coupez-les en fines lamelles, arrosez-les de jus de citron et disposez-les en rosace. Saupoudrez de sucre et de sucre vanillé, parsemez de noisettes de beurre et de cannelle.</p><p>Enfournez pour 45 minutes, jusqu''à ce que les pommes soient bien dorées.</p>',
     '<p>Servez tiède, avec une boule de glace à la vanille ou une cuillerée de crème fraîche.</p>',
     1, 2, 9, 4),
    (2, 'Bœuf bourguignon', 9, 3, ' ', 2,
     '<p>La veille, coupez la viande en gros cubes et faites-la mariner dans le vin rouge avec les carottes en rondelles, les oignons émincés, l''ail et le bouquet garni.</p><p>Le jour même, égouttez la viande en gardant la marinade. Faites dorer les lardons dans le beurre, puis la viande. Saupoudrez de farine, mélangez et mouillez avec la marinade filtrée.</p><p>Ajoutez les légumes de la marinade et le bouquet garni, couvrez et laissez mijoter 3 heures à feu doux. Ajoutez les champignons revenus à la poêle 30 minutes avant la fin.</p>',
     '<p>Encore meilleur réchauffé le lendemain. Servez avec des pommes vapeur ou des tagliatelles fraîches.</p>',
     2, 3, 2, 4),
    (3, 'Velouté de potiron', 4, 2, 'Velouté de potiron.jpg', 4,
     '<p>Épluchez le potiron, retirez les graines et coupez la chair en cubes. Épluchez les pommes de terre et l''oignon, coupez-les en morceaux.</p><p>Faites fondre le beurre dans une cocotte et faites-y revenir l''oignon 5 minutes. Ajoutez le potiron et les pommes de terre, couvrez de bouillon et laissez cuire 30 minutes à petit feu.</p><p>Mixez finement, incorporez la crème fraîche et la muscade, salez et poivrez.</p>',
     '<p>Parsemez de graines de courge grillées et d''un filet d''huile de noix au moment de servir.</p>',
     1, 1, 5, 3),
    (4, 'Épaule d''agneau confite', 10, 3, ' ', 2,
     '<p>Préchauffez le four à 120 °C. Salez et poivrez l''épaule, puis frottez-la d''huile d''olive.</p><p>Faites-la dorer sur toutes ses faces dans une cocotte en fonte, puis ajoutez les gousses d''ail en chemise, le thym, le romarin et le vin blanc.</p><p>Couvrez et enfournez pour 7 heures, en arrosant la viande de son jus toutes les heures. La chair doit se détacher à la cuillère.</p>',
     '<p>Accompagnez de haricots blancs ou d''une purée de pommes de terre.</p>',
     3, 2, 1, 3),
    (5, 'Quiche lorraine', 5, 3, ' ', 1,
     '<p>Préchauffez le four à 180 °C. Foncez un moule à tarte avec la pâte et piquez le fond.</p><p>Faites revenir les lardons à sec dans une poêle et répartissez-les sur la pâte.</p><p>Battez les œufs avec la crème et le lait, ajoutez la muscade, salez peu et poivrez. Versez sur les lardons et enfournez pour 40 minutes.</p>',
     '<p>Une salade verte bien assaisonnée l''accompagne à merveille.</p>',
     1, 2, 5, 3),
    (6, 'Gratin dauphinois', 7, 3, ' ', 5,
     '<p>Préchauffez le four à 150 °C. Frottez un plat à gratin avec la gousse d''ail coupée en deux, puis beurrez-le.</p><p>Épluchez les pommes de terre et coupez-les en rondelles fines, sans les laver. Portez le lait à frémissement avec la crème, la muscade, le sel et le poivre, plongez-y les rondelles et laissez cuire 10 minutes.</p><p>Versez le tout dans le plat et enfournez pour 1 heure 30, jusqu''à ce que le dessus soit bien doré.</p>',
     '<p>Parfait avec un gigot ou une viande rôtie.</p>',
     1, 2, 4, 3),
    (7, 'Crêpes de la Chandeleur', 4, 3, ' ', 6,
     '<p>Versez la farine dans un saladier, creusez un puits et cassez-y les œufs. Mélangez en ajoutant le lait petit à petit pour éviter les grumeaux.</p><p>Ajoutez le sel, le sucre, le beurre fondu et le rhum. Laissez reposer la pâte 1 heure.</p><p>Faites cuire les crêpes une à une dans une poêle chaude légèrement beurrée, environ une minute de chaque côté.</p>',
     '<p>À garnir de sucre, de confiture, de crème de marrons ou de pâte à tartiner.</p>',
     1, 1, 8, 2),
    (8, 'Soupe à l''oignon gratinée', 5, 2, ' ', 4,
     '<p>Émincez finement les oignons et faites-les dorer doucement dans le beurre pendant 20 minutes, en remuant souvent.</p><p>Saupoudrez de farine, mélangez, puis mouillez avec le vin blanc et le bouillon. Salez, poivrez et laissez cuire 25 minutes.</p><p>Répartissez la soupe dans des bols allant au four, couvrez de tranches de pain grillé et de gruyère râpé. Faites gratiner sous le gril 5 minutes.</p>',
     '<p>Servez bien chaud : c''est la soupe des lendemains de fête.</p>',
     1, 2, 7, 3),
    (9, 'Ratatouille niçoise', 6, 2, ' ', 5,
     '<p>Lavez les légumes. Coupez les aubergines, les courgettes et les poivrons en dés, les tomates en quartiers, et émincez les oignons.</p><p>Faites revenir séparément chaque légume dans l''huile d''olive, puis réunissez-les dans une cocotte avec l''ail écrasé et le bouquet garni.</p><p>Salez, poivrez et laissez mijoter 1 heure à couvert et à feu doux, en remuant de temps en temps.</p>',
     '<p>Délicieuse chaude comme froide, avec des œufs au plat ou un riz blanc.</p>',
     0, 2, 10, 4);

-- Ingredient lines (Numero, NQuantite, NMesure, NIngre; 0 for an empty part). The lines
-- of a recipe read back newest first, so each recipe's lines are added from its last
-- line to its first, as the recipe writers do.
INSERT INTO Ingre (Numero, NQuantite, NMesure, NIngre) VALUES
    (1, 2, 5, 11),    -- Tarte aux pommes: 1 cuillère à café cannelle
    (1, 2, 4, 10),    -- 1 sachet sucre vanillé
    (1, 13, 1, 3),    -- 30 g beurre
    (1, 15, 1, 9),    -- 50 g sucre
    (1, 1, 0, 8),     -- 1/2 citron
    (1, 8, 0, 7),     -- 6 pommes
    (1, 0, 0, 6),     -- <B>Pour la garniture :</B>
    (1, 7, 3, 5),     -- 5 cl eau froide
    (1, 2, 2, 4),     -- 1 pincée sel
    (1, 17, 1, 3),    -- 125 g beurre
    (1, 20, 1, 2),    -- 250 g farine
    (1, 0, 0, 1),     -- <B>Pour la pâte :</B>
    (2, 0, 0, 20),    -- Bœuf bourguignon: sel et poivre
    (2, 13, 1, 3),    -- 30 g beurre
    (2, 4, 8, 2),     -- 2 cuillères à soupe farine
    (2, 2, 0, 19),    -- 1 bouquet garni
    (2, 4, 7, 18),    -- 2 gousses ail
    (2, 4, 0, 17),    -- 2 oignons
    (2, 5, 0, 16),    -- 3 carottes
    (2, 20, 1, 15),   -- 250 g champignons de Paris
    (2, 19, 1, 14),   -- 200 g lardons
    (2, 16, 3, 13),   -- 75 cl vin rouge
    (2, 3, 6, 12),    -- 1,5 kg bœuf à braiser
    (3, 0, 0, 20),    -- Velouté de potiron: sel et poivre
    (3, 2, 2, 26),    -- 1 pincée noix de muscade
    (3, 11, 1, 3),    -- 20 g beurre
    (3, 11, 3, 25),   -- 20 cl crème fraîche
    (3, 2, 9, 24),    -- 1 l bouillon de volaille
    (3, 2, 0, 23),    -- 1 oignon
    (3, 4, 0, 22),    -- 2 pommes de terre
    (3, 2, 6, 21),    -- 1 kg potiron
    (4, 0, 0, 20),    -- Épaule d'agneau confite: sel et poivre
    (4, 11, 3, 32),   -- 20 cl vin blanc sec
    (4, 5, 8, 31),    -- 3 cuillères à soupe huile d'olive
    (4, 4, 10, 30),   -- 2 brins romarin
    (4, 6, 10, 29),   -- 4 brins thym
    (4, 2, 0, 28),    -- 1 tête d'ail
    (4, 3, 6, 27),    -- 1,5 kg épaule d'agneau
    (5, 0, 0, 20),    -- Quiche lorraine: sel et poivre
    (5, 2, 2, 26),    -- 1 pincée noix de muscade
    (5, 11, 3, 36),   -- 20 cl lait
    (5, 11, 3, 25),   -- 20 cl crème fraîche
    (5, 5, 0, 35),    -- 3 œufs
    (5, 19, 1, 34),   -- 200 g lardons fumés
    (5, 2, 0, 33),    -- 1 pâte brisée
    (6, 0, 0, 20),    -- Gratin dauphinois: sel et poivre
    (6, 2, 2, 26),    -- 1 pincée noix de muscade
    (6, 11, 1, 3),    -- 20 g beurre
    (6, 2, 11, 18),   -- 1 gousse ail
    (6, 12, 3, 25),   -- 25 cl crème fraîche
    (6, 15, 3, 36),   -- 50 cl lait
    (6, 2, 6, 22),    -- 1 kg pommes de terre
    (7, 2, 12, 38),   -- Crêpes de la Chandeleur: 1 cuillère à soupe rhum
    (7, 15, 1, 37),   -- 50 g beurre fondu
    (7, 4, 8, 9),     -- 2 cuillères à soupe sucre
    (7, 2, 2, 4),     -- 1 pincée sel
    (7, 15, 3, 36),   -- 50 cl lait
    (7, 6, 0, 35),    -- 4 œufs
    (7, 20, 1, 2),    -- 250 g farine
    (8, 0, 0, 20),    -- Soupe à l'oignon gratinée: sel et poivre
    (8, 18, 1, 41),   -- 150 g gruyère râpé
    (8, 9, 13, 40),   -- 8 tranches pain de campagne
    (8, 10, 3, 32),   -- 10 cl vin blanc sec
    (8, 3, 9, 39),    -- 1,5 l bouillon de bœuf
    (8, 2, 12, 2),    -- 1 cuillère à soupe farine
    (8, 14, 1, 3),    -- 40 g beurre
    (8, 8, 0, 17),    -- 6 oignons
    (9, 0, 0, 20),    -- Ratatouille niçoise: sel et poivre
    (9, 2, 0, 19),    -- 1 bouquet garni
    (9, 10, 3, 31),   -- 10 cl huile d'olive
    (9, 5, 7, 18),    -- 3 gousses ail
    (9, 4, 0, 17),    -- 2 oignons
    (9, 6, 0, 45),    -- 4 tomates
    (9, 4, 0, 44),    -- 2 poivrons
    (9, 5, 0, 43),    -- 3 courgettes
    (9, 4, 0, 42);    -- 2 aubergines
