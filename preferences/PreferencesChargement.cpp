#include "framework/gui/CheckBox.h"
#include "framework/gui/DraggableListView.h"
#include "framework/gui/PopupMenu.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/TextField.h"
#include "preferences/ColourSwatch.h"
#include "preferences/Preferences.h"
#include "preferences/PreferencesSon.h"
#include "settings/Settings.h"
#include "text/AmountText.h"
#include "text/Erreurs.h"

#include <QRadioButton>

namespace {

constexpr QChar tab = u'\t';

// Entries 0 to count - 1 of a settings list, as far as the list holds them.
QStringList entreesUtilisees(const QStringList& list, qint32 count)
{
    return list.mid(0, qBound(0, int(count), int(list.size())));
}

// A libelle amount as the list shows it: display form, or " " for none.
QString montantAffiche(const QString& fileForm)
{
    return routines::File2Dble(fileForm) != 0 ? routines::File2Util(fileForm) : QStringLiteral(" ");
}

// A list cell's amount as the settings keep it: file form, or " " for none.
QString montantFichier(const QString& cell)
{
    return cell == QLatin1String(" ") ? cell : routines::Util2File(cell);
}

QStringList colonne0(const framework::ListBoxModel& list)
{
    QStringList texts;
    for (int row = 0; row < list.ListCount(); ++row)
        texts << list.Cell(row, 0);
    return texts;
}

} // namespace

// ---- Opening ----

void Preferences::Event_Open()
{
    listLibellesView->SetColumnAlignment(3, framework::ListView::Alignment::Decimal);
    listLibellesView->SetColumnAlignment(4, framework::ListView::Alignment::Decimal);
    listLibellesView->SetColumnAlignmentOffset(3, -20);
    listLibellesView->SetColumnAlignmentOffset(4, -20);
    chargeListes();
    for (framework::PushButton* button :
         {butTypeNew, butTypeModif, butTypeDel, butLibNew, butLibModif, butLibDel, butCatNew, butCatModif, butCatDel})
        button->setEnabled(false);
    retientCouleurs();
    chargeDivers();
    placeFenetre();
    TabPanel1_Change();
}

void Preferences::chargeListes()
{
    for (const QString& categorie : entreesUtilisees(routines::ListeCategories, routines::NbCategories))
        ListCategories.AddRow(categorie);
    for (const QString& nature : entreesUtilisees(routines::ListeNature, routines::nbNature))
        ListTypes.AddRow(nature);
    for (const QString& libelle : entreesUtilisees(routines::ListeLibelles, routines::NbLibelles)) {
        ListLibelles.AddRowCells({libelle.section(tab, 0, 0), libelle.section(tab, 1, 1), libelle.section(tab, 2, 2),
                                  montantAffiche(libelle.section(tab, 3, 3)),
                                  montantAffiche(libelle.section(tab, 4, 4))});
    }
}

void Preferences::chargeDivers()
{
    rectCredit->SetFillColor(routines::gColorCredit);
    rectDebit->SetFillColor(routines::gColorDebit);
    // Any value the window does not store counts as the end of the list,
    // except the small ones, which count as its start.
    const qint32 position = routines::gDebutOrFin;
    QRadioButton* chosen = rbFinListeButton;
    if (position < 10)
        chosen = rbDebutListeButton;
    else if (position == routines::PositionNonPointee)
        chosen = rbNonPointeeButton;
    else if (position == routines::PositionDateJour)
        chosen = rbDateJourButton;
    for (QRadioButton* button : {rbDebutListeButton, rbNonPointeeButton, rbDateJourButton, rbFinListeButton})
        button->setChecked(button == chosen);
    cbDateJour->SetValue(routines::gDateJour);
    cbSaveAutoBox->SetValue(routines::gSauvegardeAuto);
    cbLignesHori->SetValue(routines::gLignesHori);
    cbLignesVerti->SetValue(routines::gLignesVerti);
    cbNoPrintColor->SetValue(routines::gNoPrintColor);
    rectPaires->SetFillColor(routines::gColorPaires);
    rectPointees->SetFillColor(routines::gColorPointees);
}

