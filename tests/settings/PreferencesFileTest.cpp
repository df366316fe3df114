/*
 * Tests how PreferencesFile reads the preferences file into the global routines settings and
 * writes them back. Each test starts from ResetSettings() and a fresh temporary root holding an
 * application folder and a preferences folder. Current() takes a snapshot of the globals as a
 * Saved value, cutting each list to its count, so one equality compares a whole expected state.
 * The fixtures cover every layout number, the golden output, damaged or foreign content and files
 * cut short. Write failures are forced through permissions, a plain file in the folder's path and
 * a file-size limit. LoadBytes() drives the reader on bytes in memory, with no file lookup.
 */
#include "framework/core/Folders.h"
#include "framework/core/TextInputStream.h"
#include "framework/core/WriteFailure.h"
#include "settings/PreferencesFile.h"
#include "settings/Settings.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/OrdinaryRights.h"
#include "tests/support/TestFiles.h"
#include "text/Erreurs.h"
#include "text/ErreursFichiers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

using namespace test_support;

using routines::Couleur;
using routines::PreferencesFile;

namespace framework {
// Lets gtest print colours as (r,g,b) in failure messages; it is declared in the namespace of
// Color, so argument-dependent lookup finds it.
void PrintTo(const Color& colour, std::ostream* out)
{
    *out << "(" << colour.red() << "," << colour.green() << "," << colour.blue() << ")";
}
} // namespace framework

namespace {

// Default value of every Saved colour; the colours the defaults install are white, since
// Defaults() leaves them at this value.
const Couleur white = Couleur::White();

// Everything the preferences file carries, lists cut to their counts.
struct Saved
{
    QStringList categories;
    QStringList libelles;
    QStringList natures;
    Couleur credit = white;
    Couleur debit = white;
    qint32 position = 0;
    bool dateJour = false;
    bool autoSave = false;
    bool horizontal = false;
    bool vertical = false;
    bool noPrintColour = false;
    Couleur even = white;
    // Seven sound slots, each "---" by default; the tests index them from 0 to 6.
    QStringList sounds = QStringList(7, "---");
    // The default frame, 50, 20, 679 by 349, which Defaults() relies on by not setting it.
    qint32 top = 50;
    qint32 left = 20;
    qint32 width = 679;
    qint32 height = 349;
    Couleur pointed = white;

    // The defaulted equality compares every field, so one EXPECT_EQ covers everything the file
    // carries.
    friend bool operator==(const Saved&, const Saved&) = default;
};

void PrintTo(const Saved& saved, std::ostream* out)
{
    // Joins list items with "|" inside brackets, so an empty item or a tab within an item shows up
    // in the output.
    const auto list = [](const QStringList& texts) { return ("[" + texts.join("|") + "]").toStdString(); };
    *out << "categories " << list(saved.categories) << " libelles " << list(saved.libelles) << " natures "
         << list(saved.natures) << " credit ";
    framework::PrintTo(saved.credit, out);
    *out << " debit ";
    framework::PrintTo(saved.debit, out);
    *out << " position " << saved.position << " options " << saved.dateJour << saved.autoSave << saved.horizontal
         << saved.vertical << saved.noPrintColour << " even ";
    framework::PrintTo(saved.even, out);
    *out << " sounds " << list(saved.sounds) << " frame " << saved.top << "," << saved.left << "," << saved.width << ","
         << saved.height << " pointed ";
    framework::PrintTo(saved.pointed, out);
}

QStringList InUse(const QStringList& list, qint32 count)
{
    // A count larger than its list would mean the reader left the two out of step; the test flags
    // that here instead of letting mid() quietly return fewer items.
    EXPECT_GE(list.size(), count) << "a list must hold at least its count";
    return list.mid(0, count);
}

Saved Current()
{
    Saved saved;
    // Each list is cut to its global count, so entries left past the count after a reset do not
    // count as settings.
    saved.categories = InUse(routines::ListeCategories, routines::NbCategories);
    saved.libelles = InUse(routines::ListeLibelles, routines::NbLibelles);
    saved.natures = InUse(routines::ListeNature, routines::nbNature);
    saved.credit = routines::gColorCredit;
    saved.debit = routines::gColorDebit;
    saved.position = routines::gDebutOrFin;
    saved.dateJour = routines::gDateJour;
    saved.autoSave = routines::gSauvegardeAuto;
    saved.horizontal = routines::gLignesHori;
    saved.vertical = routines::gLignesVerti;
    saved.noPrintColour = routines::gNoPrintColor;
    saved.even = routines::gColorPaires;
    saved.sounds = routines::gSonorisation;
    saved.top = routines::gPrefsTop;
    saved.left = routines::gPrefsLeft;
    saved.width = routines::gPrefsWidth;
    saved.height = routines::gPrefsHeight;
    saved.pointed = routines::gColorPointees;
    return saved;
}

Saved Defaults()
{
    Saved saved;
    // Only the three lists differ from Saved's member defaults; colours, options, sounds and frame
    // keep the values set in the struct.
    saved.categories = {"Dépense ordinaire",
                        "Argent liquide",
                        "Voiture",
                        "Micro Informatique",
                        "Maison",
                        "Virement Interne",
                        "Dépense Extra",
                        "Opération rembours.",
                        "Opération Profes.",
                        "Vacances",
                        "Impôts"};
    saved.libelles = {"Supermarché\tDépense ordinaire\tCarte\t \t ",
                      "Retrait personnel\tArgent liquide\tCarte\t60\t ",
                      "Restaurant\tDépense Extra\tCarte\t \t ",
                      "P.T.T.\tDépense ordinaire\tVirement\t \t ",
                      "Gas-oil\tVoiture\tCarte\t \t ",
                      "CPAM\tOpération rembours.\tVirement\t \t ",
                      "Mutuelle\tOpération rembours.\tVirement\t \t ",
                      "Compte courant\tVirement Interne\tVirement\t \t ",
                      "Compte sur livret\tVirement Interne\tVirement\t \t "};
    saved.natures = {"Chèque", "Cpte dépôt", "Virement", "Carte", "Virt. Auto"};
    return saved;
}

QString Fixture(const char* name)
{
    // TARVELIN_TEST_DATA is a compile-time string literal, joined by the preprocessor to the
    // subfolder before the QStringLiteral is built.
    return QStringLiteral(TARVELIN_TEST_DATA "/data/") + QLatin1String(name);
}

QString AccountFixture(const char* name)
{
    // Golden account files from the register tests, used to show that accounts are never read as
    // preferences.
    return QStringLiteral(TARVELIN_TEST_DATA "/../register/data/golden/") + QLatin1String(name);
}

bool LoadBytes(const QByteArray& bytes)
{
    // Parses bytes directly through LecturePrefs and returns whether the content was accepted,
    // with no search between the two folders.
    framework::TextInputStream stream(bytes);
    return PreferencesFile::LecturePrefs(stream);
}

class PreferencesFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Puts every global back to its start-up values, as the first test below pins them, so no
        // test sees settings left by another.
        routines::ResetSettings();
        applicationFolder = root.filePath("application");
        preferencesFolder = root.filePath("config");
        // Only the application folder is created; tests that put a file in the preferences folder
        // create it themselves, and a save must create it when it is missing.
        QDir().mkpath(applicationFolder);
        framework::Folders::SetApplicationFolder(applicationFolder);
        framework::Folders::SetPreferencesFolder(preferencesFolder);
    }

    // QLocale::setDefault is process-wide, so the locale changed by some tests is reset to C after
    // each one.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // The messages reported from here on.
    QStringList& RecordErrors()
    {
        // Every message from Erreurs goes into errors from now on; the reference returned lets a
        // test clear it between cases.
        Erreurs::SetReporter([this](const QString& message, QObject*) { errors.append(message); });
        return errors;
    }

    // The two places a preferences file is looked for, both under the same file name.
    QString BesideApplication() const { return QDir(applicationFolder).filePath("Tarvelin prefs"); }
    QString InPreferences() const { return QDir(preferencesFolder).filePath("Tarvelin prefs"); }

    // Removed with its contents at the end of each test.
    QTemporaryDir root;
    QStringList errors;
    QString applicationFolder;
    QString preferencesFolder;
};

} // namespace

