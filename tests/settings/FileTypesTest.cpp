/*
 * Checks the fixed file-type table and the dialog filters built from it. FileTypes::all() must
 * hold five entries in a set order, and each must be the very object its accessor returns. find()
 * must map each exact name to that object and every other name to null. dialogFilter() and
 * openDialogFilter() must turn a semicolon-separated list of type names into French file-dialog
 * filter strings.
 */
#include "settings/FileTypes.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(FileTypesTest, TheFiveTypesKeepTheirExactValues)
{
    // Keeps a reference rather than a copy, so the loop can compare addresses with what all() and
    // find() hand out.
    struct Expected
    {
        const FileTypes::FileType& type;
        QString name, extensions, macType, macCreator;
    };
    const Expected expected[] = {
        {FileTypes::pDocTvl(), u"Document"_s, u".tvl"_s, u"QHGd"_s, u"QHGB"_s},
        {FileTypes::pAudioMp3(), u"audio/mp3"_s, u".mp3;.swa"_s, u"Mp3 "_s, u"TVOD"_s},
        {FileTypes::pAudioMPG3(), u"audio/MPG3"_s, u".mp3;.swa"_s, u"MPG3 "_s, u"TVOD"_s},
        {FileTypes::pTextCsv(), u"text/csv"_s, u".csv"_s, u"????"_s, u"????"_s},
        {FileTypes::pTextTab(), u"text/tab"_s, u".txt"_s, u"TEXT"_s, u"????"_s},
    };
    // Asserting the count first stops the loop from indexing past the table when a type is added
    // or removed.
    ASSERT_EQ(FileTypes::all().size(), 5);
    for (qsizetype index = 0; index < 5; ++index) {
        const Expected& entry = expected[index];
        // Compares addresses, not values: the table and the accessors must share the same objects.
        EXPECT_EQ(&FileTypes::all()[index], &entry.type);
        EXPECT_EQ(entry.type.Name, entry.name);
        EXPECT_EQ(entry.type.Extensions, entry.extensions);
        EXPECT_EQ(entry.type.MacType, entry.macType) << entry.name.toStdString();
        EXPECT_EQ(entry.type.MacCreator, entry.macCreator);
        EXPECT_EQ(FileTypes::find(entry.name), &entry.type);
    }
    // The Mp3 type code keeps its trailing blank as a fourth character, while the MPG3 code is
    // five characters long; both lengths are checked on their own.
    EXPECT_EQ(FileTypes::pAudioMp3().MacType.size(), 4);
    EXPECT_EQ(FileTypes::pAudioMPG3().MacType.size(), 5);
}

TEST(FileTypesTest, NamesThatNoTypeCarriesAreNotFound)
{
    // find() matches names exactly: the lower-case "document" differs from "Document", and the
    // empty string matches nothing.
    EXPECT_EQ(FileTypes::find(u"text/txt"_s), nullptr);
    EXPECT_EQ(FileTypes::find(u"document"_s), nullptr);
    EXPECT_EQ(FileTypes::find(QString()), nullptr);
}

TEST(FileTypesTest, DialogFiltersNameTheTypesGivenInFrench)
{
    // Names join in the order given, separated by ";;". Names with no type, such as image/png, are
    // dropped, so a list with none known gives an empty string. Here text/txt, though find()
    // rejects it, still yields the tab-separated text filter.
    const std::pair<QString, QString> cases[] = {
        {u"Document"_s, u"Documents Tarvelin (*.tvl)"_s},
        {u"Document;text/tab;text/csv"_s,
         u"Documents Tarvelin (*.tvl);;Fichiers texte tabulé (*.txt);;Fichiers CSV (*.csv)"_s},
        {u"text/txt;text/csv"_s, u"Fichiers texte tabulé (*.txt);;Fichiers CSV (*.csv)"_s},
        {u"audio/mp3;audio/MPG3"_s, u"Fichiers MP3 (*.mp3 *.swa);;Fichiers MPG3 (*.mp3 *.swa)"_s},
        {u"image/png;text/csv"_s, u"Fichiers CSV (*.csv)"_s},
        {u"image/png"_s, QString()},
        {QString(), QString()},
    };
    for (const auto& [names, filter] : cases)
        EXPECT_EQ(FileTypes::dialogFilter(names).toStdString(), filter.toStdString()) << names.toStdString();
}

TEST(FileTypesTest, OpenDialogsOfferEveryFileAfterTheTypes)
{
    // The "all files" entry always comes last, after the type filters.
    EXPECT_EQ(FileTypes::openDialogFilter(u"Document"_s),
              FileTypes::dialogFilter(u"Document"_s) + u";;Tous les fichiers (*)"_s);
    EXPECT_EQ(FileTypes::openDialogFilter(u"text/tab;text/csv"_s),
              FileTypes::dialogFilter(u"text/tab;text/csv"_s) + u";;Tous les fichiers (*)"_s);
}

} // namespace
