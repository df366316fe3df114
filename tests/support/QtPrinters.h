#pragma once

#include <QString>
#include <QStringList>
#include <ostream>

// Readable texts in failure messages: gtest would show a QString as raw
// units. Every test file that compares texts includes this, so that one
// printer serves them all.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << "{\"" << texts.join("\", \"").toStdString() << "\"}";
}
