/*
 * Tests how the preferences window copies the global settings into its controls, writes them back
 * normalised when "OK" is clicked, and leaves them as they were after any other close. Each test
 * opens the shared window through ouvre() and acts as a user would, with clicks, row selections,
 * pop-up choices and page changes. It then checks the routines globals, the sounds recorded by the
 * fixture and the window's geometry. The tests built on case tables open and close the window once
 * per case, because a close destroys it and ouverte() then returns null.
 */
#include "PreferencesFixture.h"

#include "settings/PreferencesFile.h"
#include "text/AmountText.h"
#include "text/MenuItems.h"

#include <QGroupBox>
#include <array>

using namespace test_support;

namespace prefs_test {
namespace {

using LoadTest = PreferencesTest;

TEST_F(LoadTest, OpeningCopiesEverySettingIntoTheControls)
{
    Preferences* window = ouvre();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Title(), s("Préférences"));
    // The window opens on the natures page.
    EXPECT_EQ(window->TabPanel1()->Value(), int(Preferences::PageNatures));
    EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint) << "no close box";
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);

    EXPECT_EQ(rangees(window->ListTypes), QStringList({"Cheque", "Cpte depot", "Virement", "Carte", "Virt. Auto"}));
    EXPECT_EQ(rangees(window->ListCategories), QStringList({"Alimentation", "Logement", "Salaire", "Voiture"}));
    // In "Plein" the second amount is "0.00", so its last cell shows " "; the amounts that are
    // present go through Dble2Util, just as the window displays them.
    EXPECT_EQ(rangees(window->ListLibelles),
              QStringList({"Loyer|Logement|Virement|" + routines::Dble2Util(650) + "| ",
                           "Paie|Salaire|Virement| |" + routines::Dble2Util(2100.5), "Sans champs||| | ",
                           "Plein|Voiture|Carte|" + routines::Dble2Util(1234.56) + "| "}))
        << "amounts in display form, \" \" for none or zero";
    EXPECT_EQ(window->ListLibellesView()->ColumnAlignment(3), framework::ListView::Alignment::Decimal);
    EXPECT_EQ(window->ListLibellesView()->ColumnAlignmentOffset(4), -20);

    // With no row selected at opening, every create, modify and delete button of the three list
    // pages is disabled.
    for (framework::PushButton* button :
         {window->ButTypeNew(), window->ButTypeModif(), window->ButTypeDel(), window->ButCatNew(),
          window->ButCatModif(), window->ButCatDel(), window->ButLibNew(), window->ButLibModif(), window->ButLibDel()})
        EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();

    EXPECT_EQ(window->RectCredit()->FillColor(), routines::gColorCredit);
    EXPECT_EQ(window->RectDebit()->FillColor(), routines::gColorDebit);
    EXPECT_EQ(window->RectPaires()->FillColor(), routines::gColorPaires);
    EXPECT_EQ(window->RectPointees()->FillColor(), routines::gColorPointees);
    // A stored value of PositionNonPointee checks exactly that radio button.
    EXPECT_TRUE(window->rbNonPointee()->isChecked());
    EXPECT_FALSE(window->rbDebutListe()->isChecked() || window->rbFinListe()->isChecked()
                 || window->rbDateJour()->isChecked());
    EXPECT_TRUE(window->CbDateJour()->Value());
    // These options are not set by SetUp, and the test expects them off.
    EXPECT_FALSE(window->cbSaveAuto()->Value());
    EXPECT_FALSE(window->CbLignesHori()->Value());
    EXPECT_TRUE(window->CbLignesVerti()->Value());
    EXPECT_FALSE(window->CbNoPrintColor()->Value());

    // The pop-ups of the libelles: a blank row, then the lists as shown.
    EXPECT_EQ(window->MenuCategories()->Rows(), QStringList({" ", "Alimentation", "Logement", "Salaire", "Voiture"}));
    EXPECT_EQ(window->MenuTypes()->Rows(),
              QStringList({" ", "Cheque", "Cpte depot", "Virement", "Carte", "Virt. Auto"}));
    // Sounds: letter case ignored, an unknown name taken as none; none shows
    // as a word and keeps its stored form.
    QStringList chosen;
    QStringList shown;
    // Worked through the stored list: "pop" becomes "Pop", "Inconnu" becomes "---", and both "---"
    // entries show as "Aucun".
    for (int index = 0; index < Preferences::NombreSons; ++index) {
        chosen << window->SonPopup(index)->Value();
        shown << window->SonPopup(index)->Text();
    }
    EXPECT_EQ(chosen, QStringList({"Glass", "Pop", "Tink", "---", "---", "Sosumi"}));
    EXPECT_EQ(shown, QStringList({"Glass", "Pop", "Tink", "Aucun", "Aucun", "Sosumi"}));
    // The pop-up rows are Son::Rangees with the first entry replaced by the shown word, so an
    // index into Rangees also selects the same sound in the pop-up.
    EXPECT_EQ(window->SonPopup(0)->Rows(), QStringList({"Aucun"}) + Preferences::Son::Rangees().mid(1));
    EXPECT_EQ(window->efMusiqueIntro()->text(), s("/musique/intro.mp3"));
    // The music path cannot be typed in; it changes only through PushButton1's open dialog.
    EXPECT_TRUE(window->efMusiqueIntro()->isReadOnly());
    EXPECT_TRUE(sounds.played.isEmpty()) << "setting the sound pop-ups plays nothing";
}

