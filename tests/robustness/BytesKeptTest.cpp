// Texts of a current account or preferences file holding bytes that are not
// UTF-8 (Latin-1 or Mac Roman written by another program, or damage) come
// back byte for byte when the file is read and saved without an edit.
#include "framework/core/Clock.h"
#include "framework/core/Folders.h"
#include "framework/core/TextInputStream.h"
#include "settings/PreferencesFile.h"
#include "settings/Settings.h"
#include "tests/robustness/RandomAccount.h"
#include "tests/support/RegistreDeTest.h"
#include "tests/support/TestFiles.h"
#include "text/Erreurs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

using namespace test_support;

namespace {

// Any bytes but the separators of lines and fields, the invalid UTF-8 ones
// above all.
class RandomText
{
public:
    explicit RandomText(unsigned seed) : random_(seed) {}

    QByteArray operator()()
    {
        // Half the parts, picked at random, come from this fixed list of byte strings; the other
        // half are single random bytes.
        static const QByteArray samples[] = {"Caf\xE9",      "D\x8Epense",        "\xC3",        "\xE2\x82",
                                             "\xF0\x9F\x98", "\xED\xA0\x80",      "\xC0\xAF",    "\xF4\x90\x80\x80",
                                             "\xFF\xFE",     "\xC3\xA9t\xC3\xA9", "\xEF\xBB\xBF"};
        QByteArray text;
        // Zero to four parts, so a text may be empty; an empty field must survive a read and a
        // save as well.
        const int parts = int(random_() % 5);
        for (int part = 0; part < parts; ++part) {
            if (random_() % 2 == 0) {
                text += samples[random_() % std::size(samples)];
                continue;
            }
            char byte = char(random_() % 256);
            // A drawn tab, CR or LF would split the field or the line, so it is redrawn into the
            // range 0x80 to 0xFF, where it is never a separator.
            if (byte == '\t' || byte == '\r' || byte == '\n')
                byte = char(0x80 + random_() % 128);
            text += byte;
        }
        return text;
    }

private:
    std::mt19937 random_;
};

// The fields of a line at the given places replaced by random texts.
QByteArray WithTexts(const QByteArray& line, std::initializer_list<int> fields, RandomText& text)
{
    // Fields at places past the line's end are left out rather than added, so the line keeps its
    // field count. For example, "a\tb\tc" with places {2, 3, 4} gets only its third field
    // replaced.
    QList<QByteArray> parts = line.split('\t');
    for (int field : fields) {
        if (field < parts.size())
            parts[field] = text();
    }
    return parts.join('\t');
}

class BytesKeptTest : public ::testing::Test
{
protected:
    // Settings and defaults are reset and today is fixed so that each seed gives the same random
    // account on every run.
    void SetUp() override
    {
        routines::ResetSettings();
        routines::PreferencesFile::InstallDefaults();
        framework::Clock::SetTodaySource([] { return random_account::Today(); });
        // Every reported error is collected, and TearDown fails the test if any were reported.
        Erreurs::SetReporter([this](const QString& message, QObject*) { errors << message; });
        ASSERT_TRUE(folder.isValid());
    }

    // The test fails on any error message, even when the bytes came back whole.
    void TearDown() override { EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString(); }

    QString Path(const QString& name) const { return QDir(folder.path()).filePath(name); }

    // A canonical document: what a save of a read account writes.
    QList<QByteArray> CanonicalDocument(unsigned seed)
    {
        // The filled account is saved, read back and saved again. The second save is what a read
        // followed by a save produces, so the later comparison sees only changes to the injected
        // bytes and none from the first save.
        Compte original;
        random_account::Options options;
        options.operations = 40;
        options.seed = seed;
        random_account::Fill(original, options);
        RegistreDeTest::myFile(original) = Path(QStringLiteral("first.tvl"));
        EXPECT_TRUE(original.Enregistre(false));
        Compte read;
        framework::TextInputStream stream;
        EXPECT_TRUE(stream.Open(original.myFile()));
        EXPECT_TRUE(read.Lecture(stream));
        RegistreDeTest::myFile(read) = Path(QStringLiteral("canonical.tvl"));
        EXPECT_TRUE(read.Enregistre(false));
        // Splitting after the final newline leaves an empty last element, which is dropped here;
        // the test puts the newline back when it joins the lines.
        QList<QByteArray> lines = ReadFile(read.myFile()).split('\n');
        lines.removeLast();
        return lines;
    }

