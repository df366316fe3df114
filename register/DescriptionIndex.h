#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The distinct descriptions of a register, in the order the entry window
// proposes them: letter case ignored first, then deciding, so that the order
// does not depend on the order of the rows. Each text counts the rows holding
// it and leaves when the last of them does, so that the set follows the
// register as operations are added, changed and deleted, and a register of a
// million rows with a few hundred descriptions costs a few hundred entries.
class DescriptionIndex
{
public:
    // delta more rows (fewer when negative) hold text.
    void Change(const QString& text, qsizetype delta);
    void Clear();
    // The distinct texts, in order.
    const QStringList& Texts() const;
    // The first text in order that begins with typed, letter case ignored;
    // "" when there is none.
    QString FirstBeginningWith(const QString& typed) const;

    // True when a comes before b.
    static bool Before(const QString& a, const QString& b);

private:
    QHash<QString, qsizetype> counts_;
    QStringList texts_;
};
