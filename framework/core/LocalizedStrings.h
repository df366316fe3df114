#pragma once

#include <QString>

namespace framework {

// Every text the user sees is looked up by its key ("module.name") in the
// table of the user interface language, so that a translation replaces the
// program's French text without touching the code. Without a table for the
// language, or without the key in it, the French text is returned.
// The answer is returned as stored: no trimming, TABs and blanks kept.
QString GetLocalizedString(const QString& key, const QString& defaultText);

// The tables: one file "<language>.tsv" per language in a folder, UTF-8,
// one "key<TAB>text" line per text; in the text "\t", "\n", "\r" and "\\"
// stand for TAB, LF, CR and a backslash. Lines starting with "#" are comments.
class LocalizedStrings
{
public:
    // The language whose table serves, such as "fr" or "en"; an empty text
    // returns to the language of the default locale.
    static void setLanguage(const QString& language);
    static QString language();

    // The folder of the tables; by default the tables built into the program.
    static void setTableFolder(const QString& folder);

    static QString lookUp(const QString& key, const QString& defaultText);
};

} // namespace framework