void Preferences::placeFenetre()
{
    // The window cannot be resized, and its controls only all show at its
    // designed size or more: a smaller stored frame (the start values, or
    // a file written by an older version) would hide some of them for good.
    SetResizable(true);
    SetTop(routines::gPrefsTop);
    SetLeft(routines::gPrefsLeft);
    SetWidth(qMax(int(routines::gPrefsWidth), LargeurDessin));
    SetHeight(qMax(int(routines::gPrefsHeight), HauteurDessin));
    SetResizable(false);
}

// ---- Tab change ----

void Preferences::TabPanel1_Change()
{
    pInitialisation_ = true;
    remplitMenu(menuCategories, ListCategories);
    remplitMenu(menuTypes, ListTypes);
    for (Son* member : son_) {
        const QString stored = routines::gSonorisation.value(member->Index());
        int chosen = 0;
        for (int row = 0; row < Son::Rangees().size(); ++row) {
            if (Son::Rangees().at(row).compare(stored, Qt::CaseInsensitive) == 0) {
                chosen = row;
                break;
            }
        }
        member->SetListIndex(chosen);
    }
    efMusiqueIntroField->setText(routines::gSonorisation.value(routines::MusiqueIntro));
    pInitialisation_ = false;
}

void Preferences::remplitMenu(framework::PopupMenu* menu, const framework::ListBoxModel& list)
{
    // Row k + 1 of the menu is row k of the list.
    menu->DeleteAllRows();
    menu->AddRow(QStringLiteral(" "));
    for (const QString& text : colonne0(list))
        menu->AddRow(text);
}

// ---- "OK" ----

void Preferences::ButtonOK_Action()
{
    ecritListes();
    ecritDivers();
    Erreurs::JoueSon(routines::gSonorisation.value(routines::SonValidSaisie));
    valide_ = true;
    Close();
}

void Preferences::ecritListes()
{
    // In the order shown: rows the user dragged keep their new place.
    routines::ListeNature = colonne0(ListTypes);
    routines::nbNature = qint32(routines::ListeNature.size());
    routines::ListeCategories = colonne0(ListCategories);
    routines::NbCategories = qint32(routines::ListeCategories.size());
    QStringList libelles;
    for (int row = 0; row < ListLibelles.ListCount(); ++row) {
        libelles << QStringList{ListLibelles.Cell(row, 0), ListLibelles.Cell(row, 1), ListLibelles.Cell(row, 2),
                                montantFichier(ListLibelles.Cell(row, 3)), montantFichier(ListLibelles.Cell(row, 4))}
                        .join(tab);
    }
    routines::ListeLibelles = libelles;
    routines::NbLibelles = qint32(libelles.size());
}

void Preferences::ecritDivers()
{
    if (rbDebutListeButton->isChecked())
        routines::gDebutOrFin = routines::PositionDebutListe;
    else if (rbNonPointeeButton->isChecked())
        routines::gDebutOrFin = routines::PositionNonPointee;
    else if (rbDateJourButton->isChecked())
        routines::gDebutOrFin = routines::PositionDateJour;
    else
        routines::gDebutOrFin = routines::PositionFinListe;
    routines::gDateJour = cbDateJour->Value();
    routines::gSauvegardeAuto = cbSaveAutoBox->Value();
    routines::gLignesHori = cbLignesHori->Value();
    routines::gLignesVerti = cbLignesVerti->Value();
    routines::gNoPrintColor = cbNoPrintColor->Value();
    QStringList sounds;
    for (const Son* member : son_)
        sounds << member->Value();
    sounds << efMusiqueIntroField->text();
    routines::gSonorisation = sounds;
}