TEST_F(LoadTest, OkAtOnceWritesTheSettingsBackAsTheyWere)
{
    ouvre()->ButtonOK()->click();
    EXPECT_EQ(ouverte(), nullptr) << "OK closes the window";
    EXPECT_EQ(routines::ListeNature, QStringList({"Cheque", "Cpte depot", "Virement", "Carte", "Virt. Auto"}));
    EXPECT_EQ(routines::nbNature, 5);
    EXPECT_EQ(routines::ListeCategories, QStringList({"Alimentation", "Logement", "Salaire", "Voiture"}));
    EXPECT_EQ(routines::NbCategories, 4);
    // Worked through: "2100.5" becomes "2100.50", "0.00" in "Plein" becomes " ", and "Sans champs"
    // gains an empty category, an empty type and two " " amounts.
    EXPECT_EQ(routines::ListeLibelles,
              QStringList({"Loyer\tLogement\tVirement\t650.00\t ", "Paie\tSalaire\tVirement\t \t2100.50",
                           "Sans champs\t\t\t \t ", "Plein\tVoiture\tCarte\t1234.56\t "}))
        << "amounts in file form with two decimals; missing fields and zeros as \" \"";
    EXPECT_EQ(routines::NbLibelles, 4);
    EXPECT_EQ(routines::gDebutOrFin, routines::PositionNonPointee);
    EXPECT_TRUE(routines::gDateJour);
    EXPECT_TRUE(routines::gLignesVerti);
    EXPECT_FALSE(routines::gLignesHori || routines::gSauvegardeAuto || routines::gNoPrintColor);
    // The sounds are stored as the pop-ups normalised them on loading, not as SetUp wrote them.
    EXPECT_EQ(routines::gSonorisation,
              QStringList({"Glass", "Pop", "Tink", "---", "---", "Sosumi", "/musique/intro.mp3"}));
    // Slot 0 holds "Glass", and the name is played with ".mp3" added.
    EXPECT_EQ(sounds.played, QStringList({"Glass.mp3"})) << "the validation sound";
}

