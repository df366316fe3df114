/*
 * Keeps three pop-up menus in step with the settings lists and maps between texts and rows. Each
 * selector first calls MetAJour so that the rows match the current lists, then looks the text up
 * with letter case ignored. ChercheNature also accepts any cheque spelling as the list's own
 * cheque entry. LibelleChoisi reads the chosen row back from routines::ListeLibelles, whose
 * entries hold tab-separated fields: description, category, nature, debit and credit.
 * AppliqueLibelle then applies those fields to the form without overwriting amounts already typed.
 */
#include "entry/MenusSaisie.h"

#include "framework/gui/PopupMenu.h"
#include "framework/gui/TextField.h"
#include "settings/Settings.h"
#include "text/AmountText.h"
#include "text/RoutinesTexts.h"

#include <QStringList>
#include <algorithm>

namespace {

// Entries 0 to count - 1 of a settings list, as far as the list holds them.
QStringList entreesUtilisees(const QStringList& list, qint32 count)
{
    // qBound keeps the count within 0 and the list size. For example, a count of 5 over a
    // three-entry list gives 3 entries, and a negative count gives none.
    return list.mid(0, qBound(0, int(count), int(list.size())));
}

QStringList descriptionsDesLibelles()
{
    QStringList descriptions;
    // The libelle menu shows only each entry's first tab-separated field, its description.
    for (const QString& libelle : entreesUtilisees(routines::ListeLibelles, routines::NbLibelles))
        descriptions << libelle.section(u'\t', 0, 0);
    return descriptions;
}

// The first entry equal to text, letter case ignored, or -1.
int chercheEntree(const QStringList& entries, const QString& text)
{
    for (int index = 0; index < entries.size(); ++index) {
        if (entries[index].compare(text, Qt::CaseInsensitive) == 0)
            return index;
    }
    return -1;
}

// A libelle amount in display form, "" for a blank or zero amount.
QString montantDuLibelle(const QString& fileForm)
{
    const QString amount = routines::File2Util(fileForm);
    // A blank or zero amount becomes "", so AppliqueLibelle treats it as no amount.
    return routines::Util2Dble(amount) == 0 ? QString() : amount;
}

} // namespace

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the three menus in the order of the form
MenusSaisie::MenusSaisie(framework::PopupMenu* type, framework::PopupMenu* categorie, framework::PopupMenu* libelle)
    : type_(type), categorie_(categorie), libelle_(libelle)
{
}

void MenusSaisie::MetAJour() const
{
    categorie_->SetRows(entreesUtilisees(routines::ListeCategories, routines::NbCategories));
    libelle_->SetRows(descriptionsDesLibelles());
    type_->SetRows(entreesUtilisees(routines::ListeNature, routines::nbNature));
}

void MenusSaisie::SelCategorie(const QString& text) const
{
    MetAJour();
    categorie_->SetListIndex(chercheEntree(entreesUtilisees(routines::ListeCategories, routines::NbCategories), text));
}

void MenusSaisie::SelType(const QString& text) const
{
    MetAJour();
    type_->SetListIndex(ChercheNature(text));
}

int MenusSaisie::ChercheNature(const QString& text)
{
    const QStringList natures = entreesUtilisees(routines::ListeNature, routines::nbNature);
    const int row = chercheEntree(natures, text);
    // When the text is found, or is not a cheque nature at all, the row is returned as it is, -1
    // included.
    if (row >= 0 || !routines::EstNatureCheque(text))
        return row;
    // "Cheque" and "Chèque" are the one nature, whichever a list holds.
    const auto cheque = std::find_if(natures.begin(), natures.end(), routines::EstNatureCheque);
    return cheque == natures.end() ? -1 : int(cheque - natures.begin());
}

bool MenusSaisie::LibelleChoisi(Libelle& libelle) const
{
    // The index is checked before the refill and read again after it. It must stay within the same
    // range that entreesUtilisees gave the menu, the smaller of NbLibelles and the list size.
    if (libelle_->ListIndex() < 0)
        return false;
    MetAJour();
    const int row = libelle_->ListIndex();
    if (row < 0 || row >= qMin(int(routines::NbLibelles), int(routines::ListeLibelles.size())))
        return false;
    const QString& entry = routines::ListeLibelles.at(row);
    libelle.description = entry.section(u'\t', 0, 0);
    libelle.categorie = entry.section(u'\t', 1, 1);
    libelle.nature = entry.section(u'\t', 2, 2);
    libelle.debit = montantDuLibelle(entry.section(u'\t', 3, 3));
    libelle.credit = montantDuLibelle(entry.section(u'\t', 4, 4));
    return true;
}

void MenusSaisie::AppliqueLibelle(const Libelle& libelle, framework::TextField* debit,
                                  framework::TextField* credit) const
{
    SelCategorie(libelle.categorie);
    SelType(libelle.nature);
    // Amounts only fill empty fields, so an amount the user already typed is kept.
    if (debit->text().isEmpty())
        debit->setText(libelle.debit);
    if (credit->text().isEmpty())
        credit->setText(libelle.credit);
}

QString MenusSaisie::SurUneLigne(QString text)
{
    // For example, "a\tb\nc" becomes "a b c".
    for (const QChar character : {QChar(u'\t'), QChar(u'\r'), QChar(u'\n')})
        text.replace(character, QLatin1Char(' '));
    return text;
}
