#include "app/Capp.h"

#include "app/ErreurWindow.h"
#include "app/Menu.h"
#include "app/apropos.h"
#include "framework/core/SoundPlayer.h"
#include "framework/gui/MenuItem.h"
#include "preferences/Preferences.h"
#include "settings/Settings.h"
#include "text/Erreurs.h"
#include "text/MenuItems.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

Capp* App()
{
    return qobject_cast<Capp*>(framework::Application::Instance());
}

bool Capp::Event_HandleAppleEvent(const QString&, const QString& eventClass, const QString& eventId)
{
    if (eventClass.compare(u"aevt"_s, Qt::CaseInsensitive) != 0 || eventId.compare(u"pref"_s, Qt::CaseInsensitive) != 0)
        return false;
    Preferences::Shared()->Show();
    return true;
}

void Capp::Event_NewDocument()
{
    // No account is created at launch.
}

void Capp::Event_Close()
{
    SavePrefs();
}

void Capp::Event_Open()
{
    ReadPrefs();
    playStartUpMusic();
}

void Capp::playStartUpMusic()
{
    // A path that leads to no file plays nothing and says nothing.
    const QFileInfo music(routines::gSonorisation.value(routines::MusiqueIntro));
    if (!music.isAbsolute() || !music.isFile())
        return;
    if (framework::SoundPlayer* player = framework::SoundPlayer::Installed())
        player->Play(music.absoluteFilePath());
}

void Capp::Event_EnableMenuItems()
{
    for (const QString& name : {MenuItems::FileOuvrir, MenuItems::AProposTarvelin, MenuItems::FileNew,
                                MenuItems::OptPrefs, MenuItems::FileQuit}) {
        if (framework::MenuItem* item = GetMenuBar()->Item(name))
            item->SetEnabled(true);
    }
}

bool Capp::_FileOuvrir_Action()
{
    FichierOuvrir();
    return false;
}

bool Capp::_FileNew_Action()
{
    NewDoc();
    return false;
}

bool Capp::_OptPrefs_Action()
{
    EditPreferences();
    return false;
}

bool Capp::_apropostarvelin_Action()
{
    apropos::Shared()->Show();
    return false;
}

void Capp::ReadPrefs()
{
    preferencesFile_.ReadPrefs();
}

// A file refused when read was reported then, and is kept as it is: there
// is nothing more to say at quit.
void Capp::SavePrefs()
{
    if (!preferencesFile_.SavePrefs() && !preferencesFile_.FailureMessage().isEmpty())
        reportPreferencesNotSaved(preferencesFile_.FailureMessage());
}

// The program ends right after the save: the error sheet waits for its OK,
// else the user would never see that this run's settings are lost.
void Capp::reportPreferencesNotSaved(const QString& message)
{
    Erreurs::JoueSon(routines::gSonorisation.value(routines::SonAlerte));
    ErreurWindow* sheet = ErreurWindow::Shared();
    sheet->Initialisation(message);
    sheet->ShowModal();
}

void Capp::EditPreferences()
{
    Preferences::Shared()->Show();
}

bool Capp::LecturePrefs(framework::TextInputStream& stream)
{
    return routines::PreferencesFile::LecturePrefs(stream);
}
