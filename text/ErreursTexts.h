#pragma once

#include <QString>

// The messages of the error sheet.
// Each text is looked up under "Erreurs.<name>" in the table of the user
// interface language, the French text serving when there is no translation.
namespace Erreurs {

QString erreur01();
QString erreur02();
QString erreur03();
QString erreur04();
QString erreur05();
QString erreur06();
QString erreur07();
QString erreur08();
QString erreur09();
QString erreur10();
QString erreur11();
QString erreur13();
QString erreur14();

} // namespace Erreurs
