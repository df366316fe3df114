/*
 * Tests the three shared confirmation sheets (SaveChanges, Suppression, FichierModifie) by showing
 * each one over a fresh document window, performing one gesture while it is up, and checking the
 * answer Demande returns. Table rows pair a sheet and a gesture with the expected answer. The
 * helpers turn each enum value into the shared instance, one of its buttons, or the input to
 * simulate, and repondre ties them together through pendantAffichage. Other tests cover Return and
 * Enter following the focus, window-modal parenting and instance sharing, the alert sound on
 * creation, and the designed texts and geometry.
 */
#include "SheetTestSupport.h"

#include "framework/gui/Label.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/SharedWindow.h"
#include "register_window/FichierModifie.h"
#include "register_window/SaveChanges.h"
#include "register_window/Suppression.h"

#include <QTest>
#include <QWindow>
#include <memory>
#include <string>
#include <utility>

using namespace test_support;

using framework::Window;

namespace {

// The last two gestures end a showing without input to the sheet: one closes it directly, the
// other destroys the window it is shown over.
enum class Geste {
    ClicNoSave,
    ClicCancel,
    ClicSave,
    Retour,
    Entree,
    Echap,
    EchapSurDefaut,
    FermeParLeSysteme,
    FenetreDessousDetruite,
};

enum class Feuille { SaveChanges, Suppression, FichierModifie };

// One table row: a label for SCOPED_TRACE, the sheet, the gesture, and the answer expected both
// from Demande and in ButtonPressed afterwards.
struct CasDeFeuille
{
    const char* nom;
    Feuille feuille;
    Geste geste;
    QString reponse;
};

// Every way a showing can end, for every sheet.
const CasDeFeuille casReponses[] = {
    {"SaveChanges, Ne pas enregistrer", Feuille::SaveChanges, Geste::ClicNoSave, SaveChanges::NePasEnregistrer},
    {"SaveChanges, Annuler", Feuille::SaveChanges, Geste::ClicCancel, FeuilleConfirmation::Annuler},
    {"SaveChanges, Enregistrer", Feuille::SaveChanges, Geste::ClicSave, SaveChanges::Enregistrer},
    {"SaveChanges, Return", Feuille::SaveChanges, Geste::Retour, SaveChanges::Enregistrer},
    {"SaveChanges, Enter", Feuille::SaveChanges, Geste::Entree, SaveChanges::Enregistrer},
    {"SaveChanges, Escape", Feuille::SaveChanges, Geste::Echap, FeuilleConfirmation::Annuler},
    {"SaveChanges, Escape with the focus on Enregistrer", Feuille::SaveChanges, Geste::EchapSurDefaut,
     FeuilleConfirmation::Annuler},
    {"SaveChanges, closed by the window manager", Feuille::SaveChanges, Geste::FermeParLeSysteme,
     FeuilleConfirmation::Annuler},
    {"SaveChanges, window under it destroyed", Feuille::SaveChanges, Geste::FenetreDessousDetruite,
     FeuilleConfirmation::Annuler},
    {"Suppression, Annuler", Feuille::Suppression, Geste::ClicCancel, FeuilleConfirmation::Annuler},
    {"Suppression, Supprimer", Feuille::Suppression, Geste::ClicSave, Suppression::Supprimer},
    {"Suppression, Return", Feuille::Suppression, Geste::Retour, Suppression::Supprimer},
    {"Suppression, Enter", Feuille::Suppression, Geste::Entree, Suppression::Supprimer},
    {"Suppression, Escape", Feuille::Suppression, Geste::Echap, FeuilleConfirmation::Annuler},
    {"Suppression, Escape with the focus on Supprimer", Feuille::Suppression, Geste::EchapSurDefaut,
     FeuilleConfirmation::Annuler},
    {"Suppression, closed by the window manager", Feuille::Suppression, Geste::FermeParLeSysteme,
     FeuilleConfirmation::Annuler},
    {"Suppression, window under it destroyed", Feuille::Suppression, Geste::FenetreDessousDetruite,
     FeuilleConfirmation::Annuler},
    // What was changed elsewhere is written over only when Enregistrer is
    // chosen: every key the sheet opens on answers Annuler.
    {"FichierModifie, Annuler", Feuille::FichierModifie, Geste::ClicCancel, FeuilleConfirmation::Annuler},
    {"FichierModifie, Enregistrer", Feuille::FichierModifie, Geste::ClicSave, FichierModifie::Enregistrer},
    {"FichierModifie, Return", Feuille::FichierModifie, Geste::Retour, FeuilleConfirmation::Annuler},
    {"FichierModifie, Enter", Feuille::FichierModifie, Geste::Entree, FeuilleConfirmation::Annuler},
    {"FichierModifie, Escape", Feuille::FichierModifie, Geste::Echap, FeuilleConfirmation::Annuler},
    {"FichierModifie, Escape with the focus on Enregistrer", Feuille::FichierModifie, Geste::EchapSurDefaut,
     FeuilleConfirmation::Annuler},
    {"FichierModifie, closed by the window manager", Feuille::FichierModifie, Geste::FermeParLeSysteme,
     FeuilleConfirmation::Annuler},
    {"FichierModifie, window under it destroyed", Feuille::FichierModifie, Geste::FenetreDessousDetruite,
     FeuilleConfirmation::Annuler},
};

// Each case gets its own 500 by 300 document window, owned by the caller, so that a gesture can
// destroy it in the middle of a showing.
Window* nouvelleFenetre()
{
    return Window::Create<Window>(Window::Kind::Document, 500, 300);
}

// The casts are tried for SaveChanges, then FichierModifie, and anything else is taken as
// Suppression. Any name other than "NoSave" or "Cancel" yields the Save button, so "NoSave" on the
// two other sheets also gives Save.
framework::PushButton* bouton(FeuilleConfirmation* sheet, const char* name)
{
    if (auto* save = qobject_cast<SaveChanges*>(sheet)) {
        if (qstrcmp(name, "NoSave") == 0)
            return save->NoSave();
        return qstrcmp(name, "Cancel") == 0 ? save->Cancel() : save->Save();
    }
    if (auto* modifie = qobject_cast<FichierModifie*>(sheet))
        return qstrcmp(name, "Cancel") == 0 ? modifie->Cancel() : modifie->Save();
    auto* suppression = qobject_cast<Suppression*>(sheet);
    return qstrcmp(name, "Cancel") == 0 ? suppression->Cancel() : suppression->Save();
}

// parent is taken by reference so that FenetreDessousDetruite can reset the caller's own
// unique_ptr and destroy the window while the sheet is up.
void fais(Geste geste, FeuilleConfirmation* sheet, std::unique_ptr<Window>& parent)
{
    switch (geste) {
    case Geste::ClicNoSave:
        return QTest::mouseClick(bouton(sheet, "NoSave"), Qt::LeftButton);
    case Geste::ClicCancel:
        return QTest::mouseClick(bouton(sheet, "Cancel"), Qt::LeftButton);
    case Geste::ClicSave:
        return QTest::mouseClick(bouton(sheet, "Save"), Qt::LeftButton);
    case Geste::Retour:
        return touche(sheet, Qt::Key_Return);
    case Geste::Entree:
        // Enter is sent with KeypadModifier, as the keypad key arrives, so that it is checked
        // separately from Return.
        return touche(sheet, Qt::Key_Enter, Qt::KeypadModifier);
    case Geste::Echap:
        return touche(sheet, Qt::Key_Escape);
    case Geste::EchapSurDefaut:
        // The focus is moved onto the default button first, to show that Escape still answers
        // Annuler even then.
        bouton(sheet, "Save")->setFocus();
        return touche(sheet, Qt::Key_Escape);
    case Geste::FermeParLeSysteme:
        // Closing the sheet directly stands for the window manager closing it, with no button
        // involved.
        sheet->close();
        return;
    case Geste::FenetreDessousDetruite:
        parent.reset();
        return;
    }
}

// The final nullptr is reached only for a value outside the enum.
FeuilleConfirmation* feuille(Feuille quelle)
{
    switch (quelle) {
    case Feuille::SaveChanges:
        return SaveChanges::Shared();
    case Feuille::Suppression:
        return Suppression::Shared();
    case Feuille::FichierModifie:
        return FichierModifie::Shared();
    }
    return nullptr;
}

// Shows sheet over parent, does geste while it is up, returns the answer.
QString repondre(FeuilleConfirmation* sheet, std::unique_ptr<Window>& parent, Geste geste)
{
    QString reponse;
    // The pointer is read here, so Demande still receives the window even after fais has reset
    // parent.
    Window* over = parent.get();
    pendantAffichage(
        sheet, [&] { fais(geste, sheet, parent); }, [&] { reponse = sheet->Demande(over); });
    return reponse;
}

class ConfirmationSheetTest : public SheetTest
{
};

} // namespace

