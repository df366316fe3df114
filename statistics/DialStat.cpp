/*
 * Drives the statistics period sheet. Get binds it to a register window, rebuilds both year menus
 * from that register's dates and the saved years, and selects the saved day, month and year. OK
 * copies the six menu texts into the routines settings, runs the statistics on the bound window if
 * it is still open and hides the sheet; Annuler only hides it. The day and month menus are filled
 * once at creation, the year menus at every Get.
 */
#include "statistics/DialStat.h"

#include "framework/core/NumberText.h"
#include "framework/gui/AccessLetter.h"
#include "framework/gui/Application.h"
#include "framework/gui/Fonts.h"
#include "framework/gui/Label.h"
#include "framework/gui/MenuBar.h"
#include "framework/gui/MenuItem.h"
#include "framework/gui/PopupMenu.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/SharedWindow.h"
#include "register_window/Fenetre1.h"
#include "settings/Settings.h"
#include "statistics/Statistiques.h"
#include "text/AmountText.h"
#include "text/MenuItems.h"
#include "text/RoutinesTexts.h"
#include "text/mDialogs.h"
#include "text/mSaisie.h"

#include <algorithm>
#include <cmath>

namespace {

// The year of a register row's date text.
int anneeLigne(const framework::ListBoxModel& registre, int row)
{
    // The year is the last four characters of the date cell, read as a number, so "05/11/2022"
    // gives 2022.
    return framework::ToInt32(routines::Asc2Dble(registre.CellRef(row, Compte::ColDate).right(4)));
}

// Saved years outside these are no years (an empty text reads as 0) and do
// not stretch the year lists.
constexpr int PremiereAnnee = 1;
constexpr int DerniereAnnee = 9999;

bool estAnnee(int year)
{
    return year >= PremiereAnnee && year <= DerniereAnnee;
}

// The pop-up row of a saved day or month ("" selects none).
int ligneSauvee(const QString& saved)
{
    // The saved text is read as a number, rounded down and made 0-based: "5" gives row 4, and ""
    // reads as 0 and gives -1.
    return framework::ToInt32(std::floor(routines::Asc2Dble(saved))) - 1;
}

} // namespace

DialStat::DialStat() : framework::Window(Kind::Sheet, LargeurDessin, HauteurDessin)
{
    SetTitle(mDialogs::TitreStatistiques());
    SetResizable(false);
    SetCloseBox(false);
    SetVisibleAtCreation(false);
    createControls();
    AddMenuHandlers();
}

DialStat* DialStat::Shared()
{
    return framework::SharedWindow<DialStat>::Get();
}

framework::PopupMenu* DialStat::popup(const QRect& frame, int first, int last, const QString& name)
{
    auto* menu = new framework::PopupMenu(Content(), frame);
    menu->setAccessibleName(name);
    menu->setFont(framework::Fonts::System(12));
    // A range with last below first adds no rows; this is how the year menus start empty until Get
    // fills them.
    for (int value = first; value <= last; ++value)
        menu->AddRow(framework::Str(value));
    return menu;
}

void DialStat::createControls()
{
    // The labels come first so that debut_ and fin_ exist when the access letters are given below.
    createLabels();
    // Each menu is named by its row's label and its column's.
    const auto nom = [](const QString& row, const QString& column) { return row + QStringLiteral(", ") + column; };
    popJourDeb_ = popup(QRect(71, 38, 55, 20), 1, 31, nom(mDialogs::efDebut(), mSaisie::efJour()));
    popMoisDeb_ = popup(QRect(146, 39, 55, 20), 1, 12, nom(mDialogs::efDebut(), mSaisie::efMois()));
    popAnneeDeb_ = popup(QRect(219, 38, 83, 20), 1, 0, nom(mDialogs::efDebut(), mSaisie::efAnnee()));
    popJourFin_ = popup(QRect(71, 121, 55, 20), 1, 31, nom(mDialogs::efFin(), mSaisie::efJour()));
    popMoisFin_ = popup(QRect(146, 122, 55, 20), 1, 12, nom(mDialogs::efFin(), mSaisie::efMois()));
    popAnneeFin_ = popup(QRect(219, 122, 83, 20), 1, 0, nom(mDialogs::efFin(), mSaisie::efAnnee()));

    pushButton2_ = new framework::PushButton(Content(), QRect(49, 189, 114, 20), mDialogs::bAnnuler());
    pushButton2_->setFont(framework::Fonts::System(12));
    pushButton2_->SetCancel(true);
    pushButton1_ = new framework::PushButton(Content(), QRect(190, 189, 71, 20), routines::bOK());
    pushButton1_->setFont(framework::Fonts::System(12));
    pushButton1_->SetDefault(true);
    framework::AccessLetter::Give(*pushButton2_, u'a');
    framework::AccessLetter::Give(*pushButton1_, u'o');
    // A row's label gives the keys to the row's first menu.
    framework::AccessLetter::Give(*debut_, u'd', popJourDeb_);
    framework::AccessLetter::Give(*fin_, u'f', popJourFin_);
    connect(pushButton1_, &QPushButton::clicked, this, &DialStat::PushButton1_Action);
    connect(pushButton2_, &QPushButton::clicked, this, &DialStat::PushButton2_Action);
}

