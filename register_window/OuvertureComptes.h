#pragma once

#include <QString>

class Fenetre1;

// How register windows come into being: empty for a new account, or read
// from an account document. The application's "Nouveau" and "Ouvrir..."
// commands and the documents handed to it at launch or later come here.
namespace OuvertureComptes {

// A new, empty account in a new register window, with its starting values.
Fenetre1* NewDoc();

// Asks for an account document (the open dialog on "Document") and opens
// it; nullptr when the user cancelled or the file could not be read.
Fenetre1* FichierOuvrir();

// Opens the document at path in a new register window, which then counts as
// in date order; nullptr for an empty path or a file that could not be read.
Fenetre1* OpenDocument(const QString& path);

// The steps both open paths share: a new register window, the document read
// into it, then its file and title. A file that cannot be read closes the
// new window and reports the failure; the result is then nullptr.
Fenetre1* OuvreDocument(const QString& path);

} // namespace OuvertureComptes
