#pragma once

#include "framework/gui/MenuBar.h"

// The program's one menu bar: Fichier, Edition, Calcul and Options. It
// carries no behaviour: windows and the application register their
// handlers under the items' Names.
class Menu : public framework::MenuBar
{
    Q_OBJECT
public:
    // The shared bar, built on first use.
    static Menu* Shared();

private:
    Menu();
    void Constructor();
    void Untitled1();
    void Untitled2();
    void Untitled3();
    void Untitled4();

    void addMenu(const QString& name, const QString& caption);
    void addItem(const QString& menuName, const QString& name, const QString& caption, const char* shortcut = nullptr,
                 bool autoEnable = false, framework::MenuItem::Kind kind = framework::MenuItem::Kind::Command);
    void addSeparator(const QString& menuName, const QString& name);
};