TEST_F(LoadTest, OkWritesWhatTheUserChanged)
{
    Preferences* window = ouvre();
    window->EditCategories()->setText(s("Vacances"));
    window->ButCatNew()->click();
    // Row 3 is "Carte".
    selectionne(window->ListTypes, {3});
    window->ButTypeDel()->click();
    window->CbLignesHori()->click();
    window->CbDateJour()->click();
    window->cbSaveAuto()->click();
    window->CbNoPrintColor()->click();
    window->rbDateJour()->click();
    window->TabPanel1()->SetValue(Preferences::PageSonorisation);
    // Row 0 is the "Aucun" row, which is stored as "---".
    window->SonPopup(0)->SetListIndex(0);
    // Choosing a sound plays it as a preview; that is the only sound recorded here.
    window->SonPopup(4)->SetListIndex(static_cast<int>(Preferences::Son::Rangees().indexOf(s("Frog"))));
    window->ButtonOK()->click();

    EXPECT_EQ(routines::ListeCategories, QStringList({"Alimentation", "Logement", "Salaire", "Voiture", "Vacances"}));
    EXPECT_EQ(routines::NbCategories, 5);
    EXPECT_EQ(routines::ListeNature, QStringList({"Cheque", "Cpte depot", "Virement", "Virt. Auto"}));
    EXPECT_EQ(routines::nbNature, 4);
    EXPECT_TRUE(routines::gLignesHori && routines::gSauvegardeAuto && routines::gNoPrintColor);
    EXPECT_FALSE(routines::gDateJour);
    EXPECT_EQ(routines::gDebutOrFin, routines::PositionDateJour);
    EXPECT_EQ(routines::gSonorisation,
              QStringList({"---", "Pop", "Tink", "---", "Frog", "Sosumi", "/musique/intro.mp3"}));
    EXPECT_EQ(sounds.played, QStringList({"Frog.mp3"}))
        << "the preview of Frog, then the validation sound as just chosen: none";
}

TEST_F(LoadTest, EmptiedListsAreWrittenWithACountOfZero)
{
    Preferences* window = ouvre();
    // Nothing is selected at opening, so selecting every row without clearing first selects the
    // whole list.
    for (framework::ListBoxModel* list : {&window->ListCategories, &window->ListLibelles}) {
        for (int row = 0; row < list->ListCount(); ++row)
            list->SetSelected(row, true);
    }
    window->ButCatDel()->click();
    window->ButLibDel()->click();
    window->ButtonOK()->click();
    EXPECT_EQ(routines::NbCategories, 0);
    EXPECT_TRUE(routines::ListeCategories.isEmpty());
    EXPECT_EQ(routines::NbLibelles, 0);
}

TEST_F(LoadTest, TheListPositionShowsAsOneOfFourButtonsAndIsWrittenAsOneOfFourValues)
{
    struct Case
    {
        qint32 stored;
        const char* shown;
        qint32 written;
    };
    // Stored values on both sides of 10: -5, 0 and 9 show "debut", 10 and 50 show "fin", 100 shows
    // "nonpointee" and 1000 shows "datejour". Each is written back as one of the four constants.
    const Case cases[] = {
        {-5, "debut", routines::PositionDebutListe},    {0, "debut", routines::PositionDebutListe},
        {9, "debut", routines::PositionDebutListe},     {10, "fin", routines::PositionFinListe},
        {50, "fin", routines::PositionFinListe},        {100, "nonpointee", routines::PositionNonPointee},
        {1000, "datejour", routines::PositionDateJour}, {routines::PositionFinListe, "fin", routines::PositionFinListe},
    };
    // The window is reopened for each case because "OK" destroys it.
    for (const Case& test : cases) {
        routines::gDebutOrFin = test.stored;
        Preferences* window = ouvre();
        const std::pair<QRadioButton*, const char*> buttons[] = {{window->rbDebutListe(), "debut"},
                                                                 {window->rbNonPointee(), "nonpointee"},
                                                                 {window->rbDateJour(), "datejour"},
                                                                 {window->rbFinListe(), "fin"}};
        for (const auto& [button, name] : buttons)
            EXPECT_EQ(button->isChecked(), std::string(name) == test.shown) << test.stored << " " << name;
        window->ButtonOK()->click();
        EXPECT_EQ(routines::gDebutOrFin, test.written) << test.stored;
    }
}

