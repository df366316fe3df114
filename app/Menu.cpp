/*
 * Builds the shared menu bar once. Shared creates it on first use and runs Constructor, which
 * appends four menus in order, each from one UntitledN method. Every item carries its Name from
 * MenuItems, which is how handlers registered elsewhere under those names reach it. A shortcut,
 * the flag passed as enablesItself and an item kind are forwarded as given to each MenuItem.
 */
#include "app/Menu.h"

#include "text/MenuItems.h"
#include "text/mMenu.h"

using framework::MenuItem;
using namespace Qt::StringLiterals;

Menu* Menu::Shared()
{
    // Lives until the program ends.
    static Menu* bar = [] {
        auto* built = new Menu;
        built->Constructor();
        return built;
    }();
    return bar;
}

Menu::Menu() = default;

void Menu::Constructor()
{
    // The order of these calls is the order of the menus on the bar.
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
}

void Menu::addMenu(const QString& menuName, const QString& caption)
{
    // A menu is itself a MenuItem on the bar. addItem and addSeparator find it again by name
    // through Child, so addMenu has to run first for each menu.
    Append(new MenuItem(menuName, caption));
}

void Menu::addItem(const QString& menuName, const QString& itemName, const QString& caption, const char* keyText,
                   bool enablesItself, MenuItem::Kind itemKind)
{
    // "Cmd+N" of the Mac is Ctrl+N here; Qt shows it as Cmd+N on a Mac.
    const QKeySequence keys = keyText ? QKeySequence(QString::fromLatin1(keyText)) : QKeySequence();
    Child(menuName)->Append(new MenuItem(itemName, caption, keys, enablesItself, itemKind));
}

void Menu::addSeparator(const QString& menuName, const QString& itemName)
{
    // The caption "-" is what makes the item a separator. Its name is passed as it stands.
    Child(menuName)->Append(new MenuItem(itemName, u"-"_s));
}

void Menu::Untitled1()
{
    const QString& menu = MenuItems::MenuFichier;
    addMenu(menu, mMenu::mFichier());
    addItem(menu, MenuItems::FileNew, mMenu::mNouveau(), "Ctrl+N");
    addItem(menu, MenuItems::FileOuvrir, mMenu::mOuvrir(), "Ctrl+O");
    // Fermer passes true for enablesItself, as do the page setup and budget items below.
    addItem(menu, MenuItems::FileFermer, mMenu::mFermer(), "Ctrl+W", true);
    addSeparator(menu, u"UntitledSeparator"_s);
    addItem(menu, MenuItems::FileImport, mMenu::mImporter());
    addItem(menu, MenuItems::FileExporter, mMenu::mExporter());
    addItem(menu, MenuItems::FileSave, mMenu::mSauvegarder(), "Ctrl+S");
    addItem(menu, MenuItems::SaveAs, mMenu::mSauvegarderSous(), "Ctrl+Shift+S");
    addSeparator(menu, u"UntitledItem1"_s);
    addItem(menu, MenuItems::FilePrintSetup, mMenu::mFormatImpression(), nullptr, true);
    addItem(menu, MenuItems::FilePrint, mMenu::mImprimer(), "Ctrl+P");
    addItem(menu, MenuItems::FilePrintSelect, mMenu::mImprimerSelect());
    // Quit carries its own kind, as Preferences and About do in the options menu.
    addItem(menu, MenuItems::FileQuit, mMenu::mQuitter(), "Ctrl+Q", true, MenuItem::Kind::Quit);
}

void Menu::Untitled2()
{
    const QString& menu = MenuItems::MenuEdition;
    addMenu(menu, mMenu::mEdition());
    addItem(menu, MenuItems::EditUndo, mMenu::mAnnuler(), "Ctrl+Z");
    addSeparator(menu, u"UntitledMenu4"_s);
    addItem(menu, MenuItems::EditCut, mMenu::mCouper(), "Ctrl+X");
    addItem(menu, MenuItems::EditCopy, mMenu::mCopier(), "Ctrl+C");
    addItem(menu, MenuItems::EditPaste, mMenu::mColler(), "Ctrl+V");
    addItem(menu, MenuItems::EditClear, mMenu::mEffacer());
    addSeparator(menu, u"UntitledMenu3"_s);
    addItem(menu, MenuItems::EditionChercher, mMenu::mChercher(), "Ctrl+F");
    addItem(menu, MenuItems::EditionChercherencore, mMenu::mChercherEncore(), "Ctrl+G");
}

void Menu::Untitled3()
{
    const QString& menu = MenuItems::MenuCalcul;
    addMenu(menu, mMenu::mCalcul());
    addItem(menu, MenuItems::CalculSoldeBanque, mMenu::mSoldeBanque());
    addItem(menu, MenuItems::CalculSoldes, mMenu::mSoldeProgressif());
    addSeparator(menu, u"UntitledMenu1"_s);
    addItem(menu, MenuItems::CalculBudget, mMenu::mBudget(), nullptr, true);
    addItem(menu, MenuItems::CalculStatistiques, mMenu::mStatistiques());
}

void Menu::Untitled4()
{
    const QString& menu = MenuItems::MenuOptions;
    addMenu(menu, mMenu::mOptions());
    addItem(menu, MenuItems::OpAutoMois, mMenu::mOperationsAutoMensuelles());
    addItem(menu, MenuItems::OpAutoAnnee, mMenu::mOperationsAutoAnnuelles());
    // Preferences and About pass false here; Capp::Event_EnableMenuItems enables them, together
    // with New, Open and Quit.
    addItem(menu, MenuItems::OptPrefs, mMenu::mPreferences(), nullptr, false, MenuItem::Kind::Preferences);
    addItem(menu, MenuItems::AProposTarvelin, mMenu::mApropos(), nullptr, false, MenuItem::Kind::About);
}
