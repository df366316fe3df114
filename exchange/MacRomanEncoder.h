#pragma once

#include <QByteArray>
#include <QString>

// Text to Mac Roman bytes, for the exchange files that older systems and
// spreadsheets read back. Every character of the Mac Roman table keeps its
// byte; a character outside it becomes its compatibility form when that
// form is in the table ("é" written as "e" + accent, U+202F as a space,
// "ﬀ" as "ff", an accent it cannot carry dropped), and "?" otherwise.
class MacRomanEncoder
{
public:
    static QByteArray FromUnicode(const QString& text);
};
