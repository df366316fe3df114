#pragma once

#include <QString>

// The default lists (categories, libelles in their older comma form,
// natures) and a few shared captions.
// Each text is looked up under "routines.<name>" in the table of the user
// interface language, the French text serving when there is no translation.
namespace routines {

QString PageN();
// The progress of a printout: page page of pages.
QString ImpressionPage(int page, int pages);
QString Categorie00();
QString Categorie01();
QString Categorie02();
QString Categorie03();
QString Categorie04();
QString Categorie05();
QString Categorie06();
QString Categorie07();
QString Categorie08();
QString Categorie09();
QString Categorie10();
QString Libelle00();
QString Libelle01();
QString Libelle02();
QString Libelle03();
QString Libelle04();
QString Libelle05();
QString Libelle06();
QString Libelle07();
QString Libelle08();
// The cheque nature, the one whose operations carry a cheque number.
QString nature00();
// True for the cheque nature as any list may hold it: the lists written
// before its default took its accent say "Cheque", and a translation may
// name it otherwise. Letter case is ignored.
bool EstNatureCheque(const QString& nature);
QString nature01();
QString nature02();
QString nature03();
QString nature04();
QString SansTitre();
QString kLettresMois();
QString bOK();

} // namespace routines
