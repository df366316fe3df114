#include "app/Startup.h"

#include "app/Capp.h"
#include "app/ErreurWindow.h"
#include "app/FileTypes.h"
#include "app/Menu.h"
#include "app/apropos.h"

using namespace Qt::StringLiterals;

namespace startup {

void _InitFileTypes()
{
    FileTypes::all();
}

std::unique_ptr<Capp> _NewAppInstance()
{
    auto application = std::make_unique<Capp>();
    application->SetMenuBar(Menu::Shared());
    return application;
}

void _ApplicationAddMenuHandlers(Capp& application)
{
    Capp* target = &application;
    application.AddMenuHandler(u"FileOuvrir"_s, [target] { target->_FileOuvrir_Action(); });
    application.AddMenuHandler(u"FileNew"_s, [target] { target->_FileNew_Action(); });
    application.AddMenuHandler(u"OptPrefs"_s, [target] { target->_OptPrefs_Action(); });
    application.AddMenuHandler(u"apropostarvelin"_s, [target] { target->_apropostarvelin_Action(); });
}

void _MakeDefaultView()
{
    apropos::Shared();
}

std::unique_ptr<Capp> _Startup()
{
    ErreurWindow::InstallReporter();
    _InitFileTypes();
    std::unique_ptr<Capp> application = _NewAppInstance();
    _ApplicationAddMenuHandlers(*application);
    _MakeDefaultView();
    return application;
}

} // namespace startup
