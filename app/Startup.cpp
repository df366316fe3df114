/*
 * Runs the program's start through _Startup, one step per function, and hands the caller ownership
 * of the application. The error reporter comes first, so a later step can already report a fault.
 * The register services are in place before any account window asks for them. The menu handlers
 * are added only once the application exists with its bar.
 */
#include "app/Startup.h"

#include "app/Capp.h"
#include "app/ErreurWindow.h"
#include "app/Menu.h"
#include "app/apropos.h"
#include "auto_operations/EcritOpAutosDial.h"
#include "auto_operations/WAutoAnnee.h"
#include "auto_operations/WAutoMois.h"
#include "entry/wSaisie.h"
#include "exchange/ExchangeCommands.h"
#include "framework/gui/Resources.h"
#include "register_window/Fenetre1Services.h"
#include "settings/FileTypes.h"
#include "statistics/Statistiques.h"
#include "text/MenuItems.h"

#include <QApplication>

namespace startup {

void _InitFileTypes()
{
    // The call is made for its effect; the value it returns is not kept.
    FileTypes::all();
}

std::unique_ptr<Capp> _NewAppInstance()
{
    auto application = std::make_unique<Capp>();
    // The bar is attached before the handlers are added under its item names.
    application->SetMenuBar(Menu::Shared());
    return application;
}

void _ApplicationAddMenuHandlers(Capp& application)
{
    // Each handler calls the Capp action and drops the bool that action returns.
    Capp* target = &application;
    application.AddMenuHandler(MenuItems::FileOuvrir, [target] { target->_FileOuvrir_Action(); });
    application.AddMenuHandler(MenuItems::FileNew, [target] { target->_FileNew_Action(); });
    application.AddMenuHandler(MenuItems::OptPrefs, [target] { target->_OptPrefs_Action(); });
    application.AddMenuHandler(MenuItems::AProposTarvelin, [target] { target->_apropostarvelin_Action(); });
}

void _MakeDefaultView()
{
    // This first call creates the about window, which is how it appears at start; later calls
    // reuse that window.
    apropos::Shared();
}

void _InstallRegisterServices()
{
    Fenetre1Services& services = Fenetre1Services::Installed();
    // Each installer writes its commands into the one installed Fenetre1Services; ExchangeCommands
    // installs without it.
    wSaisie::Installe(services);
    EcritOpAutosDial::Installe(services);
    WAutoMois::Installe(services);
    WAutoAnnee::Installe(services);
    Statistiques::InstalleServices(services);
    ExchangeCommands::Install();
}

void _SetApplicationIcon()
{
    QApplication::setWindowIcon(framework::Resources::ApplicationIcon());
}

std::unique_ptr<Capp> _Startup()
{
    ErreurWindow::InstallReporter();
    _SetApplicationIcon();
    _InstallRegisterServices();
    _InitFileTypes();
    std::unique_ptr<Capp> application = _NewAppInstance();
    _ApplicationAddMenuHandlers(*application);
    _MakeDefaultView();
    return application;
}

} // namespace startup
