#include "ControleLivre.h"

#include "Connexion.h"
#include "ErreurBase.h"
#include "JeuEnregistrements.h"
#include "MiseAJourLivre.h"
#include "Schema.h"
#include "ScriptSchema.h"

#include <iterator>
#include <optional>

namespace base {

namespace {

QString entreGuillemets(const QString &texte)
{
    return QStringLiteral("« ") + texte + QStringLiteral(" »");
}

// One row of sqlite_master.
struct Objet
{
    QString type;
    QString nom;
    QString table;
    QString definition; // without comments, one blank per run of blanks
};

// The text of a definition as the engine keeps it, less what a later edit of the
// schema's comments or layout changes within a version: comments go, each run of
// blanks becomes one. Quoted texts and names are kept as they are.
QString sansMiseEnPage(const QString &sql)
{
    QString texte;
    bool blanc = false;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') ||
            c == QLatin1Char('[')) {
            const QChar fin = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            const qsizetype j = sql.indexOf(fin, i + 1);
            const qsizetype bout = j < 0 ? sql.size() : j + 1;
            if (blanc && !texte.isEmpty())
                texte += QLatin1Char(' ');
            blanc = false;
            texte += sql.mid(i, bout - i);
            i = bout - 1;
            continue;
        }
        if (c == QLatin1Char('-') && sql.mid(i, 2) == QLatin1String("--")) {
            const qsizetype j = sql.indexOf(QLatin1Char('\n'), i);
            i = j < 0 ? sql.size() : j;
            blanc = true;
            continue;
        }
        if (c == QLatin1Char('/') && sql.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype j = sql.indexOf(QLatin1String("*/"), i + 2);
            i = j < 0 ? sql.size() : j + 1;
            blanc = true;
            continue;
        }
        if (c.isSpace()) {
            blanc = true;
            continue;
        }
        if (blanc && !texte.isEmpty())
            texte += QLatin1Char(' ');
        blanc = false;
        texte += c;
    }
    return texte;
}

QList<Objet> objets(Connexion &c)
{
    QList<Objet> liste;
    for (JeuEnregistrements j = c.selectionner(
             QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY rowid"));
         !j.fin(); j.suivant())
        liste.append({j.champ(0).toString(), j.champ(1).toString(), j.champ(2).toString(),
                      sansMiseEnPage(j.champ(3).toString())});
    return liste;
}

// The schema a script makes in an empty database.
QList<Objet> schemaDuScript(const char *script)
{
    Connexion memoire = Connexion::enMemoire();
    memoire.executerScript(QString::fromUtf8(script));
    return objets(memoire);
}

// The schema of the current version.
const QList<Objet> &schemaCourant()
{
    static const QList<Objet> reference = schemaDuScript(ScriptSchemaCourant);
    return reference;
}

// The schema books of version 1 hold.
const QList<Objet> &schemaVersion1()
{
    static const QList<Objet> reference = schemaDuScript(ScriptSchemaVersion1);
    return reference;
}

const Objet *trouver(const QList<Objet> &liste, const QString &nom)
{
    for (const Objet &o : liste) {
        if (o.nom.compare(nom, Qt::CaseInsensitive) == 0)
            return &o;
    }
    return nullptr;
}

// A kind of schema object, named with its article.
struct Sorte
{
    const char *type;
    const char *defini;
    const char *indefini;
};

const Sorte &sorte(const QString &type)
{
    static const Sorte sortes[] = {
        {"table", "la table", "une table"},
        {"index", "l'index", "un index"},
        {"trigger", "le déclencheur", "un déclencheur"},
        {"view", "la vue", "une vue"},
        {"", "l'objet", "un objet"},
    };
    for (const Sorte &s : sortes) {
        if (type == QLatin1String(s.type))
            return s;
    }
    return sortes[std::size(sortes) - 1];
}

QString defini(const QString &type)
{
    return QString::fromUtf8(sorte(type).defini);
}

[[noreturn]] void refuserEtranger(const Objet &o)
{
    throw ErreurBase(QStringLiteral("il contient ") + defini(o.type) + QLatin1Char(' ') +
                     entreGuillemets(o.nom) +
                     QStringLiteral(", qui n'appartient pas à la base de recettes"));
}

// What the program's schema of a version allows. Books of version 0 predate the
// scripts the program keeps: they hold its tables, with the fields of the program,
// indexes on them, which the conversion drops, and nothing else.
bool permisVersion0(const Objet &o)
{
    if (o.nom.compare(QLatin1String("sqlite_sequence"), Qt::CaseInsensitive) == 0)
        return o.type == QLatin1String("table");
    if (o.type == QLatin1String("table"))
        return TrouverTable(o.nom) != nullptr;
    return o.type == QLatin1String("index") && TrouverTable(o.table) != nullptr;
}

// Every object is the program's, of the right kind, with its definition; none is
// missing. Kinds first, then fields, then definitions: the first fault found is the
// one the user reads.
void comparerAuSchema(Connexion &c, const QList<Objet> &reference)
{
    const QList<Objet> presents = objets(c);
    for (const Objet &o : presents) {
        const Objet *attendu = trouver(reference, o.nom);
        if (!attendu)
            refuserEtranger(o);
        if (attendu->type != o.type)
            throw ErreurBase(entreGuillemets(o.nom) + QStringLiteral(" y est ") +
                             QString::fromUtf8(sorte(o.type).indefini) +
                             QStringLiteral(", et non ") + defini(attendu->type) +
                             QStringLiteral(" de la base de recettes"));
    }
    VerifierTablesEtChamps(c);
    for (const Objet &attendu : reference) {
        const Objet *o = trouver(presents, attendu.nom);
        if (!o)
            throw ErreurBase(defini(attendu.type) + QLatin1Char(' ') +
                             entreGuillemets(attendu.nom) +
                             QStringLiteral(" de la base de recettes manque"));
        if (o->table.compare(attendu.table, Qt::CaseInsensitive) != 0 ||
            o->definition != attendu.definition)
            throw ErreurBase(defini(attendu.type) + QLatin1Char(' ') +
                             entreGuillemets(attendu.nom) +
                             QStringLiteral(" n'a pas la définition de la base de recettes"));
    }
}

qint64 version(Connexion &c)
{
    const JeuEnregistrements j = c.selectionner(QStringLiteral("PRAGMA user_version"));
    return j.nombre() > 0 ? j.champ(0).toLongLong() : 0;
}

} // namespace

