#include "fuzz/FuzzSupport.h"

#include "framework/core/LocalizedStrings.h"

#include <QCoreApplication>
#include <QLocale>
#include <QtGlobal>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace fuzzing {

QByteArray TakeLocale(const uint8_t* data, size_t size)
{
    static const std::array<QLocale, 5> locales = {
        QLocale(QLocale::French, QLocale::France),  QLocale(QLocale::English, QLocale::UnitedStates), QLocale::c(),
        QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::German, QLocale::Switzerland),
    };
    if (size == 0) {
        QLocale::setDefault(locales[0]);
        return QByteArray();
    }
    QLocale::setDefault(locales[data[0] % locales.size()]);
    return QByteArray(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
}

void Fail(const char* what, const QByteArray& detail)
{
    std::fprintf(stderr, "FUZZ FAILURE: %s\n%s\n", what, detail.constData());
    std::abort();
}

} // namespace fuzzing

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Every chunk of work on the calling thread: an input is a few rows,
    // which helpers of the thread pool only slow down, the more so on
    // cores other targets keep busy.
    qputenv("TARVELIN_ONE_THREAD", "1");
    // Kept for the whole run: the readers look texts up through Qt.
    static QCoreApplication application(*argc, *argv);
    framework::LocalizedStrings::setLanguage(QStringLiteral("fr"));
    return 0;
}