TEST_F(PreferencesFileTest, StartUpValuesBeforeAnyFileIsRead)
{
    Saved startUp;
    // Before any read, all four colours are black and the sounds empty, unlike the white and "---"
    // the defaults install.
    startUp.credit = startUp.debit = startUp.even = startUp.pointed = Couleur::Black();
    startUp.sounds = QStringList(7, QString());
    // The start-up lists hold 11, 15 and 11 entries, but their counts are zero, so Current() sees
    // them as empty.
    EXPECT_EQ(Current(), startUp);
    EXPECT_EQ(routines::ListeCategories.size(), 11);
    EXPECT_EQ(routines::ListeLibelles.size(), 15);
    EXPECT_EQ(routines::ListeNature.size(), 11);
    // The pointing colour is not part of Saved and is checked on its own: red both at start-up and
    // after the defaults.
    EXPECT_EQ(routines::gColorPointage, Couleur(255, 0, 0));
    EXPECT_EQ(routines::gSaisieAutoAnLeft, 0);
    EXPECT_TRUE(routines::StatJourDebut.isEmpty());
}

TEST_F(PreferencesFileTest, NoFileInstallsTheDefaultsAndWritesNothing)
{
    PreferencesFile prefs;
    // With neither file present, reading installs the defaults and must create no file at either
    // place.
    prefs.ReadPrefs();
    EXPECT_EQ(Current(), Defaults());
    EXPECT_EQ(routines::gColorPointage, Couleur(255, 0, 0));
    EXPECT_FALSE(QFileInfo::exists(InPreferences()));
    EXPECT_FALSE(QFileInfo::exists(BesideApplication()));
}

TEST_F(PreferencesFileTest, DefaultsWrittenAtCloseMatchTheGoldenFileAndReadBack)
{
    PreferencesFile first;
    first.ReadPrefs();
    // With no file beside the application, the save goes into the preferences folder and must
    // match the golden file byte for byte.
    ASSERT_TRUE(first.SavePrefs());
    EXPECT_EQ(ReadFile(InPreferences()), ReadFile(Fixture("defaults-310.prefs")));
    EXPECT_FALSE(QFileInfo::exists(BesideApplication()));

    routines::ResetSettings();
    PreferencesFile second;
    second.ReadPrefs();
    EXPECT_EQ(Current(), Defaults());
}