void DialStat::createLabels()
{
    const auto label = [this](const QRect& frame, const QString& text) {
        auto* created = new framework::Label(Content(), frame, text);
        created->SetTextSize(12);
        return created;
    };
    debut_ = label(QRect(13, 42, 74, 16), mDialogs::efDebut());
    label(QRect(98, 18, 35, 16), mSaisie::efJour());
    label(QRect(155, 18, 35, 16), mSaisie::efMois());
    label(QRect(225, 18, 43, 16), mSaisie::efAnnee());
    fin_ = label(QRect(13, 122, 74, 16), mDialogs::efFin());
    label(QRect(98, 95, 35, 16), mSaisie::efJour());
    label(QRect(155, 95, 35, 16), mSaisie::efMois());
    label(QRect(225, 95, 43, 16), mSaisie::efAnnee());
}

void DialStat::Get(Fenetre1& compte)
{
    pcompte = &compte;
    const framework::ListBoxModel& registre = compte.account().ListOperation;
    const int count = registre.ListCount();
    // When the register is sorted (TriListOperation not 0), only its first and last rows are read.
    int first = anneeLigne(registre, 0);
    int last = anneeLigne(registre, count - 1);
    if (compte.account().TriListOperation() == 0) {
        // Out of date order, the first row may hold the latest year.
        for (int row = 0; row < count; ++row) {
            first = std::min(first, anneeLigne(registre, row));
            last = std::max(last, anneeLigne(registre, row));
        }
    }
    // The saved years are read from their settings texts. A text holding no year reads as 0, which
    // estAnnee rejects, so it does not widen the range.
    const int debutSauve = framework::ToInt32(routines::Asc2Dble(routines::statAnneeDebut));
    const int finSauvee = framework::ToInt32(routines::Asc2Dble(routines::statAnneeFin));
    // Register years 2019 to 2023, with a saved start of 2017 and a saved end of 2021, give the
    // list 2017 to 2023.
    if (estAnnee(debutSauve))
        first = std::min(first, debutSauve);
    if (estAnnee(finSauvee))
        last = std::max(last, finSauvee);

    for (framework::PopupMenu* annees : {popAnneeDeb_, popAnneeFin_}) {
        // Both year menus are emptied first, so a second Get does not add to the years of the
        // first.
        annees->DeleteAllRows();
        for (int year = first; year <= last; ++year)
            annees->AddRow(framework::Str(year));
    }
    popJourDeb_->SetListIndex(ligneSauvee(routines::StatJourDebut));
    popMoisDeb_->SetListIndex(ligneSauvee(routines::StatMoisDebut));
    popJourFin_->SetListIndex(ligneSauvee(routines::StatJourFin));
    popMoisFin_->SetListIndex(ligneSauvee(routines::statMoisFin));
    // The year rows are counted from first: with the list above, a start of 2017 selects row 0 and
    // an end of 2021 selects row 4.
    popAnneeDeb_->SetListIndex(debutSauve - first);
    popAnneeFin_->SetListIndex(finSauvee - first);
}

void DialStat::PushButton1_Action()
{
    // The six texts are stored before the statistics are drawn, and they are kept even when the
    // register window is gone.
    routines::StatJourDebut = popJourDeb_->Text();
    routines::StatMoisDebut = popMoisDeb_->Text();
    routines::statAnneeDebut = popAnneeDeb_->Text();
    routines::StatJourFin = popJourFin_->Text();
    routines::statMoisFin = popMoisFin_->Text();
    routines::statAnneeFin = popAnneeFin_->Text();
    // The register window may have been closed while the sheet was hidden.
    if (pcompte && !pcompte->IsClosed())
        Statistiques::DrawStatistiques(*pcompte);
    // Hidden rather than closed, the sheet keeps its controls for the next Get.
    Hide();
}

void DialStat::PushButton2_Action()
{
    Hide();
}

void DialStat::AddMenuHandlers()
{
    AddMenuHandler(MenuItems::FileSave, [this] { _FileSave_Action(); });
}

void DialStat::Event_EnableMenuItems()
{
    // A sheet shows no menu bar of its own: the program's bar serves it.
    framework::Application* application = framework::Application::Instance();
    // Either step may find nothing, and then no item is enabled.
    framework::MenuBar* bar = application ? application->GetMenuBar() : nullptr;
    if (framework::MenuItem* item = bar ? bar->Item(MenuItems::FileSave) : nullptr)
        item->SetEnabled(true);
}

bool DialStat::_FileSave_Action()
{
    // pcompte is a QPointer, so it is null once the register window is destroyed.
    if (pcompte && !pcompte->IsClosed())
        pcompte->SaveAccount(false);
    return false;
}

framework::PopupMenu* DialStat::PopJourDeb() const
{
    return popJourDeb_;
}

framework::PopupMenu* DialStat::PopMoisDeb() const
{
    return popMoisDeb_;
}

framework::PopupMenu* DialStat::PopAnneeDeb() const
{
    return popAnneeDeb_;
}

framework::PopupMenu* DialStat::PopJourFin() const
{
    return popJourFin_;
}

framework::PopupMenu* DialStat::PopMoisFin() const
{
    return popMoisFin_;
}

framework::PopupMenu* DialStat::PopAnneeFin() const
{
    return popAnneeFin_;
}

framework::PushButton* DialStat::PushButton1() const
{
    return pushButton1_;
}

framework::PushButton* DialStat::PushButton2() const
{
    return pushButton2_;
}
