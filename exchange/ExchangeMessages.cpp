/*
 * Builds the texts the user is shown around import and export: refusals that name the file, the
 * line and the field at fault, the question asked between two close readings of a file, dialog
 * titles, and one progress label for each import Stage. Each text is looked up by its key in the
 * localized strings, with the French text given beside it, and its %n places are then filled with
 * QString::arg. The field names come from one switch, so every message names a Champ the same way.
 */
#include "exchange/ExchangeMessages.h"

#include "exchange/ExchangeImport.h"

#include "framework/core/LocalizedStrings.h"
#include "text/AmountText.h"

using namespace Qt::StringLiterals;

namespace ExchangeMessages {

namespace {

// Gives each Champ its lower-case name for the messages. The switch has no default, so a compiler
// can warn when a Champ is added without a name here; a value outside the enum falls through to an
// empty name.
QString nomDuChamp(Champ field)
{
    switch (field) {
    case Champ::Marque:
        return framework::GetLocalizedString(u"Echange.ChampMarque"_s, u"pointage"_s);
    case Champ::Jour:
        return framework::GetLocalizedString(u"Echange.ChampJour"_s, u"jour"_s);
    case Champ::Mois:
        return framework::GetLocalizedString(u"Echange.ChampMois"_s, u"mois"_s);
    case Champ::Annee:
        return framework::GetLocalizedString(u"Echange.ChampAnnee"_s, u"année"_s);
    case Champ::Debit:
        return framework::GetLocalizedString(u"Echange.ChampDebit"_s, u"débit"_s);
    case Champ::Nature:
        return framework::GetLocalizedString(u"Echange.ChampNature"_s, u"nature"_s);
    case Champ::Description:
        return framework::GetLocalizedString(u"Echange.ChampDescription"_s, u"description"_s);
    case Champ::Categorie:
        return framework::GetLocalizedString(u"Echange.ChampCategorie"_s, u"catégorie"_s);
    case Champ::Credit:
        return framework::GetLocalizedString(u"Echange.ChampCredit"_s, u"crédit"_s);
    case Champ::Solde:
        return framework::GetLocalizedString(u"Echange.ChampSolde"_s, u"solde"_s);
    }
    return {};
}

// "champ 6 (description)".
QString champNomme(Champ field)
{
    // The number shown is the enumerator's own value, so each Champ's value must stay its position
    // on the line counted from 1: with Description at 6 this gives "champ 6 (description)".
    const QString place = framework::GetLocalizedString(u"Echange.Champ"_s, u"champ %1"_s).arg(int(field));
    return place + u" ("_s + nomDuChamp(field) + u')';
}

} // namespace

// Refuses a line whose amount does not read as written. The chained arg calls each fill the lowest
// %n still in the text, so a translation may put %1, %2 and %3 in any order.
QString LigneIncorrecte(qint64 line, Champ field)
{
    return framework::GetLocalizedString(
               u"Echange.LigneIncorrecte"_s,
               u"Importation impossible\u00A0: la ligne %1 du fichier contient un montant incorrect au champ %2 (%3). "
               u"Aucune opération n'a été ajoutée."_s)
        .arg(line)
        .arg(int(field))
        .arg(nomDuChamp(field));
}

// field is the date part at fault (day, month or year): the line holds no real date.
QString DateIncorrecte(qint64 line, Champ field)
{
    return framework::GetLocalizedString(
               u"Echange.DateIncorrecte"_s,
               u"Importation impossible\u00A0: la ligne %1 du fichier ne contient pas une date réelle\u00A0: "
               u"le champ %2 (%3) est incorrect. Aucune opération n'a été ajoutée."_s)
        .arg(line)
        .arg(int(field))
        .arg(nomDuChamp(field));
}

// The limit is taken from ChampMaximum, so the text follows the constant if it changes.
QString ChampTropLong(qint64 line)
{
    return framework::GetLocalizedString(
               u"Echange.ChampTropLong"_s,
               u"Importation impossible\u00A0: la ligne %1 du fichier contient un champ de plus de %2 caractères, "
               u"ce qui n'est pas une opération. Aucune opération n'a été ajoutée."_s)
        .arg(line)
        .arg(ExchangeImport::ChampMaximum);
}

// For a quote opened on a line that no later character closes.
QString GuillemetNonFerme(qint64 line)
{
    return framework::GetLocalizedString(
               u"Echange.GuillemetNonFerme"_s,
               u"Importation impossible\u00A0: la ligne %1 du fichier ouvre des guillemets qui ne sont jamais "
               u"refermés\u00A0; les lignes suivantes y seraient perdues. Aucune opération n'a été ajoutée."_s)
        .arg(line);
}

// champNomme fills %2 with both the number and the name, so the translation needs one place for
// the pair.
QString CaractereApresLesGuillemets(qint64 line, Champ field)
{
    return framework::GetLocalizedString(
               u"Echange.CaractereApresLesGuillemets"_s,
               u"Importation impossible\u00A0: à la ligne %1 du fichier, le %2 est suivi d'un autre caractère qu'une "
               u"virgule après ses guillemets fermants\u00A0; les champs suivants seraient décalés. Un guillemet dans "
               u"un texte s'écrit doublé (\"\"). Aucune opération n'a été ajoutée."_s)
        .arg(line)
        .arg(champNomme(field));
}

// For a quote still open when the file ends: the fields after it would all be taken into one
// field.
QString GuillemetOuvertJusquALaFin(qint64 line)
{
    return framework::GetLocalizedString(
               u"Echange.GuillemetOuvertJusquALaFin"_s,
               u"Importation impossible\u00A0: la ligne %1 du fichier ouvre des guillemets que rien ne referme avant "
               u"la fin du fichier\u00A0; les champs qui les suivent y seraient pris. Aucune opération n'a été "
               u"ajoutée."_s)
        .arg(line);
}

// operationLine is the later line, itself a whole operation, that the open quote would take in.
QString GuillemetSurUneOperation(qint64 line, qint64 operationLine)
{
    return framework::GetLocalizedString(
               u"Echange.GuillemetSurUneOperation"_s,
               u"Importation impossible\u00A0: la ligne %1 du fichier ouvre des guillemets qu'elle ne referme pas\u00A0; "
               u"la ligne %2, qui est une opération, y serait prise et perdue. Aucune opération n'a été ajoutée."_s)
        .arg(line)
        .arg(operationLine);
}

// Used for the CSV variant, whose separator is the comma.
QString PointsVirgulesAuLieuDeVirgules(qint64 line)
{
    return framework::GetLocalizedString(
               u"Echange.PointsVirgulesAuLieuDeVirgules"_s,
               u"Importation impossible\u00A0: la ligne %1 du fichier sépare ses champs par des points-virgules\u00A0; "
               u"un fichier .csv les sépare par des virgules. Aucune opération n'a été ajoutée."_s)
        .arg(line);
}

// Used for the TXT variant, whose separator is the tab.
QString PointsVirgulesAuLieuDeTabulations(qint64 line)
{
    return framework::GetLocalizedString(
               u"Echange.PointsVirgulesAuLieuDeTabulations"_s,
               u"Importation impossible\u00A0: la ligne %1 du fichier sépare ses champs par des points-virgules\u00A0; "
               u"un fichier .txt les sépare par des tabulations. Aucune opération n'a été ajoutée."_s)
        .arg(line);
}

// The limits in this text are written by hand and are not read from TailleMaximum and
// LignesMaximum, so a change to either constant needs this text changed as well.
QString FichierTropGrand(const QString& fileName)
{
    return framework::GetLocalizedString(u"Echange.FichierTropGrand"_s,
                                         u"Importation impossible\u00A0: le fichier «\u00A0%1\u00A0» est trop grand "
                                         u"(plus d'un million de lignes ou de 64\u00A0Mo)."_s)
        .arg(fileName);
}

// For bytes that do not read as text, such as a NUL or broken UTF-16.
QString PasUnFichierTexte(const QString& fileName)
{
    return framework::GetLocalizedString(
               u"Echange.PasUnFichierTexte"_s,
               u"Importation impossible\u00A0: le fichier «\u00A0%1\u00A0» n'est pas un fichier texte."_s)
        .arg(fileName);
}

// For a name whose last four characters, letter case ignored, are neither ".txt" nor ".csv".
QString NomNonReconnu(const QString& fileName)
{
    return framework::GetLocalizedString(u"Echange.NomNonReconnu"_s,
                                         u"Importation impossible\u00A0: le nom du fichier «\u00A0%1\u00A0» ne se "
                                         u"termine ni par .txt ni par .csv."_s)
        .arg(fileName);
}

// An export refusal: the chosen file is the one of an account that is open, and nothing is
// written.
QString FichierDUnCompteOuvert(const QString& fileName)
{
    return framework::GetLocalizedString(u"Echange.FichierDUnCompteOuvert"_s,
                                         u"Exportation impossible\u00A0: le fichier «\u00A0%1\u00A0» est celui d'un "
                                         u"compte ouvert. Rien n'a été écrit\u00A0; choisissez un autre nom."_s)
        .arg(fileName);
}

// The question above the two readings when the import is given a ChoixDeLecture.
QString QuestionLecture()
{
    return framework::GetLocalizedString(
        u"Echange.QuestionLecture"_s,
        u"Ce fichier se lit de deux façons qui donnent des textes différents. Laquelle donne le bon texte\u00A0?"_s);
}

// Labels one reading's text; encoding is the name shown for it.
QString LectureEn(const QString& encoding)
{
    return framework::GetLocalizedString(u"Echange.LectureEn"_s, u"Lu en %1\u00A0:"_s).arg(encoding);
}

// The button that chooses the reading in that encoding.
QString LireEn(const QString& encoding)
{
    return framework::GetLocalizedString(u"Echange.LireEn"_s, u"Lire en %1"_s).arg(encoding);
}

QString TitreImporter()
{
    return framework::GetLocalizedString(u"Echange.TitreImporter"_s, u"Importer"_s);
}

QString TitreExporter()
{
    return framework::GetLocalizedString(u"Echange.TitreExporter"_s, u"Exporter"_s);
}

// Label for Stage::Reading, while the file's bytes are read.
QString ImportationLecture()
{
    return framework::GetLocalizedString(u"Echange.ImportationLecture"_s, u"Importation\u2026 lecture du fichier"_s);
}

// Label for Stage::Decoding, while the bytes are read as characters.
QString ImportationDecodage()
{
    return framework::GetLocalizedString(u"Echange.ImportationDecodage"_s,
                                         u"Importation\u2026 lecture des caractères du fichier"_s);
}

// Label for Stage::Counting, while the lines are counted.
QString ImportationComptage()
{
    return framework::GetLocalizedString(u"Echange.ImportationComptage"_s, u"Importation\u2026 comptage des lignes"_s);
}

// Label for Stage::Parsing. The two-argument arg fills %1 and %2 in one pass, so a "%" inside a
// formatted number is never taken for a place to fill.
QString ImportationLigne(qint64 line, qint64 lines)
{
    return framework::GetLocalizedString(u"Echange.ImportationLigne"_s, u"Importation\u2026 ligne %1 sur %2"_s)
        .arg(routines::Nombre(line), routines::Nombre(lines));
}

// Label for Stage::Adding, while the rows go into the register.
QString ImportationAjout()
{
    return framework::GetLocalizedString(u"Echange.ImportationAjout"_s,
                                         u"Importation\u2026 ajout des opérations au registre"_s);
}

} // namespace ExchangeMessages
