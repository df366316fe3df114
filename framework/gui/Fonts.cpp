#include "framework/gui/Fonts.h"

#include <QApplication>
#include <QFontDatabase>

namespace framework {
namespace {

bool isMonospacedName(const QString& family)
{
    return family.compare(QLatin1String("Courrier"), Qt::CaseInsensitive) == 0
           || family.compare(QLatin1String("Courier"), Qt::CaseInsensitive) == 0
           || family.compare(QLatin1String("Monaco"), Qt::CaseInsensitive) == 0;
}

void applySize(QFont& font, int size, bool bold)
{
    if (size > 0)
        font.setPixelSize(size);
    font.setBold(bold);
}

} // namespace

QFont Fonts::System(int size, bool bold)
{
    QFont font = QApplication::font();
    applySize(font, size, bold);
    return font;
}

QFont Fonts::Named(const QString& family, int size, bool bold)
{
    QFont font(family);
    if (isMonospacedName(family) && !QFontDatabase::hasFamily(family)) {
        // The system's choice for "monospace", not a proportional stand-in.
        font = QFont(QStringLiteral("monospace"));
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
        // The lists were laid out for narrower letters: at full width a date
        // no longer fits the register's date column and is cut.
        font.setStretch(QFont::SemiCondensed);
    }
    applySize(font, size, bold);
    return font;
}

} // namespace framework