// Every way of closing but "OK" drops the edits, a colour shown at once
// while the window was open included; each stores the frame.
TEST_F(LoadTest, ClosingWithoutOkChangesNothing)
{
    // Three closing paths: the cancel button, the close menu command and the Escape key.
    const std::pair<const char*, std::function<void(Preferences*)>> ways[] = {
        {"Annuler", [](Preferences* window) { window->ButtonAnnuler()->click(); }},
        {"Command-W", [](Preferences* window) { window->HandleMenu(MenuItems::FileFermer); }},
        {"Escape", [](Preferences* window) { QTest::keyClick(window, Qt::Key_Escape); }},
    };
    const QStringList libelles = routines::ListeLibelles;
    const QStringList sons = routines::gSonorisation;
    for (const auto& [name, close] : ways) {
        // Reset on every pass, because the swatch clicks below write the picked colour into the
        // globals while the window is open.
        const framework::Color pointees = routines::Couleur(232, 238, 255);
        routines::gColorPointees = pointees;
        Preferences* window = ouvre();
        window->EditCategories()->setText(s("Vacances"));
        window->ButCatNew()->click();
        selectionne(window->ListLibelles, {0});
        window->ButLibDel()->click();
        window->TabPanel1()->SetValue(Preferences::PageDivers);
        window->CbLignesHori()->click();
        window->rbFinListe()->click();
        const std::array<framework::Color, 3> autres{routines::gColorCredit, routines::gColorDebit,
                                                     routines::gColorPaires};
        // Each click asks the picker, which accepts and writes pickedColour.
        for (preferences::ColourSwatch* swatch :
             {window->RectPointees(), window->RectCredit(), window->RectDebit(), window->RectPaires()})
            QTest::mouseClick(swatch, Qt::LeftButton);
        EXPECT_EQ(routines::gColorPointees, pickedColour) << name << ": in force while the window is open";
        EXPECT_EQ(routines::gColorPaires, pickedColour) << name;
        window->TabPanel1()->SetValue(Preferences::PageSonorisation);
        window->SonPopup(1)->SetListIndex(1);
        // PushButton1's open dialog then returns this path as a new intro music.
        openAnswer = s("/ailleurs/autre.mp3");
        window->PushButton1()->click();
        // The window is moved so the test can check that the frame is stored even without "OK".
        window->SetLeft(140);
        close(window);
        // Lets the deferred close and destruction finish before ouverte() is checked.
        QApplication::processEvents();

        EXPECT_EQ(ouverte(), nullptr) << name;
        EXPECT_EQ(routines::ListeCategories, QStringList({"Alimentation", "Logement", "Salaire", "Voiture"})) << name;
        EXPECT_EQ(routines::NbCategories, 4) << name;
        EXPECT_EQ(routines::ListeLibelles, libelles) << name;
        EXPECT_FALSE(routines::gLignesHori) << name;
        EXPECT_EQ(routines::gDebutOrFin, routines::PositionNonPointee) << name;
        EXPECT_EQ(routines::gSonorisation, sons) << name;
        EXPECT_EQ(routines::gColorPointees, pointees) << name;
        // The credit, debit and paires colours are also back to their values from before the
        // window opened.
        EXPECT_EQ((std::array<framework::Color, 3>{routines::gColorCredit, routines::gColorDebit,
                                                   routines::gColorPaires}),
                  autres)
            << name;
        EXPECT_EQ(routines::gPrefsLeft, 140) << name << ": the frame is stored";

        // A fresh window shows the stored settings again, on the natures page, at the stored left
        // edge of 140.
        Preferences* next = ouvre();
        EXPECT_EQ(rangees(next->ListCategories).size(), 4) << name;
        EXPECT_FALSE(next->CbLignesHori()->Value()) << name;
        EXPECT_EQ(next->RectPointees()->FillColor(), pointees) << name;
        EXPECT_EQ(next->TabPanel1()->Value(), int(Preferences::PageNatures)) << name;
        EXPECT_EQ(next->Left(), 140) << name;
        // Closed here so that the next pass opens a new window.
        next->ButtonAnnuler()->click();
    }
}

