#include "app/Menu.h"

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
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
}

void Menu::addMenu(const QString& menuName, const QString& caption)
{
    Append(new MenuItem(menuName, caption));
}

void Menu::addItem(const QString& menuName, const QString& itemName, const QString& caption,
                   const char* keyText, bool enablesItself, MenuItem::Kind itemKind)
{
    // "Cmd+N" of the Mac is Ctrl+N here; Qt shows it as Cmd+N on a Mac.
    const QKeySequence keys = keyText ? QKeySequence(QString::fromLatin1(keyText)) : QKeySequence();
    Child(menuName)->Append(new MenuItem(itemName, caption, keys, enablesItself, itemKind));
}

void Menu::addSeparator(const QString& menuName, const QString& itemName)
{
    Child(menuName)->Append(new MenuItem(itemName, u"-"_s));
}

void Menu::Untitled1()
{
    const QString menu = u"UntitledMenu5"_s;
    addMenu(menu, mMenu::mFichier());
    addItem(menu, u"FileNew"_s, mMenu::mNouveau(), "Ctrl+N");
    addItem(menu, u"FileOuvrir"_s, mMenu::mOuvrir(), "Ctrl+O");
    addItem(menu, u"FileFermer"_s, mMenu::mFermer(), "Ctrl+W", true);
    addSeparator(menu, u"UntitledSeparator"_s);
    addItem(menu, u"FileImport"_s, mMenu::mImporter());
    addItem(menu, u"FileExporter"_s, mMenu::mExporter());
    addItem(menu, u"FileSave"_s, mMenu::mSauvegarder(), "Ctrl+S");
    addItem(menu, u"SaveAs"_s, mMenu::mSauvegarderSous());
    addSeparator(menu, u"UntitledItem1"_s);
    addItem(menu, u"FilePrintSetup"_s, mMenu::mFormatImpression(), nullptr, true);
    addItem(menu, u"FilePrint"_s, mMenu::mImprimer(), "Ctrl+P");
    addItem(menu, u"FilePrintSelect"_s, mMenu::mImprimerSelect());
    addItem(menu, u"FileQuit"_s, mMenu::mQuitter(), "Ctrl+Q", true, MenuItem::Kind::Quit);
}

void Menu::Untitled2()
{
    const QString menu = u"UntitledMenu2"_s;
    addMenu(menu, mMenu::mEdition());
    addItem(menu, u"EditUndo"_s, mMenu::mAnnuler(), "Ctrl+Z");
    addSeparator(menu, u"UntitledMenu4"_s);
    addItem(menu, u"EditCut"_s, mMenu::mCouper(), "Ctrl+X");
    addItem(menu, u"EditCopy"_s, mMenu::mCopier(), "Ctrl+C");
    addItem(menu, u"EditPaste"_s, mMenu::mColler(), "Ctrl+V");
    addItem(menu, u"EditClear"_s, mMenu::mEffacer());
    addSeparator(menu, u"UntitledMenu3"_s);
    addItem(menu, u"EditionChercher"_s, mMenu::mChercher(), "Ctrl+F");
    addItem(menu, u"EditionChercherencore"_s, mMenu::mChercherEncore(), "Ctrl+G");
}

void Menu::Untitled3()
{
    const QString menu = u"UntitledMenu0"_s;
    addMenu(menu, mMenu::mCalcul());
    addItem(menu, u"CalculSoldeBanque"_s, mMenu::mSoldeBanque());
    addItem(menu, u"CalculSoldes"_s, mMenu::mSoldeProgressif());
    addSeparator(menu, u"UntitledMenu1"_s);
    addItem(menu, u"CalculBudget"_s, mMenu::mBudget(), nullptr, true);
    addItem(menu, u"CalculStatistiques"_s, mMenu::mStatistiques());
}

void Menu::Untitled4()
{
    const QString menu = u"Options"_s;
    addMenu(menu, mMenu::mOptions());
    addItem(menu, u"OpAutoMois"_s, mMenu::mOperationsAutoMensuelles());
    addItem(menu, u"OpAutoAnnee"_s, mMenu::mOperationsAutoAnnuelles());
    addItem(menu, u"OptPrefs"_s, mMenu::mPreferences(), nullptr, false, MenuItem::Kind::Preferences);
    addItem(menu, u"apropostarvelin"_s, mMenu::mApropos(), nullptr, false, MenuItem::Kind::About);
}