// An empty file holds nothing: every setting takes its default, and the
// defaults, not empty lists, are written back.
TEST_F(PreferencesFileTest, AnEmptyFileGivesTheDefaultsAndTheyAreWrittenBack)
{
    QDir().mkpath(preferencesFolder);
    ASSERT_TRUE(QFile::copy(Fixture("empty.prefs"), InPreferences()));
    // Makes the copy writable by its owner, so the save can replace it.
    QFile::setPermissions(InPreferences(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    PreferencesFile prefs;
    prefs.ReadPrefs();
    EXPECT_EQ(Current(), Defaults());
    ASSERT_TRUE(prefs.SavePrefs());
    EXPECT_EQ(ReadFile(InPreferences()), ReadFile(Fixture("defaults-310.prefs")));
}

TEST_F(PreferencesFileTest, EveryLayoutLoadsToItsSettings)
{
    Saved oldest;
    // Texts are built with fromUtf8 so the accented expectations compare equal to what the reader
    // decodes.
    oldest.categories = {QString::fromUtf8("Dépense"), "Voiture"};
    oldest.libelles = {"Retrait personnel\tArgent liquide\tCarte\t60\t ",
                       QString::fromUtf8("Café\tDépense\tCarte\t3.50\t ")};
    oldest.natures = {"Virement", "Carte", QString::fromUtf8("Prélèvement"), "Chèque"};
    oldest.debit = Couleur(200, 220, 255);
    oldest.position = 1000;
    oldest.dateJour = true;
    oldest.horizontal = true;
    oldest.noPrintColour = true;
    oldest.even = Couleur(10, 20, 30);
    oldest.sounds = {"Tink", "---", "Basso", "Pop", "Glass", "Funk", ""};
    oldest.left = -10;
    oldest.width = 700;

    Saved negatedCount;
    negatedCount.categories = {QString::fromUtf8("Dépense ordinaire"), "Voiture", QString::fromUtf8("Impôts")};
    negatedCount.libelles = {"Super Marche\tDepense ordinaire\tCarte\t \t ", "Loyer\tMaison\tVirement\t650.00\t "};
    negatedCount.natures = {"CHEQUE", "Carte"};
    negatedCount.credit = Couleur(255, 240, 240);
    negatedCount.debit = Couleur(240, 255, 240);
    negatedCount.position = routines::PositionFinListe;
    negatedCount.autoSave = true;
    negatedCount.vertical = true;
    negatedCount.even = Couleur(250, 250, 210);
    negatedCount.sounds = {"---", "Ping", "---", "Sosumi", "Submarine", "Hero", "/home/user/Musique/intro.mp3"};
    negatedCount.top = 80;
    negatedCount.left = 40;
    negatedCount.width = 800;
    negatedCount.height = 400;
    negatedCount.pointed = Couleur(230, 230, 255);

    Saved numbered;
    numbered.categories = {QString::fromUtf8("Santé")};
    numbered.libelles = {QString::fromUtf8("Pharmacie\tSanté\tCarte\t12.30\t ")};
    numbered.natures = {"Cheque", QString::fromUtf8("Espèces"), "Virement"};
    numbered.credit = Couleur(1, 2, 3);
    numbered.debit = Couleur(4, 5, 6);
    numbered.position = routines::PositionNonPointee;
    numbered.horizontal = numbered.vertical = numbered.noPrintColour = true;
    numbered.even = Couleur(7, 8, 9);
    numbered.sounds = {"Frog", "Frog", "Frog", "Frog", "Frog", "Frog", ""};
    numbered.top = 5;
    numbered.left = 6;
    numbered.width = 7;
    numbered.height = 8;
    numbered.pointed = Couleur(11, 12, 13);

    Saved current;
    current.categories = {"Loisirs", QString::fromUtf8("Santé")};
    current.libelles = {QString::fromUtf8("Cinéma, théâtre\tLoisirs\tCarte\t9.50\t "),
                        QString::fromUtf8("Remboursement\tSanté\tVirement\t \t23.00")};
    current.natures = {"Virement", QString::fromUtf8("chèque"), "Cheque"};
    current.credit = Couleur(255, 200, 200);
    current.debit = Couleur(200, 255, 200);
    current.position = routines::PositionDateJour;
    current.dateJour = current.autoSave = current.horizontal = current.vertical = current.noPrintColour = true;
    current.even = Couleur(245, 245, 245);
    current.sounds = {"Glass", "Purr", "Morse", "Basso", "Tink", "Sosumi", "/opt/musique/ouverture.mp3"};
    current.top = 120;
    current.left = -10;
    current.width = 900;
    current.height = 500;
    current.pointed = Couleur(1, 2, 3);

    const struct
    {
        const char* fixture;
        Saved expected;
    } cases[] = {
        {"layout-100.prefs", oldest},  {"layout-300.prefs", negatedCount}, {"layout-305.prefs", numbered},
        {"layout-310.prefs", current}, {"defaults-310.prefs", Defaults()},
    };
    // Each layout is read under three default locales, so reading numbers must not depend on the
    // locale's decimal or grouping signs.
    for (const char* locale : {"C", "fr_FR", "en_US"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        for (const auto& layoutCase : cases) {
            SCOPED_TRACE(std::string(layoutCase.fixture) + " under " + locale);
            // Each case clears the globals and the previous copy, so nothing from an earlier
            // fixture can make a case pass.
            routines::ResetSettings();
            QFile::remove(InPreferences());
            QDir().mkpath(preferencesFolder);
            ASSERT_TRUE(QFile::copy(Fixture(layoutCase.fixture), InPreferences()));
            PreferencesFile prefs;
            prefs.ReadPrefs();
            EXPECT_EQ(Current(), layoutCase.expected);
        }
    }
}

TEST_F(PreferencesFileTest, OlderLayoutsAreWrittenBackInTheCurrentOneAndReadBackEqual)
{
    QDir().mkpath(preferencesFolder);
    for (const char* fixture : {"layout-100.prefs", "layout-300.prefs", "layout-305.prefs", "layout-310.prefs"}) {
        SCOPED_TRACE(fixture);
        routines::ResetSettings();
        QFile::remove(InPreferences());
        ASSERT_TRUE(QFile::copy(Fixture(fixture), InPreferences()));
        QFile::setPermissions(InPreferences(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        PreferencesFile prefs;
        prefs.ReadPrefs();
        const Saved loaded = Current();
        ASSERT_TRUE(prefs.SavePrefs());
        const QByteArray written = ReadFile(InPreferences());
        EXPECT_TRUE(written.startsWith("310\n"));
        // The current layout has 38 fixed lines plus one per list entry. For the defaults, 11
        // categories, 9 libelles and 5 natures give 38 + 25 = 63 newlines.
        EXPECT_EQ(written.count('\n'), 38 + loaded.categories.size() + loaded.libelles.size() + loaded.natures.size());
        // Lines end with a single LF, even when an older fixture used CR.
        EXPECT_FALSE(written.contains('\r'));

        routines::ResetSettings();
        PreferencesFile again;
        again.ReadPrefs();
        EXPECT_EQ(Current(), loaded);
    }
}

TEST_F(PreferencesFileTest, TheChequeNatureIsAlwaysPresent)
{
    const struct
    {
        QByteArray natures;
        QStringList expected;
    } cases[] = {
        {"2\nVirement\nCarte\n", {"Virement", "Carte", "Chèque"}},
        {"2\nCHEQUE\nCarte\n", {"CHEQUE", "Carte"}},
        {"1\ncheque\n", {"cheque"}},
        {"1\nCheque\n", {"Cheque"}},
        {"1\nChèque\n", {"Chèque"}},
        {"1\nCHÈQUE\n", {"CHÈQUE"}},
        {"1\nCheques\n", {"Cheques", "Chèque"}},
        {"1\nChéque\n", {"Chéque", "Chèque"}},
        {"0\n", {"Chèque"}},
        {"-4\nCheque\n", {"Chèque"}},
    };
    for (const auto& natureCase : cases) {
        SCOPED_TRACE(natureCase.natures.toStdString());
        routines::ResetSettings();
        // Layout 310 with no categories and no libelles, then the nature count and names, then
        // three colour lines.
        ASSERT_TRUE(LoadBytes("310\n0\n0\n" + natureCase.natures + "255\n255\n255\n"));
        // An entry already counts as the cheque nature when it differs from "Chèque" only by
        // letter case or by a plain e for the è: CHEQUE, cheque, Cheque and CHÈQUE all do.
        // "Cheques" and "Chéque" do not, so "Chèque" is appended after them.
        EXPECT_EQ(InUse(routines::ListeNature, routines::nbNature), natureCase.expected);
        // A count of zero or below reads no entry: for "-4" the following "Cheque" line is not
        // taken as a nature, and only the appended "Chèque" remains.
        EXPECT_EQ(routines::nbNature, natureCase.expected.size());
    }
}

TEST_F(PreferencesFileTest, LinesAreReadByTheirRules)
{
    // Each case replaces one line of the golden defaults file.
    const QList<QByteArray> golden = ReadFile(Fixture("defaults-310.prefs")).split('\n');
    // Zero-based indexes into the golden file split on LF.
    constexpr int dateJourLine = 36;
    constexpr int positionLine = 35;
    constexpr int creditRedLine = 29;
    constexpr int frameTopLine = 56;
    constexpr int firstSoundLine = 49;
    const struct
    {
        int line;
        QByteArray text;
        std::function<bool()> holds;
    } cases[] = {
        {dateJourLine, "2", [] { return routines::gDateJour; }},
        {dateJourLine, "1", [] { return routines::gDateJour; }},
        {dateJourLine, "0", [] { return !routines::gDateJour; }},
        {dateJourLine, "-1", [] { return !routines::gDateJour; }},
        {dateJourLine, "", [] { return !routines::gDateJour; }},
        {dateJourLine, "abc", [] { return !routines::gDateJour; }},
        {positionLine, "5", [] { return routines::gDebutOrFin == 5; }},
        {positionLine, "-3", [] { return routines::gDebutOrFin == -3; }},
        {frameTopLine, "-10", [] { return routines::gPrefsTop == -10; }},
        {frameTopLine, "0", [] { return routines::gPrefsTop == 50; }},
        {frameTopLine, "", [] { return routines::gPrefsTop == 50; }},
        {frameTopLine, "75.9", [] { return routines::gPrefsTop == 75; }},
        {creditRedLine, "300", [] { return routines::gColorCredit == Couleur(255, 255, 255); }},
        {creditRedLine, "-40", [] { return routines::gColorCredit == Couleur(0, 255, 255); }},
        {creditRedLine, "128", [] { return routines::gColorCredit == Couleur(128, 255, 255); }},
        {firstSoundLine, "", [] { return routines::gSonorisation[0] == "---"; }},
        {firstSoundLine, "Hero", [] { return routines::gSonorisation[0] == "Hero"; }},
    };
    for (const auto& lineCase : cases) {
        SCOPED_TRACE(std::to_string(lineCase.line) + ": \"" + lineCase.text.toStdString() + "\"");
        routines::ResetSettings();
        QList<QByteArray> lines = golden;
        lines[lineCase.line] = lineCase.text;
        // The return value is ignored here; only the changed value and the untouched category
        // count matter.
        LoadBytes(lines.join('\n'));
        EXPECT_TRUE(lineCase.holds());
        EXPECT_EQ(routines::NbCategories, 11) << "the lines before are unaffected";
    }
}

TEST_F(PreferencesFileTest, FirstLineDecidesTheLayout)
{
    // "300" is the oldest layout with 300 categories, "301" a layout number
    // followed by the count; above 310 the reserved lines are present.
    QByteArray threeHundred = "300\n";
    // A first line of 300 in the oldest layout is the category count itself, so 300 names follow
    // and no layout number.
    for (int i = 0; i < 300; ++i)
        threeHundred += "C" + QByteArray::number(i) + "\n";
    LoadBytes(threeHundred + "0\n0\n");
    EXPECT_EQ(routines::NbCategories, 300);
    EXPECT_EQ(routines::ListeCategories.value(299), "C299");

    routines::ResetSettings();
    // In layout 301 the comma in a libelle becomes a tab. After the libelles come a nature count
    // of 0, six colour channels, position 7, then the options 1,1,1,0,1 in Saved's order.
    LoadBytes("301\n1\nLoisirs\n1\na,b\n0\n0\n0\n0\n0\n0\n0\n7\n1\n1\n1\n0\n1\n");
    EXPECT_EQ(InUse(routines::ListeCategories, routines::NbCategories), QStringList{"Loisirs"});
    EXPECT_EQ(InUse(routines::ListeLibelles, routines::NbLibelles), QStringList{"a\tb"});
    EXPECT_EQ(routines::gDebutOrFin, 7);
    EXPECT_TRUE(routines::gDateJour && routines::gSauvegardeAuto && routines::gLignesHori);
    EXPECT_FALSE(routines::gLignesVerti);
    EXPECT_TRUE(routines::gNoPrintColor);

    routines::ResetSettings();
    // In layout 310 the libelle keeps its comma, and four reserved lines follow dateJour and
    // autoSave. That is why horizontal reads 1 from the line after the four 111s, not from the
    // first of them.
    LoadBytes("310\n0\n1\na,b\n0\n0\n0\n0\n0\n0\n0\n7\n1\n0\n111\n111\n111\n111\n1\n");
    EXPECT_EQ(InUse(routines::ListeLibelles, routines::NbLibelles), QStringList{"a,b"});
    EXPECT_EQ(routines::gDebutOrFin, 7);
    EXPECT_TRUE(routines::gDateJour);
    EXPECT_FALSE(routines::gSauvegardeAuto);
    EXPECT_TRUE(routines::gLignesHori) << "the four reserved lines were skipped";

    // A layout after the current one is none this program knows: it would
    // misread it, and write it back in its own layout.
    routines::ResetSettings();
    EXPECT_FALSE(LoadBytes("311\n0\n1\na,b\n0\n0\n0\n0\n0\n0\n0\n7\n1\n0\n111\n111\n111\n111\n1\n"));
    // NbLibelles starts at zero after a reset, so zero shows the refused file set nothing.
    EXPECT_EQ(routines::NbLibelles, 0) << "a refused file changes nothing";
}

TEST_F(PreferencesFileTest, DamagedNumbersLoadWithoutCrashHangOrLargeAllocation)
{
    // Enough trailing lines that a damaged value is followed by more input rather than the end of
    // the file.
    const QByteArray tail = "1\n2\n3\n4\n5\n6\n7\n8\n9\n";
    const QByteArray cases[] = {
        "nan\n" + tail,
        "inf\n" + tail,
        "-inf\n" + tail,
        "1e400\n" + tail,
        "-1e400\n" + tail,
        "2147483648\n" + tail,
        "2147483648\n2147483648\n" + tail,
        "-2147483648\n" + tail,
        "-2147483649\n" + tail,
        "2000000000\n" + tail,
        "-2000000000\n" + tail,
        "310\n2000000000\n" + tail,
        "310\n0\n2000000000\n" + tail,
        "310\n0\n0\n2000000000\n" + tail,
        "310\n-5\n-5\n-5\n" + tail,
        "310\n-2147483648\n-1\nnan\n" + tail,
        "310\n0\n0\n0\nnan\ninf\n1e400\n-1e400\n2147483648\n-2147483649\n" + tail,
        "310\n0\n0\n0\n" + QByteArray(40, '\n') + "1e400\n-1e400\nnan\n2147483648\n",
        "305\n1\n\xFF\xFE\x80\n1\n\xC3\n1\n\xE2\x82\n",
        "100\n" + QByteArray(200, '\r'),
        QByteArray(5, '\0'),
    };
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.left(40).toStdString());
        routines::ResetSettings();
        const Saved startUp = Current();
        QElapsedTimer timer;
        timer.start();
        const bool read = LoadBytes(bytes);
        // Two seconds bounds the read, so a huge count cannot make the loop run for a long time.
        EXPECT_LT(timer.elapsed(), 2000);
        if (!read) {
            EXPECT_EQ(Current(), startUp) << "a refused file changes nothing";
            continue;
        }
        // Counts both LF and CR as line ends, plus one for the last line. For "100\n" followed by
        // 200 CRs that gives 1 + 200 + 1 = 202, so no list may exceed 203 entries, however large a
        // count says.
        const qsizetype lineCount = bytes.count('\n') + bytes.count('\r') + 1;
        for (const QStringList* list : {&routines::ListeCategories, &routines::ListeLibelles, &routines::ListeNature})
            EXPECT_LE(list->size(), lineCount + 1);
        EXPECT_GE(routines::NbCategories, 0);
        EXPECT_GE(routines::NbLibelles, 0);
        // At least one nature always remains, since "Chèque" is added when none matches.
        EXPECT_GE(routines::nbNature, 1);
        EXPECT_EQ(Current().natures.size(), routines::nbNature);
        for (const Couleur& colour :
             {routines::gColorCredit, routines::gColorDebit, routines::gColorPaires, routines::gColorPointees}) {
            for (int channel : {colour.red(), colour.green(), colour.blue()}) {
                EXPECT_GE(channel, 0);
                EXPECT_LE(channel, 255);
            }
        }
        // A file cut short or damaged must still leave exactly the seven sound slots.
        EXPECT_EQ(routines::gSonorisation.size(), 7);
    }
}

TEST_F(PreferencesFileTest, TextsAreKeptOnTheirOwnLine)
{
    PreferencesFile prefs;
    prefs.ReadPrefs();
    // Tabs and line breaks inside one-field texts would break the line layout. Each of them, CR
    // and LF separately, becomes a space: "Loisirs\tet\r\nsorties" is written as "Loisirs et
    // sorties", with two spaces.
    routines::ListeCategories[0] = "Loisirs\tet\r\nsorties";
    routines::ListeLibelles[0] = "Cinema\rsoir\tLoisirs\tCarte\t9.50\t ";
    routines::ListeNature[1] = "Especes\n";
    routines::gSonorisation[routines::MusiqueIntro] = "/tmp/a\tb\nc.mp3";
    ASSERT_TRUE(prefs.SavePrefs());
    const QList<QByteArray> lines = ReadFile(InPreferences()).split('\n');
    EXPECT_EQ(lines.size(), 64);
    EXPECT_EQ(lines[2], "Loisirs et  sorties");
    // In a libelle the tabs separate the fields and are kept; only the CR becomes a space.
    EXPECT_EQ(lines[14], "Cinema soir\tLoisirs\tCarte\t9.50\t ");
    EXPECT_EQ(lines[25], "Especes ");
    EXPECT_EQ(lines[55], "/tmp/a b c.mp3");
}

TEST_F(PreferencesFileTest, NumbersAreWrittenAsPlainDigitsWhateverTheLocale)
{
    QLocale::setDefault(QLocale("fr_FR"));
    const struct
    {
        qint32 position;
        QByteArray line;
    } cases[] = {{routines::PositionFinListe, "2147483647"}, {routines::PositionDateJour, "1000"}, {-3, "-3"}};
    for (const auto& numberCase : cases) {
        SCOPED_TRACE(numberCase.line.toStdString());
        routines::ResetSettings();
        PreferencesFile prefs;
        prefs.ReadPrefs();
        routines::gDebutOrFin = numberCase.position;
        routines::gPrefsWidth = 12345;
        routines::gColorPaires = Couleur(128, 0, 64);
        ASSERT_TRUE(prefs.SavePrefs());
        const QList<QByteArray> lines = ReadFile(InPreferences()).split('\n');
        EXPECT_EQ(lines[35], numberCase.line);
        EXPECT_EQ(lines[58], "12345");
        EXPECT_EQ(lines.mid(45, 3), (QList<QByteArray>{"128", "0", "64"}));
        routines::ResetSettings();
        PreferencesFile again;
        again.ReadPrefs();
        EXPECT_EQ(routines::gDebutOrFin, numberCase.position);
        EXPECT_EQ(routines::gPrefsWidth, 12345);
        EXPECT_EQ(routines::gColorPaires, Couleur(128, 0, 64));
    }
}

TEST_F(PreferencesFileTest, TheFileBesideTheApplicationWins)
{
    QDir().mkpath(preferencesFolder);
    ASSERT_TRUE(QFile::copy(Fixture("layout-305.prefs"), BesideApplication()));
    ASSERT_TRUE(QFile::copy(Fixture("layout-310.prefs"), InPreferences()));
    QFile::setPermissions(BesideApplication(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The copy in the preferences folder must come out of the whole test byte for byte unchanged.
    const QByteArray untouched = ReadFile(InPreferences());
    PreferencesFile prefs;
    prefs.ReadPrefs();
    EXPECT_EQ(InUse(routines::ListeCategories, routines::NbCategories), QStringList{QString::fromUtf8("Santé")});
    ASSERT_TRUE(prefs.SavePrefs());
    // The save goes back to the file it was read from, the one beside the application, now in
    // layout 310 with the category written as UTF-8.
    EXPECT_TRUE(ReadFile(BesideApplication()).startsWith("310\n1\nSant\xC3\xA9\n"));
    EXPECT_EQ(ReadFile(InPreferences()), untouched);
}

TEST_F(PreferencesFileTest, AnUnreadableFileGivesTheDefaultsAndIsNotRewritten)
{
    // A folder where the file should be: it exists but cannot be read.
    ASSERT_TRUE(QDir().mkpath(BesideApplication()));
    PreferencesFile prefs;
    prefs.ReadPrefs();
    EXPECT_EQ(Current(), Defaults());

    // Even once the place is free again, the defaults must not replace the
    // lists the user keeps in that file.
    ASSERT_TRUE(QDir(BesideApplication()).removeRecursively());
    // A file that could not be read is not replaced by the defaults, and the save then creates no
    // file at either place.
    EXPECT_FALSE(prefs.SavePrefs());
    EXPECT_FALSE(QFileInfo::exists(BesideApplication()));
    EXPECT_FALSE(QFileInfo::exists(InPreferences()));
}

TEST_F(PreferencesFileTest, AFolderThatCannotBeCreatedFailsCleanly)
{
    PreferencesFile prefs;
    prefs.ReadPrefs();
    // A preferences folder under a plain file cannot be created, whoever runs.
    const QString plainFile = root.filePath("plain file");
    // A plain file in the folder's path makes creating that folder fail for any user.
    ASSERT_TRUE(WriteFile(plainFile, "previous\n"));
    framework::Folders::SetPreferencesFolder(plainFile + "/config");
    EXPECT_FALSE(prefs.SavePrefs());
    EXPECT_EQ(ReadFile(plainFile), "previous\n");
    EXPECT_FALSE(QFileInfo::exists(BesideApplication()));
}

TEST_F(PreferencesFileTest, AWriteIntoAReadOnlyFolderFailsAndKeepsThePreviousFile)
{
    PreferencesFile prefs;
    prefs.ReadPrefs();
    QDir().mkpath(preferencesFolder);
    ASSERT_TRUE(QFile::copy(Fixture("layout-300.prefs"), InPreferences()));
    const QByteArray previous = ReadFile(InPreferences());
    // Removes write permission from the folder; the test requires rights.Holds() before relying on
    // this.
    QFile::setPermissions(preferencesFolder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    OrdinaryRights rights;
    ASSERT_TRUE(rights.Holds());
    const bool written = prefs.SavePrefs();
    rights.Lift();
    // Permissions are restored before the checks, so the files can be read and the temporary root
    // removed.
    QFile::setPermissions(preferencesFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(written);
    EXPECT_EQ(prefs.FailureMessage(),
              framework::WriteFailure::Message(InPreferences(), framework::WriteFailure::Cause::NoPermission));
    EXPECT_EQ(ReadFile(InPreferences()), previous);
    // Hidden files are listed too, so a leftover file from the failed save would show up here.
    EXPECT_EQ(QDir(preferencesFolder).entryList(QDir::Files | QDir::Hidden), QStringList{"Tarvelin prefs"});
}

TEST_F(PreferencesFileTest, AWriteThatFailsHalfWayKeepsThePreviousFile)
{
    PreferencesFile prefs;
    prefs.ReadPrefs();
    QDir().mkpath(preferencesFolder);
    ASSERT_TRUE(QFile::copy(Fixture("layout-300.prefs"), InPreferences()));
    const QByteArray previous = ReadFile(InPreferences());

    // Every write beyond 64 bytes fails, whoever runs the test.
    FileSizeLimit limit(64);
    ASSERT_TRUE(limit.Holds());
    // The write fails once it passes 64 bytes, partway through the content.
    const bool written = prefs.SavePrefs();
    limit.Lift();

    EXPECT_FALSE(written);
    EXPECT_EQ(ReadFile(InPreferences()), previous);
    // No partial or extra file may be left beside the kept original.
    EXPECT_EQ(QDir(preferencesFolder).entryList(QDir::Files | QDir::Hidden), QStringList{"Tarvelin prefs"});
}

// What a preferences file that is not one gives: the defaults for this
// session, a message naming it, and the file kept as it is at quit, with no
// second message then.
TEST_F(PreferencesFileTest, AFileThatIsNoPreferencesFileIsRefusedAndNeverRewritten)
{
    QDir().mkpath(preferencesFolder);
    QStringList& reported = RecordErrors();
    const QString account = root.filePath("Courant.tvl");
    const struct
    {
        const char* name;
        QString source;
        bool linked;
    } cases[] = {
        {"a link to an account", AccountFixture("v301.tvl"), true},
        {"a link to the oldest account", AccountFixture("oldest.tvl"), true},
        {"a copy of an account", AccountFixture("v170.tvl"), false},
        {"a wrong first line", Fixture("wrong-first-line.prefs"), false},
        {"a link to a file with a wrong first line", Fixture("wrong-first-line.prefs"), true},
    };
    for (const auto& refusal : cases) {
        SCOPED_TRACE(refusal.name);
        routines::ResetSettings();
        reported.clear();
        QFile::remove(account);
        QFile::remove(InPreferences());
        ASSERT_TRUE(QFile::copy(refusal.source, account));
        QFile::setPermissions(account, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // A link makes the test show that the save does not write through it into the account it
        // points to.
        if (refusal.linked)
            ASSERT_TRUE(QFile::link(account, InPreferences()));
        else
            ASSERT_TRUE(QFile::copy(account, InPreferences()));
        const QByteArray before = ReadFile(account);

        PreferencesFile prefs;
        prefs.ReadPrefs();
        EXPECT_EQ(Current(), Defaults());
        // One message names the refused file and says the defaults are used.
        EXPECT_EQ(reported,
                  QStringList{Erreurs::pasDesPreferences(InPreferences()) + u' ' + Erreurs::preferencesParDefaut()});
        // A setting is changed, so a save would have something new to write.
        routines::ListeCategories[0] = "Loisirs";
        EXPECT_FALSE(prefs.SavePrefs());
        // The refusal was already reported when reading, so a failed save adds no second message.
        EXPECT_TRUE(prefs.FailureMessage().isEmpty()) << "reported once, when read";
        EXPECT_EQ(ReadFile(account), before);
        EXPECT_EQ(ReadFile(InPreferences()), before);
        EXPECT_EQ(reported.size(), 1);
    }
}

// The lines every kind of account starts with, whatever its version and
// however few operations it holds, never read as preferences.
TEST_F(PreferencesFileTest, NoAccountReadsAsPreferences)
{
    // Column-width line and one operation line, as an account file holds them, with its own number
    // and date formats.
    const QByteArray widths = "2%,10%,8%,1*,72,10%,10%,10%,\n";
    const QByteArray operation = " \t03/05/2006\tCarte\tPain\tZz\t0.99\t0.00\t2188.31\t1\t\n";
    const QByteArray tail = "1000.00\n950.50\n15\n2\n2024\n0000012\n0\n0\n1\n1\n2024\n31\n12\n2024\n5\n38\n0\n"
                            "400\n5\n50\n60\n50\n700\n50\n202401\n0\n";
    // The same tail with both balances at 0.00.
    const QByteArray zeroTail = QByteArray(tail).replace("1000.00", "0.00").replace("950.50", "0.00");
    QList<QByteArray> accounts;
    for (const QByteArray& rest : {tail, zeroTail}) {
        for (int operations : {0, 1, 6}) {
            const QByteArray body = QByteArray::number(operations) + "\n" + operation.repeated(operations) + rest;
            // A line of column widths follows the version from -180 on.
            for (int version = -1; version >= -320; --version)
                accounts << QByteArray::number(version) + "\n" + (version <= -180 ? widths : QByteArray()) + body;
            // The oldest accounts start with their operation count.
            accounts << operation.repeated(operations).prepend(QByteArray::number(operations) + "\n") + rest;
        }
    }
    for (const char* golden : {"oldest.tvl", "v1.tvl", "v169.tvl", "v179.tvl", "v180.tvl", "v209.tvl", "v279.tvl",
                               "v289.tvl", "v299.tvl", "v300.tvl", "v301.tvl"})
        accounts << ReadFile(AccountFixture(golden));
    for (const QByteArray& account : accounts) {
        SCOPED_TRACE(account.left(60).toStdString());
        routines::ResetSettings();
        EXPECT_FALSE(LoadBytes(account));
        // nbNature is zero after a reset and at least one after any accepted read, so zero shows
        // the account was refused.
        EXPECT_EQ(routines::nbNature, 0) << "a refused file changes nothing";
    }
}

TEST_F(PreferencesFileTest, LinesNoWriterMakesAreRefused)
{
    const QByteArray rest = "0\n1\nCarte\n255\n255\n255\n";
    // Each of these contains a line no save produces. The first line may be a word, a decimal or
    // exponent number, the unknown layout 311, or a value far too large or negative. A count may
    // be a word or empty, a category may hold a tab, or a nature count may be a word. A nature
    // with a tab in it is refused too.
    const QByteArray cases[] = {
        "Tarvelin\n" + rest,
        "310.0\n0\n" + rest,
        "3e2\n" + rest,
        "311\n0\n" + rest,
        "2000000000\n" + rest,
        "99999999999999999999\n" + rest,
        "310\nonze\n" + rest,
        "310\n\n" + rest,
        "310\n1\nLoisirs\tet sorties\n" + rest,
        "310\n0\n1\na\tb\tc\td\te\nx\n",
        "310\n0\n0\n1\nCarte\tbleue\n",
        "-3\nA\nB\n",
        "-2147483648\n" + rest,
    };
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.toStdString());
        routines::ResetSettings();
        EXPECT_FALSE(LoadBytes(bytes));
        EXPECT_EQ(routines::nbNature, 0);
    }
    // Blanks around a count are no reason to refuse a file.
    routines::ResetSettings();
    // Spaces around the layout number and counts are trimmed, so this reads as layout 310 with one
    // category.
    EXPECT_TRUE(LoadBytes(" 310 \n1 \nLoisirs\n 0\n" + rest));
    EXPECT_EQ(InUse(routines::ListeCategories, routines::NbCategories), QStringList{"Loisirs"});
}

// A file cut short keeps what it holds, its last line too, and takes the
// defaults for the rest.
TEST_F(PreferencesFileTest, AFileCutShortKeepsWhatItHoldsAndTakesTheDefaultsForTheRest)
{
    QDir().mkpath(preferencesFolder);
    ASSERT_TRUE(QFile::copy(Fixture("cut-short.prefs"), InPreferences()));
    QFile::setPermissions(InPreferences(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    PreferencesFile prefs;
    prefs.ReadPrefs();
    Saved expected = Defaults();
    expected.categories = {"Loisirs", QString::fromUtf8("Santé")};
    // The cut last line is kept as it stands, ending in "Ca", and the rest takes the defaults.
    expected.libelles = {QString::fromUtf8("Cinéma, théâtre\tLoisirs\tCa")};
    EXPECT_EQ(Current(), expected);
    ASSERT_TRUE(prefs.SavePrefs());
    routines::ResetSettings();
    PreferencesFile again;
    again.ReadPrefs();
    // A save and a read back give the same state, so the mixed file is stable.
    EXPECT_EQ(Current(), expected);

    // Cut after any line, the current file reads as far as it goes: each
    // list is the file's, cut, or the default one.
    const QList<QByteArray> lines = ReadFile(Fixture("layout-310.prefs")).split('\n');
    routines::ResetSettings();
    ASSERT_TRUE(LoadBytes(lines.join('\n')));
    const Saved whole = Current();
    // Cuts after every line count from 0, an empty input that reads as the defaults, up to the
    // whole file. Each read must succeed, and each list must be the defaults, a prefix of the
    // whole file's list or, for natures, end with the appended "Chèque".
    for (qsizetype held = 0; held <= lines.size(); ++held) {
        SCOPED_TRACE(held);
        routines::ResetSettings();
        ASSERT_TRUE(LoadBytes(lines.mid(0, held).join('\n')));
        const Saved cut = Current();
        const Saved defaults = Defaults();
        EXPECT_TRUE(cut.categories == defaults.categories
                    || whole.categories.mid(0, cut.categories.size()) == cut.categories);
        EXPECT_TRUE(cut.libelles == defaults.libelles || whole.libelles.mid(0, cut.libelles.size()) == cut.libelles);
        EXPECT_TRUE(cut.natures == defaults.natures || cut.natures.last() == "Chèque"
                    || whole.natures.mid(0, cut.natures.size()) == cut.natures);
        EXPECT_TRUE(cut.credit == defaults.credit || cut.credit == whole.credit);
        EXPECT_TRUE(cut.pointed == defaults.pointed || cut.pointed == whole.pointed);
        EXPECT_TRUE(cut.sounds[6] == "---" || cut.sounds[6] == whole.sounds[6]);
    }
    // The last cut holds every line, so the state must equal the whole file's.
    EXPECT_EQ(Current(), whole);
}

// A failed write says which file and why, not only that it failed.
TEST_F(PreferencesFileTest, AFailedWriteNamesTheFileAndTheReason)
{
    PreferencesFile prefs;
    prefs.ReadPrefs();
    QDir().mkpath(preferencesFolder);
    FileSizeLimit limit(64);
    ASSERT_TRUE(limit.Holds());
    const bool written = prefs.SavePrefs();
    limit.Lift();
    EXPECT_FALSE(written);
    // The size limit is reported as FileTooLarge on the file's path.
    EXPECT_EQ(prefs.FailureMessage(),
              framework::WriteFailure::Message(InPreferences(), framework::WriteFailure::Cause::FileTooLarge));

    const QString plainFile = root.filePath("plain file");
    ASSERT_TRUE(WriteFile(plainFile, "previous\n"));
    framework::Folders::SetPreferencesFolder(plainFile + "/config");
    EXPECT_FALSE(prefs.SavePrefs());
    // The path under the plain file is reported as FolderMissing, naming the full path of the file
    // that was to be written.
    EXPECT_EQ(prefs.FailureMessage(), framework::WriteFailure::Message(plainFile + "/config/Tarvelin prefs",
                                                                       framework::WriteFailure::Cause::FolderMissing));

    // The preferences folder removed while the program runs is made again.
    framework::Folders::SetPreferencesFolder(preferencesFolder);
    ASSERT_TRUE(QDir(preferencesFolder).removeRecursively());
    // A missing preferences folder is created again, and the save succeeds and clears the earlier
    // failure message.
    EXPECT_TRUE(prefs.SavePrefs());
    EXPECT_TRUE(prefs.FailureMessage().isEmpty());
    EXPECT_EQ(ReadFile(InPreferences()), ReadFile(Fixture("defaults-310.prefs")));
}

// The lists a new user starts with were corrected; a file written with the
// earlier ones is the user's own and keeps its texts, read and written back.
TEST_F(PreferencesFileTest, AFileWrittenWithTheEarlierDefaultListsKeepsTheirTexts)
{
    QDir().mkpath(preferencesFolder);
    ASSERT_TRUE(QFile::copy(Fixture("earlier-defaults-310.prefs"), InPreferences()));
    QFile::setPermissions(InPreferences(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    PreferencesFile prefs;
    prefs.ReadPrefs();
    Saved earlier = Defaults();
    // Only the fourth libelle differs from the current defaults; it is the user's text and is
    // kept.
    earlier.libelles[3] = "P.T.T \tDépense Ordinaire\tVirement\t \t ";
    EXPECT_EQ(Current(), earlier);
    ASSERT_TRUE(prefs.SavePrefs());
    // Writing back reproduces the earlier file byte for byte, so nothing turns it into the
    // corrected defaults.
    EXPECT_EQ(ReadFile(InPreferences()), ReadFile(Fixture("earlier-defaults-310.prefs")));
}