TEST_F(ConfirmationSheetTest, EveryWayOfEndingAShowingGivesItsAnswer)
{
    for (const CasDeFeuille& cas : casReponses) {
        SCOPED_TRACE(cas.nom);
        std::unique_ptr<Window> parent(nouvelleFenetre());
        // A QPointer is used because the sheet may be destroyed along with the window under it.
        // The later checks are then guarded by the null test.
        QPointer<FeuilleConfirmation> sheet = feuille(cas.feuille);
        // The previous showing answered with the other sheet's or another
        // word: a showing never hands back an earlier answer.
        sheet->ButtonPressed = cas.feuille == Feuille::Suppression ? Suppression::Supprimer
                                                                   : SaveChanges::NePasEnregistrer;
        // Worked case: for "Suppression, Supprimer" the preset value is Supprimer, which equals
        // the expected answer, so it is swapped for Enregistrer. The stale value can then never
        // pass for the new answer.
        if (cas.reponse == sheet->ButtonPressed)
            sheet->ButtonPressed = SaveChanges::Enregistrer;

        EXPECT_EQ(repondre(sheet, parent, cas.geste), cas.reponse);
        // When the sheet went away with its parent, only the returned answer can be checked.
        if (sheet) {
            EXPECT_EQ(sheet->ButtonPressed, cas.reponse);
            EXPECT_FALSE(sheet->isVisible());
        }
    }
}

