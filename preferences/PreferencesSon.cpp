/*
 * Builds the sound pop-up so that menu rows and Rangees() share indexes 0 to 14: row 0 shows the
 * no-sound caption while Value() answers the stored "---".
 */
#include "preferences/PreferencesSon.h"

#include "framework/gui/Fonts.h"
#include "text/mDialogs.h"

Preferences::Son::Son(QWidget* parent, const QRect& frame, int slot) : PopupMenu(parent, frame), index_(slot)
{
    setFont(framework::Fonts::System(12));
    // The stored name of silence is no word a reader knows; only the row shows one.
    AddRow(mDialogs::efAucunSon());
    // Rows 1 to 14 show the stored names themselves.
    for (const QString& row : Rangees().mid(1))
        AddRow(row);
    SetListIndex(0);
}

int Preferences::Son::Index() const
{
    return index_;
}

QString Preferences::Son::Value() const
{
    // A ListIndex of -1 or past the end gives an empty text, as QStringList::value does.
    return Rangees().value(ListIndex());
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
