/*
 * Supplies the default categories, libelles and natures and a few captions, each looked up at
 * every call, and tells whether a nature is the cheque nature. EstNatureCheque compares against
 * two fixed spellings and against nature00 in the current language, so cheque natures from older
 * lists and from a translation all match.
 */
#include "text/RoutinesTexts.h"

#include "framework/core/LocalizedStrings.h"
#include "text/AmountText.h"

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace routines {

namespace {
// The cheque nature as the default lists have written it.
const QString spellings[] = {u"Cheque"_s, u"Chèque"_s};
} // namespace

QString PageN()
{
    return framework::GetLocalizedString(u"routines.PageN"_s, u"Page "_s);
}

QString ImpressionPage(int page, int pages)
{
    // Both numbers go through Nombre, so they are grouped as amounts are; one arg call fills %1
    // and %2 together.
    return framework::GetLocalizedString(u"routines.ImpressionPage"_s, u"Impression\u2026 page %1 sur %2"_s)
        .arg(Nombre(page), Nombre(pages));
}

QString Categorie00()
{
    return framework::GetLocalizedString(u"routines.Categorie00"_s, u"Dépense ordinaire"_s);
}

QString Categorie01()
{
    return framework::GetLocalizedString(u"routines.Categorie01"_s, u"Argent liquide"_s);
}

QString Categorie02()
{
    return framework::GetLocalizedString(u"routines.Categorie02"_s, u"Voiture"_s);
}

QString Categorie03()
{
    return framework::GetLocalizedString(u"routines.Categorie03"_s, u"Micro Informatique"_s);
}

QString Categorie04()
{
    return framework::GetLocalizedString(u"routines.Categorie04"_s, u"Maison"_s);
}

QString Categorie05()
{
    return framework::GetLocalizedString(u"routines.Categorie05"_s, u"Virement Interne"_s);
}

QString Categorie06()
{
    return framework::GetLocalizedString(u"routines.Categorie06"_s, u"Dépense Extra"_s);
}

QString Categorie07()
{
    return framework::GetLocalizedString(u"routines.Categorie07"_s, u"Opération rembours."_s);
}

QString Categorie08()
{
    return framework::GetLocalizedString(u"routines.Categorie08"_s, u"Opération Profes."_s);
}

QString Categorie09()
{
    return framework::GetLocalizedString(u"routines.Categorie09"_s, u"Vacances"_s);
}

QString Categorie10()
{
    return framework::GetLocalizedString(u"routines.Categorie10"_s, u"Impôts"_s);
}

QString Libelle00()
{
    // A libelle is five comma-separated fields: description, category, nature, then two amounts,
    // with a single space standing for a blank field. The French category and nature here are
    // those of Categorie00 and nature03, but each is looked up under its own key, so translating
    // one does not change the other.
    return framework::GetLocalizedString(u"routines.Libelle00"_s, u"Supermarché,Dépense ordinaire,Carte, , "_s);
}

QString Libelle01()
{
    // Of the default libelles, this one alone carries an amount, 60, in its fourth field.
    return framework::GetLocalizedString(u"routines.Libelle01"_s, u"Retrait personnel,Argent liquide,Carte,60, "_s);
}

QString Libelle02()
{
    return framework::GetLocalizedString(u"routines.Libelle02"_s, u"Restaurant,Dépense Extra,Carte, , "_s);
}

QString Libelle03()
{
    return framework::GetLocalizedString(u"routines.Libelle03"_s, u"P.T.T.,Dépense ordinaire,Virement, , "_s);
}

QString Libelle04()
{
    return framework::GetLocalizedString(u"routines.Libelle04"_s, u"Gas-oil,Voiture,Carte, , "_s);
}

QString Libelle05()
{
    return framework::GetLocalizedString(u"routines.Libelle05"_s, u"CPAM,Opération rembours.,Virement, , "_s);
}

QString Libelle06()
{
    return framework::GetLocalizedString(u"routines.Libelle06"_s, u"Mutuelle,Opération rembours.,Virement, , "_s);
}

QString Libelle07()
{
    return framework::GetLocalizedString(u"routines.Libelle07"_s, u"Compte courant,Virement Interne,Virement, , "_s);
}

QString Libelle08()
{
    return framework::GetLocalizedString(u"routines.Libelle08"_s, u"Compte sur livret,Virement Interne,Virement, , "_s);
}

QString nature00()
{
    return framework::GetLocalizedString(u"routines.nature00"_s, u"Chèque"_s);
}

bool EstNatureCheque(const QString& nature)
{
    // Letter case is ignored in each comparison: "CHEQUE" and "chèque" match, but "Chèques" does
    // not. The fixed spellings are tried first, so nature00 is looked up only when neither of them
    // matches.
    return std::any_of(std::begin(spellings), std::end(spellings),
                       [&nature](const QString& cheque) { return nature.compare(cheque, Qt::CaseInsensitive) == 0; })
           || nature.compare(nature00(), Qt::CaseInsensitive) == 0;
}

QString nature01()
{
    return framework::GetLocalizedString(u"routines.nature01"_s, u"Cpte dépôt"_s);
}

QString nature02()
{
    return framework::GetLocalizedString(u"routines.nature02"_s, u"Virement"_s);
}

QString nature03()
{
    return framework::GetLocalizedString(u"routines.nature03"_s, u"Carte"_s);
}

QString nature04()
{
    return framework::GetLocalizedString(u"routines.nature04"_s, u"Virt. Auto"_s);
}

QString SansTitre()
{
    return framework::GetLocalizedString(u"routines.SansTitre"_s, u"Sans titre"_s);
}

QString kLettresMois()
{
    // One letter per month, January first, twelve in the French text.
    return framework::GetLocalizedString(u"routines.kLettresMois"_s, u"JFMAMJJASOND"_s);
}

QString bOK()
{
    return framework::GetLocalizedString(u"routines.bOK"_s, u"OK"_s);
}

} // namespace routines
