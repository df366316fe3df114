/*
 * Holds the fixed table of file types and turns type names joined by ";" into Qt file dialog
 * filters. all() builds the table once as a function-local static, so the references and pointers
 * that the accessors and find() return stay valid for the whole run. dialogFilter resolves each
 * name, then takes the label from shownName and the patterns from patterns(). openDialogFilter
 * adds the catch-all entry after those.
 */
#include "settings/FileTypes.h"

#include <QHash>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace FileTypes {
namespace {

// What a file dialog shows for a type; the type names themselves are the
// program's own keys and stay as they are.
QString shownName(const QString& typeName)
{
    static const QHash<QString, QString> names{
        {u"Document"_s, u"Documents Tarvelin"_s},    {u"audio/mp3"_s, u"Fichiers MP3"_s},
        {u"audio/MPG3"_s, u"Fichiers MPG3"_s},       {u"text/csv"_s, u"Fichiers CSV"_s},
        {u"text/tab"_s, u"Fichiers texte tabulé"_s}, {u"text/txt"_s, u"Fichiers texte tabulé"_s},
    };
    // Unknown names fall back to themselves, so a type missing here still shows under its key.
    return names.value(typeName, typeName);
}

} // namespace

const QList<FileType>& all()
{
    static const QList<FileType> types{
        {u"Document"_s, u".tvl"_s, u"QHGd"_s, u"QHGB"_s},
        {u"audio/mp3"_s, u".mp3;.swa"_s, u"Mp3 "_s, u"TVOD"_s},
        {u"audio/MPG3"_s, u".mp3;.swa"_s, u"MPG3 "_s, u"TVOD"_s},
        {u"text/csv"_s, u".csv"_s, u"????"_s, u"????"_s},
        {u"text/tab"_s, u".txt"_s, u"TEXT"_s, u"????"_s},
    };
    return types;
}

const FileType& pDocTvl()
{
    // The five accessors depend on the order of the table in all(): moving or inserting an entry
    // there changes what each one returns.
    return all()[0];
}

const FileType& pAudioMp3()
{
    return all()[1];
}

const FileType& pAudioMPG3()
{
    return all()[2];
}

const FileType& pTextCsv()
{
    return all()[3];
}

const FileType& pTextTab()
{
    return all()[4];
}

const FileType* find(const QString& name)
{
    for (const FileType& type : all()) {
        if (type.Name == name)
            return &type;
    }
    return nullptr;
}

QStringList patterns(const FileType& type)
{
    QStringList result;
    // SkipEmptyParts means a stray ";" in Extensions, as in ".mp3;", yields no bare "*" pattern.
    for (const QString& extension : type.Extensions.split(u';', Qt::SkipEmptyParts))
        result << u'*' + extension;
    return result;
}

QString dialogFilter(const QString& typeNames)
{
    QStringList entries;
    for (const QString& name : typeNames.split(u';', Qt::SkipEmptyParts)) {
        const FileType* type = name == u"text/txt"_s ? &pTextTab() : find(name);
        if (type)
            entries << shownName(name) + u" ("_s + patterns(*type).join(u' ') + u')';
    }
    return entries.join(u";;"_s);
}

QString openDialogFilter(const QString& typeNames)
{
    const QString everyFile = u"Tous les fichiers (*)"_s;
    const QString types = dialogFilter(typeNames);
    // "Document" gives "Documents Tarvelin (*.tvl);;Tous les fichiers (*)".
    return types.isEmpty() ? everyFile : types + u";;"_s + everyFile;
}

} // namespace FileTypes