// Every setting the file carries, and the lists past their counts, are as
// they were after any close but "OK", whatever was edited: every editor of
// every page, each option and sound, the close box as well.
TEST_F(LoadTest, ClosingWithoutOkLeavesEverySettingAsItWas)
{
    const std::pair<const char*, std::function<void(Preferences*)>> ways[] = {
        {"Annuler", [](Preferences* window) { window->ButtonAnnuler()->click(); }},
        {"Command-W", [](Preferences* window) { window->HandleMenu(MenuItems::FileFermer); }},
        {"Escape", [](Preferences* window) { QTest::keyClick(window, Qt::Key_Escape); }},
        {"close box", [](Preferences* window) { window->close(); }},
    };
    // A snapshot of every stored setting, taken once before the loop; each way of closing must
    // leave it identical.
    const QStringList stored = routines::PreferencesFile::CurrentLayoutLines();
    // The lists are compared whole, so the empty sixth nature past nbNature 5 must also survive.
    const std::array<QStringList, 3> lists{routines::ListeNature, routines::ListeCategories, routines::ListeLibelles};
    for (const auto& [name, close] : ways) {
        Preferences* window = ouvre();
        // Row 2 "Virement" is renamed "Prélèvement", row 3 "Carte" is deleted, and "Espèces" is
        // added.
        selectionne(window->ListTypes, {2});
        window->EditTypes()->setText(s("Prélèvement"));
        window->ButTypeModif()->click();
        selectionne(window->ListTypes, {3});
        window->ButTypeDel()->click();
        window->EditTypes()->setText(s("Espèces"));
        window->ButTypeNew()->click();
        window->TabPanel1()->SetValue(Preferences::PageCategories);
        // Row 1 "Logement" is renamed "Loyer", then row 2 "Salaire" is deleted.
        selectionne(window->ListCategories, {1});
        window->EditCategories()->setText(s("Loyer"));
        window->ButCatModif()->click();
        selectionne(window->ListCategories, {2});
        window->ButCatDel()->click();
        window->TabPanel1()->SetValue(Preferences::PageLibelles);
        // Row 1 "Paie" gets a new name and credit, then "Boulangerie" is added.
        selectionne(window->ListLibelles, {1});
        window->EditLibelles()->setText(s("Salaire de mars"));
        window->EditCredit()->setText(s("2200"));
        window->ButLibModif()->click();
        window->EditLibelles()->setText(s("Boulangerie"));
        window->ButLibNew()->click();
        window->TabPanel1()->SetValue(Preferences::PageDivers);
        // Every option box on the misc page is toggled.
        for (framework::CheckBox* box : {window->CbDateJour(), window->cbSaveAuto(), window->CbLignesHori(),
                                         window->CbLignesVerti(), window->CbNoPrintColor()})
            box->click();
        window->rbDateJour()->click();
        window->TabPanel1()->SetValue(Preferences::PageSonorisation);
        // Slot 0 gets row 2, and so on up to slot 5 with row 7, so every slot receives a new
        // choice.
        for (int slot = 0; slot < 6; ++slot)
            window->SonPopup(slot)->SetListIndex(slot + 2);
        openAnswer = s("/ailleurs/autre.mp3");
        window->PushButton1()->click();
        close(window);
        QApplication::processEvents();

        EXPECT_EQ(ouverte(), nullptr) << name;
        EXPECT_EQ(routines::PreferencesFile::CurrentLayoutLines(), stored) << name;
        EXPECT_EQ((std::array<QStringList, 3>{routines::ListeNature, routines::ListeCategories,
                                              routines::ListeLibelles}),
                  lists)
            << name;
    }
}

TEST_F(LoadTest, ShowingTheOpenWindowAgainKeepsItsEditsAndPage)
{
    Preferences* window = ouvre();
    window->EditCategories()->setText(s("Vacances"));
    window->ButCatNew()->click();
    window->EditTypes()->setText(s("en cours"));
    window->TabPanel1()->SetValue(Preferences::PageDivers);
    // The globals change while the window is open; the Show below must not reload them.
    routines::ListeCategories = QStringList{s("Autre")};
    routines::NbCategories = 1;

    Preferences* again = Preferences::Shared();
    again->Show();
    EXPECT_EQ(again, window);
    EXPECT_EQ(rangees(window->ListCategories).size(), 5) << "the lists are not reloaded";
    EXPECT_EQ(window->EditTypes()->text(), s("en cours"));
    EXPECT_EQ(window->TabPanel1()->Value(), int(Preferences::PageDivers));
}

