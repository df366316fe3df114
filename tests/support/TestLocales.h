#pragma once

#include <QLocale>
#include <array>
#include <gtest/gtest.h>
#include <string>

// The three settings number texts are checked under: French, American and
// the plain C locale, as parameters of a test, in that order.
namespace test_support::locales {

enum Settings { French, American, Plain };

inline QLocale LocaleOf(Settings settings)
{
    switch (settings) {
    case French:
        return QLocale(QLocale::French, QLocale::France);
    case American:
        return QLocale(QLocale::English, QLocale::UnitedStates);
    case Plain:
        break;
    }
    return QLocale::c();
}

inline std::string NameOf(const ::testing::TestParamInfo<Settings>& info)
{
    return std::array{"fr_FR", "en_US", "C"}[info.param];
}

} // namespace test_support::locales
