#include "preferences/Preferences.h"

#include "framework/gui/SharedWindow.h"
#include "settings/Settings.h"
#include "text/mDialogs.h"

Preferences::Preferences()
    : Window(Kind::Document, routines::gPrefsWidth, routines::gPrefsHeight)
{
    SetTitle(mDialogs::efPreferences());
    SetLeft(routines::gPrefsLeft);
    SetTop(routines::gPrefsTop);
    AddMenuHandler(QStringLiteral("FileFermer"), [this] { _FileFermer_Action(); });
}

Preferences* Preferences::Shared()
{
    return framework::SharedWindow<Preferences>::Get();
}

bool Preferences::_FileFermer_Action()
{
    Close();
    return false;
}

void Preferences::Event_Close()
{
    routines::gPrefsTop = Top();
    routines::gPrefsLeft = Left();
    routines::gPrefsWidth = Width();
    routines::gPrefsHeight = Height();
}
