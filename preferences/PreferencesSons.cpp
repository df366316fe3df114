/*
 * Handles the preferences window's colour swatches, its sound pop-ups and its intro music button.
 * A swatch click opens the picker on the global colour itself and repaints the swatch when a
 * colour is accepted; retientCouleurs keeps the four colours found on opening so that rendCouleurs
 * can put them back. Sound pop-ups play their new choice except while the window is loading its
 * stored values.
 */
#include "framework/core/SoundPlayer.h"
#include "framework/gui/FileDialogs.h"
#include "framework/gui/TextField.h"
#include "preferences/ColourPicker.h"
#include "preferences/ColourSwatch.h"
#include "preferences/Preferences.h"
#include "preferences/PreferencesSon.h"
#include "settings/FileTypes.h"
#include "settings/Settings.h"
#include "text/Erreurs.h"
#include "text/mDialogs.h"

#include <QFileInfo>

// ---- Colour swatches ----
// The picker works on the setting itself: an accepted colour is in force at
// once, and the window gives the colours back when it closes without "OK".

bool Preferences::RectCredit_MouseDown(int, int)
{
    return choisitCouleur(routines::gColorCredit, mDialogs::ChoisirCouleurCredit(), rectCredit);
}

bool Preferences::RectDebit_MouseDown(int, int)
{
    return choisitCouleur(routines::gColorDebit, mDialogs::ChoisirCouleurDebit(), rectDebit);
}

bool Preferences::RectPaires_MouseDown(int, int)
{
    return choisitCouleur(routines::gColorPaires, mDialogs::ChoisirCouleurPaires(), rectPaires);
}

bool Preferences::RectPointees_MouseDown(int, int)
{
    return choisitCouleur(routines::gColorPointees, mDialogs::ChoisirCouleurPointees(), rectPointees);
}

bool Preferences::choisitCouleur(framework::Color& setting, const QString& prompt, preferences::ColourSwatch* swatch)
{
    if (preferences::ColourPicker::SelectColor(setting, prompt))
        swatch->SetFillColor(setting);
    // The handler answers false whether or not a colour was accepted.
    return false;
}

void Preferences::retientCouleurs()
{
    // The order credit, debit, pairs, pointees is the one rendCouleurs reads back by index.
    couleursOuverture_ = {routines::gColorCredit, routines::gColorDebit, routines::gColorPaires,
                          routines::gColorPointees};
}

void Preferences::rendCouleurs()
{
    routines::gColorCredit = couleursOuverture_[0];
    routines::gColorDebit = couleursOuverture_[1];
    routines::gColorPaires = couleursOuverture_[2];
    routines::gColorPointees = couleursOuverture_[3];
}

// ---- Sounds ----

void Preferences::Son_Change(Son* member)
{
    // TabPanel1_Change sets this while it puts the stored sounds into the pop-ups, so loading
    // plays nothing.
    if (pInitialisation_)
        return;
    Erreurs::JoueSon(member->Value());
}

void Preferences::PushButton1_Action()
{
    const QString chosen = framework::FileDialogs::GetOpenFolderItem(
        FileTypes::dialogFilter(FileTypes::pAudioMp3().Name + u';' + FileTypes::pAudioMPG3().Name),
        mDialogs::efTitreSelectSon());
    // Cancelling the dialog also clears the field, so no intro music is kept.
    if (chosen.isEmpty()) {
        efMusiqueIntroField->clear();
        return;
    }
    efMusiqueIntroField->setText(QFileInfo(chosen).absoluteFilePath());
    // A file that is gone or unreadable keeps its path and plays nothing.
    const QFileInfo music(efMusiqueIntroField->text());
    if (!music.isFile() || !music.isReadable())
        return;
    // With no player installed the path is still kept and nothing plays.
    if (framework::SoundPlayer* player = framework::SoundPlayer::Installed())
        player->Play(music.absoluteFilePath());
}
