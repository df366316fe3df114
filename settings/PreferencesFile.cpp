#include "settings/PreferencesFile.h"

#include "framework/core/Folders.h"
#include "framework/core/NumberText.h"
#include "framework/core/TextInputStream.h"
#include "framework/core/TextOutputStream.h"
#include "framework/core/WriteFailure.h"
#include "settings/Settings.h"
#include "text/AmountText.h"
#include "text/Erreurs.h"
#include "text/ErreursFichiers.h"
#include "text/RoutinesTexts.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <optional>

namespace routines {

namespace {

constexpr qint32 currentLayout = 310;
constexpr qint32 firstLayoutNumber = 301;
constexpr qint32 oldestLayout = 100;
constexpr qint32 negatedCountLayout = 300;
constexpr qint32 firstLayoutWithReservedLines = 310;
constexpr int reservedLineCount = 4;
const QString reservedLine = QStringLiteral("111");
const QString fixedLine = QStringLiteral("1");

// A count or layout line as every writer of the file made it: digits, with
// a sign in front when negative.
std::optional<qint64> WholeNumber(QByteArrayView line)
{
    line = line.trimmed();
    const bool negative = !line.empty() && line.front() == '-';
    if (negative)
        line = line.sliced(1);
    // Beyond this no list could be held, and the number still fits.
    constexpr qsizetype longestNumber = 18;
    if (line.empty() || line.size() > longestNumber
        || !std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const qint64 value = line.toLongLong();
    return negative ? -value : value;
}

bool IsWholeNumber(const QString& text)
{
    return WholeNumber(text.toUtf8()).has_value();
}

// The lines of one preferences file, read in the way its layout asks. The
// whole file is at hand, so a value whose lines it does not hold can be
// left at its default: a file cut short keeps what it holds.
class PrefsReader
{
public:
    explicit PrefsReader(framework::TextInputStream& stream)
    {
        while (!stream.AtEnd())
            lines_.append(stream.ReadLine());
    }

    // Reads the first line, and the count line of numbered layouts, into
    // the category count. False when the first line is no layout this
    // program knows; a file without lines has no count.
    bool ReadLayout(std::optional<qint64>& categoryCount)
    {
        categoryCount.reset();
        if (!Holds(1))
            return true;
        const std::optional<qint64> first = WholeNumber(Next());
        // A later layout is none this program knows how to read.
        if (!first || *first > currentLayout)
            return false;
        if (*first < 0) {
            layout_ = negatedCountLayout;
            categoryCount = -*first;
            return true;
        }
        if (*first < firstLayoutNumber) {
            layout_ = oldestLayout;
            macRomanTexts_ = true;
            categoryCount = *first;
            return true;
        }
        layout_ = qint32(*first);
        return ReadCount(categoryCount);
    }

    qint32 Layout() const { return layout_; }

    // A count line: no count when the file ends before it, none held by a
    // negative count. False when the line is no count.
    bool ReadCount(std::optional<qint64>& count)
    {
        count.reset();
        if (!Holds(1))
            return true;
        const std::optional<qint64> read = WholeNumber(Next());
        if (!read)
            return false;
        count = qMax<qint64>(0, *read);
        return true;
    }

    // The texts of a counted list as far as the file holds them; none when
    // there was no count. False when a text holds a TAB, which no writer
    // of categories or natures leaves in them.
    bool ReadList(const std::optional<qint64>& count, std::optional<QStringList>& list)
    {
        list.reset();
        if (!count)
            return true;
        const qsizetype held = qsizetype(qMin<qint64>(*count, lines_.size() - next_));
        QStringList texts;
        for (qsizetype i = 0; i < held; ++i) {
            const QByteArray& raw = lines_.at(next_ + i);
            if (raw.contains('\t'))
                return false;
            texts.append(ListText(raw));
        }
        next_ += held;
        list = texts;
        return true;
    }

    // The libelles, whose fields are joined by TABs or, before the current
    // layout, by commas.
    std::optional<QStringList> ReadLibelles(const std::optional<qint64>& count)
    {
        if (!count)
            return std::nullopt;
        const qsizetype held = qsizetype(qMin<qint64>(*count, lines_.size() - next_));
        QStringList libelles;
        for (qsizetype i = 0; i < held; ++i) {
            QString libelle = ListText(lines_.at(next_ + i));
            if (layout_ < currentLayout)
                RemplaceVirgule2Tab(libelle);
            libelles.append(libelle);
        }
        next_ += held;
        return libelles;
    }

    // True while the file holds count more lines.
    bool Holds(qint64 count) const { return lines_.size() - next_ >= count; }
    void Skip(qsizetype count) { next_ = qMin(lines_.size(), next_ + count); }
    // Past the lines of a value the file holds only in part.
    void SkipToEnd() { next_ = lines_.size(); }

    qint32 Integer() { return framework::ToInt32(framework::CDbl(Text())); }
    qint32 ValInteger() { return framework::ToInt32(framework::Val(Text())); }
    bool Boolean() { return Integer() > 0; }

    // Three channel lines; 0,0,0 is how files say "no colour", i.e. white.
    Couleur Colour()
    {
        const qint32 red = Integer();
        const qint32 green = Integer();
        const qint32 blue = Integer();
        const Couleur colour(red, green, blue);
        return colour == Couleur::Black() ? Couleur::White() : colour;
    }

    QString Text() { return framework::TextInputStream::DecodeUtf8(Next()); }

private:
    QByteArray Next() { return next_ < lines_.size() ? lines_.at(next_++) : QByteArray(); }
    // A line of the shared lists, in the encoding of the layout.
    QString ListText(const QByteArray& raw) const
    {
        return macRomanTexts_ ? CorrigeTexte(raw) : framework::TextInputStream::DecodeUtf8(raw);
    }

    QList<QByteArray> lines_;
    qsizetype next_ = 0;
    qint32 layout_ = currentLayout;
    bool macRomanTexts_ = false;
};

// The three lists of a file, read before any setting changes: a file that
// does not read as preferences changes nothing. A list the file does not
// reach stays empty (not set).
struct PrefsLists
{
    std::optional<QStringList> categories;
    std::optional<QStringList> libelles;
    std::optional<QStringList> natures;
};

// False when the lines do not read as a preferences file's lists.
bool ReadLists(PrefsReader& reader, PrefsLists& lists)
{
    std::optional<qint64> count;
    if (!reader.ReadLayout(count))
        return false;
    // Only a file that ends before its category count has none: it holds no
    // list, and nothing after.
    if (!count)
        return true;
    if (!reader.ReadList(count, lists.categories))
        return false;
    // An account document starts with its version, a negative number that
    // reads as this layout's category count. A preferences file of this
    // layout holds its whole list; an account without operations, whose
    // lines hold no TAB, is much shorter than its version. And the accounts
    // older than the column widths line have their operation count where
    // this layout has its first category.
    if (reader.Layout() == negatedCountLayout
        && (lists.categories->size() < *count
            || (!lists.categories->isEmpty() && IsWholeNumber(lists.categories->first()))))
        return false;
    if (!reader.ReadCount(count))
        return false;
    lists.libelles = reader.ReadLibelles(count);
    return reader.ReadCount(count) && reader.ReadList(count, lists.natures);
}

// The cheque nature must always be offered: a list without it gets it last.
QStringList WithCheque(QStringList natures)
{
    if (std::none_of(natures.begin(), natures.end(), EstNatureCheque))
        natures.append(nature00());
    return natures;
}

void ApplyLists(const PrefsLists& lists)
{
    if (lists.categories) {
        ListeCategories = *lists.categories;
        NbCategories = qint32(ListeCategories.size());
    }
    if (lists.libelles) {
        ListeLibelles = *lists.libelles;
        NbLibelles = qint32(ListeLibelles.size());
    }
    if (lists.natures) {
        ListeNature = WithCheque(*lists.natures);
        nbNature = qint32(ListeNature.size());
    }
}

void ReadColour(PrefsReader& reader, Couleur& colour)
{
    if (reader.Holds(3))
        colour = reader.Colour();
    else
        reader.SkipToEnd();
}

void ReadInteger(PrefsReader& reader, qint32& value)
{
    if (reader.Holds(1))
        value = reader.Integer();
}

void ReadBoolean(PrefsReader& reader, bool& value)
{
    if (reader.Holds(1))
        value = reader.Boolean();
}

void ReadSounds(PrefsReader& reader)
{
    for (int slot = 0; slot < MusiqueIntro && reader.Holds(1); ++slot) {
        const QString sound = reader.Text();
        gSonorisation[slot] = sound.isEmpty() ? QString::fromLatin1(SonMuet) : sound;
    }
    if (reader.Holds(1))
        gSonorisation[MusiqueIntro] = reader.Text();
}

void ReadFrameValue(PrefsReader& reader, qint32& value)
{
    if (!reader.Holds(1))
        return;
    const qint32 read = reader.ValInteger();
    if (read != 0)
        value = read;
}

// Every value after the lists, each the same in every layout but for the
// reserved lines.
void ReadValues(PrefsReader& reader)
{
    ReadColour(reader, gColorCredit);
    ReadColour(reader, gColorDebit);
    ReadInteger(reader, gDebutOrFin);
    ReadBoolean(reader, gDateJour);
    ReadBoolean(reader, gSauvegardeAuto);
    if (reader.Layout() >= firstLayoutWithReservedLines)
        reader.Skip(reservedLineCount);
    ReadBoolean(reader, gLignesHori);
    ReadBoolean(reader, gLignesVerti);
    ReadBoolean(reader, gNoPrintColor);
    ReadColour(reader, gColorPaires);
    reader.Skip(1);
    ReadSounds(reader);
    ReadFrameValue(reader, gPrefsTop);
    ReadFrameValue(reader, gPrefsLeft);
    ReadFrameValue(reader, gPrefsWidth);
    ReadFrameValue(reader, gPrefsHeight);
    ReadColour(reader, gColorPointees);
}

// A line end inside a text would shift every following line of the file.
QString OneLine(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// Outside libelles a TAB is no separator and is kept out of the file too.
QString OneField(const QString& text)
{
    return OneLine(text).replace(QLatin1Char('\t'), QLatin1Char(' '));
}

QString Number(qint32 value)
{
    return QString::number(value);
}

void AppendColour(QStringList& lines, const Couleur& colour)
{
    lines << Number(colour.red()) << Number(colour.green()) << Number(colour.blue());
}

void AppendBoolean(QStringList& lines, bool value)
{
    lines << QString::fromLatin1(value ? "1" : "0");
}

void AppendList(QStringList& lines, const QStringList& list, qint32 count, QString (*clean)(const QString&))
{
    const qint32 written = qMax(0, count);
    lines << Number(written);
    for (qint32 i = 0; i < written; ++i)
        lines << clean(list.value(i));
}

QString CleanLibelle(const QString& text)
{
    return OneLine(text);
}

} // namespace

QString PreferencesFile::FileName()
{
    return QStringLiteral("Tarvelin prefs");
}

QString PreferencesFile::Locate()
{
    const QString besideApplication = QDir(framework::Folders::ApplicationFolder()).filePath(FileName());
    if (QFileInfo::exists(besideApplication))
        return besideApplication;
    return QDir(framework::Folders::PreferencesFolder()).filePath(FileName());
}

void PreferencesFile::ReadPrefs()
{
    fileRefused_ = false;
    const QString path = Locate();
    if (!QFileInfo::exists(path)) {
        InstallDefaults();
        return;
    }
    framework::TextInputStream stream;
    if (!stream.Open(path, MaximumFileSize)) {
        refuse(Erreurs::fichierRefuse(path, stream.Outcome(), MaximumFileSize));
        return;
    }
    if (!LecturePrefs(stream))
        refuse(Erreurs::pasDesPreferences(path));
    stream.Close();
}

// The defaults serve this session, but the file may hold the user's lists,
// or be another file altogether (an account the path leads to): writing
// over it at close would lose them.
void PreferencesFile::refuse(const QString& why)
{
    InstallDefaults();
    fileRefused_ = true;
    Erreurs::ErreurStr(why + u' ' + Erreurs::preferencesParDefaut(), nullptr);
}

QStringList PreferencesFile::CurrentLayoutLines()
{
    QStringList lines;
    lines << Number(currentLayout);
    AppendList(lines, ListeCategories, NbCategories, OneField);
    AppendList(lines, ListeLibelles, NbLibelles, CleanLibelle);
    AppendList(lines, ListeNature, nbNature, OneField);
    AppendColour(lines, gColorCredit);
    AppendColour(lines, gColorDebit);
    // Digits only for every position the program stores; a negative value
    // from an edited file keeps its sign rather than coming back positive.
    lines << Number(gDebutOrFin);
    AppendBoolean(lines, gDateJour);
    AppendBoolean(lines, gSauvegardeAuto);
    for (int i = 0; i < reservedLineCount; ++i)
        lines << reservedLine;
    AppendBoolean(lines, gLignesHori);
    AppendBoolean(lines, gLignesVerti);
    AppendBoolean(lines, gNoPrintColor);
    AppendColour(lines, gColorPaires);
    lines << fixedLine;
    for (int slot = 0; slot < NombreSons; ++slot)
        lines << OneField(gSonorisation.value(slot));
    lines << Number(gPrefsTop) << Number(gPrefsLeft) << Number(gPrefsWidth) << Number(gPrefsHeight);
    AppendColour(lines, gColorPointees);
    return lines;
}

bool PreferencesFile::LecturePrefs(framework::TextInputStream& stream)
{
    PrefsReader reader(stream);
    PrefsLists lists;
    if (!ReadLists(reader, lists))
        return false;
    InstallDefaults();
    ApplyLists(lists);
    ReadValues(reader);
    return true;
}

bool PreferencesFile::SavePrefs()
{
    failureMessage_.clear();
    if (fileRefused_)
        return false;
    const QString path = Locate();
    errno = 0;
    if (!framework::Folders::MakeFolder(QFileInfo(path).absolutePath())) {
        const int error = errno;
        failureMessage_ = framework::WriteFailure::Message(path, framework::WriteFailure::FromErrno(error));
        return false;
    }
    framework::TextOutputStream stream;
    bool written = stream.Create(path);
    for (const QString& line : CurrentLayoutLines()) {
        if (!written)
            break;
        written = stream.WriteLine(line);
    }
    written = written && stream.Close();
    if (!written)
        failureMessage_ = framework::WriteFailure::Message(path, stream.Failure());
    return written;
}

QString PreferencesFile::FailureMessage() const
{
    return failureMessage_;
}

void PreferencesFile::InstallDefaults()
{
    ListeCategories = QStringList{Categorie00(), Categorie01(), Categorie02(), Categorie03(),
                                  Categorie04(), Categorie05(), Categorie06(), Categorie07(),
                                  Categorie08(), Categorie09(), Categorie10()};
    NbCategories = qint32(ListeCategories.size());
    ListeLibelles = QStringList{Libelle00(), Libelle01(), Libelle02(), Libelle03(), Libelle04(),
                                Libelle05(), Libelle06(), Libelle07(), Libelle08()};
    for (QString& libelle : ListeLibelles)
        RemplaceVirgule2Tab(libelle);
    NbLibelles = qint32(ListeLibelles.size());
    ListeNature = QStringList{nature00(), nature01(), nature02(), nature03(), nature04()};
    nbNature = qint32(ListeNature.size());
    gColorCredit = gColorDebit = gColorPaires = gColorPointees = Couleur::White();
    gDebutOrFin = PositionDebutListe;
    gDateJour = gSauvegardeAuto = gLignesHori = gLignesVerti = gNoPrintColor = false;
    gSonorisation = QStringList(NombreSons, QString::fromLatin1(SonMuet));
}

} // namespace routines
