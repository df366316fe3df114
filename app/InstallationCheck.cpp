/*
 * Builds the line-by-line report the installation test prints. It gives the resource folder, then
 * "ok" or "missing" for each named picture, application icon file and offered sound. It adds one
 * translated text and each open register window's file with its number of operations. Because it
 * reads a running program, main calls it only once the start events have opened the accounts.
 */
#include "app/InstallationCheck.h"

#include "framework/core/LocalizedStrings.h"
#include "framework/gui/Resources.h"
#include "framework/gui/Window.h"
#include "preferences/PreferencesSon.h"
#include "register_window/Fenetre1.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace InstallationCheck {
namespace {

// These words are fixed and never translated.
QString found(bool present)
{
    return present ? u"ok"_s : u"missing"_s;
}

} // namespace

QString Flag()
{
    return u"--check-installation"_s;
}

QStringList Report()
{
    QStringList lines{u"resources: "_s + framework::Resources::Folder()};
    const std::pair<QString, QPixmap> pictures[] = {
        {u"Papier_hell"_s, framework::Resources::Papierhell()},
        {u"Piggy_small"_s, framework::Resources::Piggysmall()},
        {u"TRV-Info2"_s, framework::Resources::TRVInfo2()},
        {u"poignee"_s, framework::Resources::poignee()},
    };
    for (const auto& [name, picture] : pictures)
        lines << u"picture "_s + name + u": "_s + found(!picture.isNull());
    for (const QString& icon : framework::Resources::ApplicationIconFiles())
        lines << u"icon "_s + icon + u": "_s + found(!framework::Resources::Picture(icon).isNull());
    // Every sound the preferences offer; the first row is "none".
    for (const QString& sound : Preferences::Son::Rangees().mid(1)) {
        // A sound counts as present when its row name plus ".mp3" is a regular file among the
        // resources.
        const bool present = QFileInfo(framework::Resources::File(sound + u".mp3"_s)).isFile();
        lines << u"sound "_s + sound + u": "_s + found(present);
    }
    // With an empty default, a key that is not found leaves nothing after "text: ".
    lines << u"text: "_s + framework::GetLocalizedString(u"mMenu.mOuvrir"_s, QString());
    for (framework::Window* window : framework::Window::Stack()) {
        // Register windows that are closed but still on the stack are left out of the report.
        if (auto* fenetre = qobject_cast<Fenetre1*>(window); fenetre && !fenetre->IsClosed())
            lines << u"account "_s + fenetre->account().myFile() + u": "_s
                         + QString::number(fenetre->account().ListOperation.ListCount()) + u" operations"_s;
    }
    return lines;
}

} // namespace InstallationCheck
