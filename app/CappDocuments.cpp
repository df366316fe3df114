#include "app/Capp.h"

// Creating and opening accounts: each account is a register window of its own.

void Capp::NewDoc()
{
}

void Capp::FichierOuvrir()
{
}

void Capp::Event_OpenDocument(const QString&)
{
}
