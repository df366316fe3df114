#include "preferences/PreferencesSon.h"

#include "framework/gui/Fonts.h"

Preferences::Son::Son(QWidget* parent, const QRect& frame, int slot) : PopupMenu(parent, frame), index(slot)
{
    setFont(framework::Fonts::System(12));
    for (const QString& row : Rangees())
        AddRow(row);
    SetListIndex(0);
}

int Preferences::Son::Index() const
{
    return index;
}

const QStringList& Preferences::Son::Rangees()
{
    static const QStringList rows{
        QStringLiteral("---"),    QStringLiteral("Basso"),     QStringLiteral("Blow"),  QStringLiteral("Bottle"),
        QStringLiteral("Frog"),   QStringLiteral("Funk"),      QStringLiteral("Glass"), QStringLiteral("Hero"),
        QStringLiteral("Morse"),  QStringLiteral("Ping"),      QStringLiteral("Pop"),   QStringLiteral("Purr"),
        QStringLiteral("Sosumi"), QStringLiteral("Submarine"), QStringLiteral("Tink"),
    };
    return rows;
}
