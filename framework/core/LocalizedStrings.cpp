/*
 * Looks up user-visible texts in one table per language, read from "<language>.tsv" in the table
 * folder the first time that language is asked and then kept in a process-wide cache. language()
 * picks the language set by setLanguage, or else the default locale's language code. readTable
 * turns the lines into keys and unescaped texts. setTableFolder empties the cache so that the
 * tables are read again from the new folder; setLanguage keeps the cache as it is.
 */
#include "framework/core/LocalizedStrings.h"

#include <QFile>
#include <QHash>
#include <QLocale>

namespace framework {
namespace {

using Table = QHash<QString, QString>;

// Also restored when setTableFolder is given an empty folder.
const QString builtInTables = QStringLiteral(":/strings");

struct State
{
    QString language;
    QString folder = builtInTables;
    QHash<QString, Table> tablesByLanguage;
};

State& state()
{
    static State current;
    return current;
}

QString unescaped(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar character = text[index];
        // A lone backslash at the end of the text is kept as it is.
        if (character != u'\\' || index + 1 == text.size()) {
            result += character;
            continue;
        }
        // An unknown escape such as "\q" keeps both of its characters.
        const QChar next = text[++index];
        if (next == u't')
            result += u'\t';
        else if (next == u'n')
            result += u'\n';
        else if (next == u'r')
            result += u'\r';
        else if (next == u'\\')
            result += u'\\';
        else
            result += text.mid(index - 1, 2);
    }
    return result;
}

Table readTable(const QString& path)
{
    Table table;
    QFile file(path);
    // An unreadable file gives an empty table, so every lookup returns its default text.
    if (!file.open(QIODevice::ReadOnly))
        return table;
    const QString content = QString::fromUtf8(file.readAll());
    for (QStringView line : QStringView(content).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const qsizetype tab = line.indexOf(u'\t');
        // Lines with no TAB, or an empty key, are skipped; a repeated key keeps its last text.
        if (line.startsWith(u'#') || tab <= 0)
            continue;
        table.insert(line.left(tab).toString(), unescaped(line.mid(tab + 1)));
    }
    return table;
}

const Table& tableOf(const QString& language)
{
    auto found = state().tablesByLanguage.constFind(language);
    if (found == state().tablesByLanguage.cend()) {
        const QString path = state().folder + u'/' + language + QStringLiteral(".tsv");
        // Kept even when empty, so a missing file is tried only once per folder.
        found = state().tablesByLanguage.insert(language, readTable(path));
    }
    return *found;
}

} // namespace

QString GetLocalizedString(const QString& key, const QString& defaultText)
{
    return LocalizedStrings::lookUp(key, defaultText);
}

void LocalizedStrings::setLanguage(const QString& language)
{
    state().language = language;
}

QString LocalizedStrings::language()
{
    if (!state().language.isEmpty())
        return state().language;
    return QLocale::languageToCode(QLocale().language());
}

void LocalizedStrings::setTableFolder(const QString& folder)
{
    state().folder = folder.isEmpty() ? builtInTables : folder;
    // Dropped so that every language is read again from the new folder.
    state().tablesByLanguage.clear();
}

QString LocalizedStrings::lookUp(const QString& key, const QString& defaultText)
{
    return tableOf(language()).value(key, defaultText);
}

} // namespace framework
