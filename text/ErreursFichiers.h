#pragma once

#include "framework/core/CheckedFile.h"

#include <QString>
#include <QtGlobal>

// The messages that say why a file given to the program was not read. Each
// names the file by its path as given, so that the user can find it.
namespace Erreurs {

// The refusal of CheckedFile, maximumSize the limit the file was read with.
QString fichierRefuse(const QString& path, framework::CheckedFile::Outcome outcome, qint64 maximumSize);
// An account document holding more rows than an account can.
QString tropDeLignes(const QString& path, qint64 maximumRows);
// Save As refused: the file chosen is that of another open account.
QString fichierDUnAutreCompte(const QString& fileName);
// A file read as preferences that does not read as one.
QString pasDesPreferences(const QString& path);
// A printout that could not be written to the PDF file at path, with the
// reason given by the system's error number (0 when it is not known).
QString impressionNonEcrite(const QString& path, int errorNumber);
// Added to the refusal of the preferences file: what the program does
// instead.
QString preferencesParDefaut();

} // namespace Erreurs