void VerifierTablesEtChamps(Connexion &connexion)
{
    QList<const Table *> tables{&TableCocktails(), &TableIngre()};
    for (const Table &t : TablesListes())
        tables.append(&t);
    for (const Table *t : tables) {
        // The name comes from the program's own schema, never from the file.
        JeuEnregistrements colonnes = connexion.selectionner(QStringLiteral("PRAGMA table_info(") +
                                                             t->nom + QLatin1Char(')'));
        if (colonnes.nombre() == 0)
            throw ErreurBase(QStringLiteral("la table ") + entreGuillemets(t->nom) +
                             QStringLiteral(" manque"));
        QStringList presentes;
        for (; !colonnes.fin(); colonnes.suivant())
            presentes.append(colonnes.champ(QStringLiteral("name")).toString());
        QStringList exigees = t->champs;
        if (!exigees.contains(t->departage, Qt::CaseInsensitive))
            exigees.prepend(t->departage);
        for (const QString &champ : exigees) {
            if (!presentes.contains(champ, Qt::CaseInsensitive))
                throw ErreurBase(QStringLiteral("il manque le champ ") + entreGuillemets(champ) +
                                 QStringLiteral(" à la table ") + entreGuillemets(t->nom));
        }
    }
}

void VerifierIntegrite(Connexion &connexion)
{
    const JeuEnregistrements controle =
        connexion.selectionner(QStringLiteral("PRAGMA integrity_check"));
    if (controle.nombre() != 1 || controle.champ(0).toString() != QLatin1String("ok"))
        throw ErreurBase(
            QStringLiteral("le fichier est endommagé (la vérification de son intégrité a échoué)"));
}

void ControlerLivre(const ParametresBase &copie)
{
    {
        // Nothing is written: no trigger of the file fires.
        Connexion c = Connexion::ouvrir(copie, OptionsOuverture{.convertir = false});
        VerifierIntegrite(c);
        const qint64 v = version(c);
        if (v == VersionSchema) {
            comparerAuSchema(c, schemaCourant());
            return;
        }
        if (v > VersionSchema)
            throw ErreurBase(QStringLiteral("il vient d'une version plus récente du programme "
                                            "(format ") +
                             QString::number(v) + QLatin1Char(')'));
        if (v == 1) {
            comparerAuSchema(c, schemaVersion1());
        } else if (v == 0) {
            for (const Objet &o : objets(c)) {
                if (!permisVersion0(o))
                    refuserEtranger(o);
            }
            VerifierTablesEtChamps(c);
        } else {
            throw ErreurBase(QStringLiteral("son format (") + QString::number(v) +
                             QStringLiteral(") n'est pas celui d'une base de recettes"));
        }
    }
    // Converted as the book would be at its next opening, then held to the schema
    // the conversion wrote.
    Connexion convertie = Connexion::ouvrir(copie);
    comparerAuSchema(convertie, schemaCourant());
}

} // namespace base
