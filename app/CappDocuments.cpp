#include "app/Capp.h"

#include "register_window/OuvertureComptes.h"

// Creating and opening accounts: each account is a register window of its own.

void Capp::NewDoc()
{
    OuvertureComptes::NewDoc();
}

void Capp::FichierOuvrir()
{
    OuvertureComptes::FichierOuvrir();
}

void Capp::Event_OpenDocument(const QString& path)
{
    OuvertureComptes::OpenDocument(path);
}
