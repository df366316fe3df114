#pragma once

#include <QString>
#include <QStringList>
#include <ostream>

// Readable texts in failure messages. Every test file of the executable
// includes this before comparing texts, so that one printer serves them all.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << "{\"" << texts.join("\", \"").toStdString() << "\"}";
}
