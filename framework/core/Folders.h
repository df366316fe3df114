#pragma once

#include <QString>

namespace framework {

// The two folders the program looks in for its own files: the folder that
// holds the application and the user's preferences folder. Tests point
// both at temporary folders.
class Folders
{
public:
    static QString ApplicationFolder();
    // ~/.config (or $XDG_CONFIG_HOME); it may not exist yet.
    static QString PreferencesFolder();

    static void SetApplicationFolder(const QString& folder);
    static void SetPreferencesFolder(const QString& folder);
    // Back to the system's folders.
    static void Reset();

    // Creates the folder and its parents when missing; true when it exists.
    static bool MakeFolder(const QString& folder);
};

} // namespace framework