namespace {

// Each button of each sheet with the focus, and what Return or Enter answers.
struct EntreeSurBouton
{
    const char* nom;
    Feuille feuille;
    // A name understood by bouton(): "NoSave", "Cancel", or any other name for Save.
    const char* bouton;
    QString reponse;
};

const EntreeSurBouton casEntree[] = {
    {"SaveChanges, Ne pas enregistrer", Feuille::SaveChanges, "NoSave", SaveChanges::NePasEnregistrer},
    {"SaveChanges, Annuler", Feuille::SaveChanges, "Cancel", FeuilleConfirmation::Annuler},
    {"SaveChanges, Enregistrer", Feuille::SaveChanges, "Save", SaveChanges::Enregistrer},
    {"Suppression, Annuler", Feuille::Suppression, "Cancel", FeuilleConfirmation::Annuler},
    {"Suppression, Supprimer", Feuille::Suppression, "Save", Suppression::Supprimer},
    {"FichierModifie, Enregistrer", Feuille::FichierModifie, "Save", FichierModifie::Enregistrer},
    {"FichierModifie, Annuler", Feuille::FichierModifie, "Cancel", FeuilleConfirmation::Annuler},
};

} // namespace

// Return and Enter press the button that shows the focus, as in every
// dialog: the default button only answers when the focus is on it.
TEST_F(ConfirmationSheetTest, ReturnAndEnterPressTheButtonThatHasTheFocus)
{
    // Every row runs twice, once with plain Return and once with keypad Enter.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Return, Qt::NoModifier},
                                                              {Qt::Key_Enter, Qt::KeypadModifier}};
    for (const EntreeSurBouton& cas : casEntree) {
        for (const auto& [key, modifiers] : keys) {
            SCOPED_TRACE(std::string(cas.nom) + (key == Qt::Key_Return ? ", Return" : ", Enter"));
            std::unique_ptr<Window> parent(nouvelleFenetre());
            FeuilleConfirmation* sheet = feuille(cas.feuille);
            QString reponse;
            bool focused = false;
            pendantAffichage(
                sheet,
                [&, key = key, modifiers = modifiers] {
                    bouton(sheet, cas.bouton)->setFocus();
                    // This confirms the focus really landed on the button, so a wrong answer
                    // cannot come from setFocus having no effect.
                    focused = sheet->focusWidget() == bouton(sheet, cas.bouton);
                    touche(sheet, key, modifiers);
                },
                [&] { reponse = sheet->Demande(parent.get()); });
            EXPECT_TRUE(focused);
            EXPECT_EQ(reponse, cas.reponse);
        }
    }
}

