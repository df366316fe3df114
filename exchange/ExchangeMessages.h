#pragma once

#include <QString>
#include <QtGlobal>

// Why an import or an export did not happen, as the error sheet says it,
// and the titles of their file dialogs.
// Each text is looked up under "Echange.<name>" in the table of the user
// interface language, the French text serving when there is no translation;
// "%1" stands for the file's name or the line's number.
namespace ExchangeMessages {

// The fields of a line a refusal names, by their place in the line.
enum class Champ { Marque = 1, Jour, Mois, Annee, Nature, Description, Categorie, Debit, Credit, Solde };

// A line whose amount or date does not read as it is written.
QString LigneIncorrecte(qint64 line, Champ field);
QString DateIncorrecte(qint64 line, Champ field);
QString ChampTropLong(qint64 line);
// A CSV line that opens a quote no later character closes.
QString GuillemetNonFerme(qint64 line);
// A CSV field whose closing quote is followed by another character than a
// comma or a line end: the quote was the text's own, or the field's own
// closing quote is missing.
QString CaractereApresLesGuillemets(qint64 line, Champ field);
// A CSV line that opens a quote nothing closes before the end of the file.
QString GuillemetOuvertJusquALaFin(qint64 line);
// A CSV line that opens a quote its own line does not close, where the
// field would take operationLine, a whole operation, into it.
QString GuillemetSurUneOperation(qint64 line, qint64 operationLine);
// A refused line whose fields are separated by semicolons.
QString PointsVirgulesAuLieuDeVirgules(qint64 line);
QString PointsVirgulesAuLieuDeTabulations(qint64 line);
QString FichierTropGrand(const QString& fileName);
QString PasUnFichierTexte(const QString& fileName);
QString NomNonReconnu(const QString& fileName);
QString FichierDUnCompteOuvert(const QString& fileName);

// The sheet asking which of two readings of a file is right: its
// question, the heading of the lines read in an encoding and its button.
QString QuestionLecture();
QString LectureEn(const QString& encoding);
QString LireEn(const QString& encoding);

QString TitreImporter();
QString TitreExporter();

// The progress of a long import: the file read, its text decoded, its
// lines counted, then read into rows, and the rows added.
QString ImportationLecture();
QString ImportationDecodage();
QString ImportationComptage();
QString ImportationLigne(qint64 line, qint64 lines);
QString ImportationAjout();

} // namespace ExchangeMessages