    QTemporaryDir folder;
    QStringList errors;
};

TEST_F(BytesKeptTest, AnAccountReadAndSavedKeepsEveryByteOfItsTexts)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        RandomText text(seed);
        QList<QByteArray> lines = CanonicalDocument(seed);
        // The third line is read as the number of operation rows, and those rows start right after
        // it.
        const qsizetype operations = lines.at(2).toLongLong();
        qsizetype at = 3;
        // Nature, description and category of each row.
        for (qsizetype row = 0; row < operations; ++row, ++at)
            lines[at] = WithTexts(lines[at], {2, 3, 4}, text);
        // The six lines after the operation rows are skipped. Then two blocks follow, each made of
        // a count line and that many rows, and their texts are replaced the same way.
        at += 6;
        for (int store = 0; store < 2; ++store) {
            const qsizetype count = lines.at(at++).toLongLong();
            for (qsizetype row = 0; row < count; ++row, ++at)
                lines[at] = WithTexts(lines[at], {2, 3, 4}, text);
        }
        // The budget lines, last of the file: their category.
        const qsizetype budget = 4;
        // The last four lines are taken as the budget lines, and only their first field is
        // replaced.
        for (qsizetype line = lines.size() - budget; line < lines.size(); ++line)
            lines[line] = WithTexts(lines[line], {0}, text);
        const QByteArray content = lines.join('\n') + '\n';
        const QString path = Path(QStringLiteral("bytes.tvl"));
        ASSERT_TRUE(WriteFile(path, content));

        Compte compte;
        framework::TextInputStream stream;
        ASSERT_TRUE(stream.Open(path));
        ASSERT_TRUE(compte.Lecture(stream));
        RegistreDeTest::myFile(compte) = Path(QStringLiteral("saved.tvl"));
        ASSERT_TRUE(compte.Enregistre(false));
        const QList<QByteArray> saved = ReadFile(compte.myFile()).split('\n');
        const QList<QByteArray> expected = content.split('\n');
        // A save that dropped or split a line fails here, before the lines are compared one by
        // one.
        ASSERT_EQ(saved.size(), expected.size());
        // Each line is compared as hex so that the failure message shows the differing byte; the
        // line number is reported starting from 1.
        for (qsizetype line = 0; line < saved.size(); ++line)
            ASSERT_EQ(saved[line].toHex(' ').toStdString(), expected[line].toHex(' ').toStdString())
                << "line " << line + 1;
    }
}

TEST_F(BytesKeptTest, APreferencesFileReadAndSavedKeepsEveryByteOfItsTexts)
{
    // Both folders point into the temporary directory, so the preferences read and saved stay
    // inside it.
    framework::Folders::SetApplicationFolder(Path(QStringLiteral("application")));
    framework::Folders::SetPreferencesFolder(Path(QStringLiteral("config")));
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("application"))));
    const QString path = QDir(Path(QStringLiteral("application"))).filePath(routines::PreferencesFile::FileName());
    // Beside the application: the file read and written back.
    ASSERT_TRUE(WriteFile(path, {}));
    routines::PreferencesFile defaults;
    ASSERT_TRUE(defaults.SavePrefs());
    QList<QByteArray> canonical = ReadFile(path).split('\n');
    canonical.removeLast();
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        RandomText text(seed);
        QList<QByteArray> lines = canonical;
        qsizetype at = 1;
        for (int list = 0; list < 3; ++list) {
            const qsizetype count = lines.at(at++).toLongLong();
            for (qsizetype entry = 0; entry < count; ++entry, ++at) {
                // The cheque nature stays, or it would be added.
                if (list == 2 && entry == 0)
                    continue;
                // Entries of list 1 have three tab-separated fields, and all three are replaced;
                // entries of the other lists are replaced as a whole line.
                lines[at] = list == 1 ? WithTexts(lines[at], {0, 1, 2}, text) : text();
            }
        }
        // Sound slots 0 to 5 must not be empty: an empty one reads "---".
        const qsizetype sounds = lines.size() - 3 - 4 - routines::NombreSons;
        for (qsizetype slot = 0; slot < routines::NombreSons; ++slot)
            lines[sounds + slot] = "s" + text();
        const QByteArray content = lines.join('\n') + '\n';
        ASSERT_TRUE(WriteFile(path, content));

        // The settings are reset before the read, so every value saved comes from the file alone.
        routines::ResetSettings();
        routines::PreferencesFile preferences;
        preferences.ReadPrefs();
        ASSERT_TRUE(preferences.SavePrefs());
        const QList<QByteArray> saved = ReadFile(path).split('\n');
        const QList<QByteArray> expected = content.split('\n');
        ASSERT_EQ(saved.size(), expected.size());
        for (qsizetype line = 0; line < saved.size(); ++line)
            ASSERT_EQ(saved[line].toHex(' ').toStdString(), expected[line].toHex(' ').toStdString())
                << "line " << line + 1;
    }
}

} // namespace