TEST_F(LoadTest, TheWindowOpensWhereItWasClosed)
{
    Preferences* window = ouvre();
    // The window opens at the left edge 30 and top 60 set in SetUp.
    EXPECT_EQ(QRect(window->Left(), window->Top(), window->Width(), window->Height()),
              QRect(30, 60, Preferences::LargeurDessin, Preferences::HauteurDessin));
    window->SetLeft(212);
    window->SetTop(97);
    window->ButtonOK()->click();
    EXPECT_EQ(routines::gPrefsLeft, 212);
    EXPECT_EQ(routines::gPrefsTop, 97);
    EXPECT_EQ(routines::gPrefsWidth, Preferences::LargeurDessin);
    EXPECT_EQ(routines::gPrefsHeight, Preferences::HauteurDessin);
    Preferences* next = ouvre();
    EXPECT_EQ(QPoint(next->Left(), next->Top()), QPoint(212, 97));
}

// The window cannot be resized, and only at its designed size or more do
// all its controls show: a smaller stored size (the start values among
// them) opens it at the designed size, a larger one as stored.
TEST_F(LoadTest, AStoredSizeBelowTheDesignedSizeOpensTheDesignedSize)
{
    struct Case
    {
        int width;
        int height;
        QSize opened;
    };
    // 679x349, 20x20 and 0x0 open at the designed 690x442; 690x442 stays as it is; 800x500 opens
    // as stored.
    const Case cases[] = {
        {679, 349, {690, 442}}, {20, 20, {690, 442}},   {0, 0, {690, 442}},
        {690, 442, {690, 442}}, {800, 500, {800, 500}},
    };
    for (const Case& test : cases) {
        routines::gPrefsWidth = test.width;
        routines::gPrefsHeight = test.height;
        Preferences* window = ouvre();
        EXPECT_EQ(QSize(window->Width(), window->Height()), test.opened) << test.width << "x" << test.height;
        // Closing from the menu stores the frame as opened, so a stored 0x0 is written back as
        // 690x442.
        window->HandleMenu(MenuItems::FileFermer);
        EXPECT_EQ(QSize(routines::gPrefsWidth, routines::gPrefsHeight), test.opened);
    }
    // Larger: the panel and the lists grow, the editing rows and the buttons
    // move down with the bottom edge, pages 4 and 5 stay.
    routines::gPrefsWidth = 800;
    routines::gPrefsHeight = 500;
    Preferences* window = ouvre();
    // Worked through: 800−690 = 110 and 500−442 = 58 are added to the panel; the list grows by 58
    // in height, the buttons move down 58, and cbSaveAuto keeps its place.
    EXPECT_EQ(window->TabPanel1()->geometry(), QRect(8, 13, 674 + 110, 390 + 58));
    EXPECT_EQ(window->ListTypesView()->geometry(), QRect(160, 46, 164, 287 + 58));
    EXPECT_EQ(window->ButTypeNew()->geometry(), QRect(130, 373 + 58, 72, 20));
    EXPECT_EQ(window->ButtonOK()->geometry(), QRect(578, 411 + 58, 71, 20));
    EXPECT_EQ(window->cbSaveAuto()->geometry(), QRect(53, 349, 573, 20));
}

// A sound or a music file chosen and not applied goes back to the stored
// one at the next change of page.
TEST_F(LoadTest, AChangeOfPageBringsBackTheStoredSoundsAndMusic)
{
    Preferences* window = ouvre();
    window->TabPanel1()->SetValue(Preferences::PageSonorisation);
    window->SonPopup(3)->SetListIndex(static_cast<int>(Preferences::Son::Rangees().indexOf(s("Hero"))));
    openAnswer = s("/ailleurs/autre.mp3");
    window->PushButton1()->click();
    window->TabPanel1()->SetValue(Preferences::PageDivers);
    // Slot 3 goes back to its stored "---", which was normalised from "Inconnu".
    EXPECT_EQ(window->SonPopup(3)->Value(), s("---"));
    EXPECT_EQ(window->efMusiqueIntro()->text(), s("/musique/intro.mp3"));
    // The "Hero" preview was played when the sound was chosen.
    EXPECT_EQ(sounds.played, QStringList({"Hero.mp3"})) << "the refill itself is silent";

    // Chosen again and then followed by "OK", the same sound and music are stored.
    window->TabPanel1()->SetValue(Preferences::PageSonorisation);
    window->SonPopup(3)->SetListIndex(static_cast<int>(Preferences::Son::Rangees().indexOf(s("Hero"))));
    window->PushButton1()->click();
    window->ButtonOK()->click();
    EXPECT_EQ(routines::gSonorisation[3], s("Hero"));
    EXPECT_EQ(routines::gSonorisation[6], s("/ailleurs/autre.mp3"));
}

