#pragma once

#include "framework/gui/Application.h"
#include "settings/PreferencesFile.h"

namespace framework {
class TextInputStream;
}

// The application object: reads the preferences when the program opens,
// writes them when it closes (saying so when that fails), and handles the
// four menu commands that work with or without an account open.
class Capp : public framework::Application
{
    Q_OBJECT
public:
    bool Event_HandleAppleEvent(const QString& event, const QString& eventClass, const QString& eventId) override;
    void Event_NewDocument() override;
    void Event_Close() override;
    void Event_Open() override;
    void Event_OpenDocument(const QString& path) override;
    void Event_EnableMenuItems() override;

    bool _FileOuvrir_Action();
    bool _FileNew_Action();
    bool _OptPrefs_Action();
    bool _apropostarvelin_Action();

    void FichierOuvrir();
    virtual void ReadPrefs();
    virtual void SavePrefs();
    void NewDoc();
    void EditPreferences();
    static bool LecturePrefs(framework::TextInputStream& stream);

private:
    void playStartUpMusic();
    void reportPreferencesNotSaved(const QString& message);

    routines::PreferencesFile preferencesFile_;
};

// The application object.
Capp* App();