TEST_F(ConfirmationSheetTest, ShowsWindowModalOverTheWindowThatAsksAndIsSharedBetweenWindows)
{
    std::unique_ptr<Window> a(nouvelleFenetre());
    std::unique_ptr<Window> b(nouvelleFenetre());
    SaveChanges* sheet = SaveChanges::Shared();
    for (Window* over : {a.get(), b.get()}) {
        bool vueDessus = false;
        pendantAffichage(
            sheet,
            [&] {
                // Sampled while the sheet is up: it must be parented to the asking window,
                // window-modal, and visible.
                vueDessus = sheet->parentWidget() == over && sheet->windowModality() == Qt::WindowModal
                            && sheet->isVisible();
                // Clicking NoSave ends this showing, so the loop can move on to the second window.
                sheet->NoSave()->click();
            },
            [&] { sheet->Demande(over); });
        EXPECT_TRUE(vueDessus);
        // Showing the sheet over a second window reuses the same instance.
        EXPECT_EQ(SaveChanges::Shared(), sheet);
    }
    EXPECT_EQ(Suppression::Shared(), Suppression::Shared());
}

TEST_F(ConfirmationSheetTest, SuppressionShowsModalWithoutAParent)
{
    Suppression* sheet = Suppression::Shared();
    QString reponse;
    // With a null parent, Demande still shows the sheet and returns the clicked answer.
    pendantAffichage(
        sheet, [&] { sheet->Save()->click(); }, [&] { reponse = sheet->Demande(nullptr); });
    EXPECT_EQ(reponse, Suppression::Supprimer);
}

TEST_F(ConfirmationSheetTest, TheAlertPlaysWhenTheSaveChangesSheetIsCreatedOnly)
{
    // Any existing instances are closed first, so the next Shared call has to create the sheet.
    if (SaveChanges* existing = framework::SharedWindow<SaveChanges>::Existing())
        existing->Close();
    if (Suppression* existing = framework::SharedWindow<Suppression>::Existing())
        existing->Close();
    std::unique_ptr<Window> parent(nouvelleFenetre());

    SaveChanges* sheet = SaveChanges::Shared();
    // Creating the SaveChanges sheet plays exactly one alert sound.
    EXPECT_EQ(sounds.played, QStringList{sonDe(routines::SonAlerte)});
    EXPECT_EQ(repondre(sheet, parent, Geste::ClicSave), SaveChanges::Enregistrer);
    EXPECT_EQ(SaveChanges::Shared(), sheet);
    // Creating and showing Suppression adds no sound, so the count stays at one and no beep
    // occurs.
    Suppression::Shared();
    EXPECT_EQ(repondre(Suppression::Shared(), parent, Geste::ClicSave), Suppression::Supprimer);
    EXPECT_EQ(sounds.played.size(), 1);
    EXPECT_EQ(beeps, 0);

    // Closed, the sheet is made again, and rings again.
    sheet->Close();
    // After Close, Shared builds a new instance, and that creation rings a second time.
    EXPECT_NE(SaveChanges::Shared(), sheet);
    EXPECT_EQ(sounds.played.size(), 2);
}

TEST_F(ConfirmationSheetTest, TextsAndControlsAsDesigned)
{
    SaveChanges* save = SaveChanges::Shared();
    EXPECT_EQ(save->Content()->size(), QSize(418, 142));
    EXPECT_EQ(save->StaticText1()->text(), QStringLiteral("Enregistrer les modifications avant de fermer\u00A0?"));
    EXPECT_EQ(save->NoSave()->text(), QStringLiteral("&Ne pas enregistrer"));
    EXPECT_EQ(save->Cancel()->text(), QStringLiteral("&Annuler"));
    EXPECT_EQ(save->Save()->text(), QStringLiteral("&Enregistrer"));
    // In each sheet the Save button is the default button and Cancel is the cancel button.
    EXPECT_TRUE(save->Save()->IsDefault());
    EXPECT_TRUE(save->Cancel()->IsCancel());
    EXPECT_EQ(save->NoSave()->geometry(), QRect(13, 80, 135, 20));

    Suppression* suppression = Suppression::Shared();
    EXPECT_EQ(suppression->Content()->size(), QSize(349, 109));
    EXPECT_EQ(suppression->StaticText1()->text(),
              QStringLiteral("Voulez-vous supprimer une ou des opération(s)\u00A0?"));
    EXPECT_EQ(suppression->Save()->text(), QStringLiteral("&Supprimer"));
    EXPECT_TRUE(suppression->Save()->IsDefault());
    EXPECT_TRUE(suppression->Cancel()->IsCancel());
}