// A change of page also refills the libelles' pop-ups from the lists as the
// other pages left them.
TEST_F(LoadTest, AChangeOfPageRefillsTheLibellePopups)
{
    Preferences* window = ouvre();
    window->EditTypes()->setText(s("Prelevement"));
    // "Prelevement" is added on the natures page, then "Alimentation", row 0 of the categories, is
    // deleted.
    window->ButTypeNew()->click();
    window->TabPanel1()->SetValue(Preferences::PageCategories);
    selectionne(window->ListCategories, {0});
    window->ButCatDel()->click();
    window->TabPanel1()->SetValue(Preferences::PageLibelles);
    // A blank row first, then the categories without the deleted "Alimentation".
    EXPECT_EQ(window->MenuCategories()->Rows(), QStringList({" ", "Logement", "Salaire", "Voiture"}));
    EXPECT_EQ(window->MenuTypes()->Rows().last(), s("Prelevement"));
}

// Rows dragged to a new place are written in their new order.
TEST_F(LoadTest, RowsDraggedByTheUserAreWrittenInTheirNewOrder)
{
    Preferences* window = ouvre();
    window->TabPanel1()->SetValue(Preferences::PageCategories);
    framework::ListView* view = window->ListCategoriesView();
    // Lets the view lay out its rows before CellRect is read.
    QApplication::processEvents();
    selectionne(window->ListCategories, {0, 1});
    const auto centre = [view](int row) { return view->CellRect(row, 0).center(); };
    // The press is on row 0, which is already selected. The drag passes row 2 and ends a quarter
    // row below the centre of row 3, in the lower half of the last row. Rows 0 and 1 therefore
    // move to the end in their own order.
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, centre(0));
    QTest::mouseMove(view->viewport(), centre(2));
    QTest::mouseMove(view->viewport(), centre(3) + QPoint(0, view->RowHeight() / 4));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, centre(3) + QPoint(0, view->RowHeight() / 4));
    EXPECT_EQ(rangees(window->ListCategories), QStringList({"Salaire", "Voiture", "Alimentation", "Logement"}));
    EXPECT_EQ(window->ListCategories.SelCount(), 2) << "the moved rows stay selected";
    EXPECT_TRUE(window->ListCategories.Selected(2) && window->ListCategories.Selected(3));

    // A press on a selected row that does not move selects it alone.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre(3));
    EXPECT_EQ(window->ListCategories.SelCount(), 1);
    EXPECT_EQ(window->EditCategories()->text(), s("Logement"));

    window->ButtonOK()->click();
    EXPECT_EQ(routines::ListeCategories, QStringList({"Salaire", "Voiture", "Alimentation", "Logement"}));
}

// Counts that promise more entries than a list holds read what is there.
TEST_F(LoadTest, CountsBeyondTheListsReadOnlyTheEntriesThere)
{
    // 40 and 9 exceed the four entries of each list, and -3 is below zero, so the types list loads
    // no rows.
    routines::NbCategories = 40;
    routines::nbNature = -3;
    routines::NbLibelles = 9;
    Preferences* window = ouvre();
    EXPECT_EQ(window->ListCategories.ListCount(), 4);
    EXPECT_EQ(window->ListTypes.ListCount(), 0);
    EXPECT_EQ(window->ListLibelles.ListCount(), 4);
    window->ButtonOK()->click();
    // The counts written are the row counts the window held: 4 and 0.
    EXPECT_EQ(routines::NbCategories, 4);
    EXPECT_EQ(routines::nbNature, 0);
}

} // namespace
} // namespace prefs_test
