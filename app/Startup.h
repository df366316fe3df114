#pragma once

#include <memory>

class Capp;

// The program's start, in this order: the file types, the application
// object with its menu bar, the application's menu handlers, then the about
// window; the event loop follows.
namespace startup {

void _InitFileTypes();
std::unique_ptr<Capp> _NewAppInstance();
void _ApplicationAddMenuHandlers(Capp& application);
void _MakeDefaultView();
// The windows that serve a register window (entry, automatic operations,
// statistics, exchange files and printing) hand it their commands.
void _InstallRegisterServices();
// Every window shows the program's icon, also on a desktop that has not
// installed it.
void _SetApplicationIcon();
// Everything above, in order; the error sheet is installed first and the
// icon set before any window.
std::unique_ptr<Capp> _Startup();

} // namespace startup
