#include "settings/PreferencesFile.h"

#include "framework/core/Folders.h"
#include "framework/core/NumberText.h"
#include "framework/core/TextInputStream.h"
#include "framework/core/TextOutputStream.h"
#include "settings/Settings.h"
#include "text/AmountText.h"
#include "text/Erreurs.h"
#include "text/ErreursFichiers.h"
#include "text/RoutinesTexts.h"

#include <QDir>
#include <QFileInfo>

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

// Reads the lines of one preferences file in the way its layout asks.
class PrefsReader
{
public:
    explicit PrefsReader(framework::TextInputStream& stream) : stream_(stream) {}

    // Reads the first line (and the count line of numbered layouts) and
    // returns the category count.
    qint32 ReadLayout()
    {
        const qint32 first = Integer();
        if (first < 0) {
            layout_ = negatedCountLayout;
            return framework::ToInt32(-double(first));
        }
        if (first < firstLayoutNumber) {
            layout_ = oldestLayout;
            macRomanTexts_ = true;
            return first;
        }
        layout_ = first;
        return Count();
    }

    qint32 Layout() const { return layout_; }

    // A count line; a negative count holds nothing.
    qint32 Count() { return qMax(0, Integer()); }

    qint32 Integer() { return framework::ToInt32(framework::CDbl(stream_.ReadLineUtf8())); }
    qint32 ValInteger() { return framework::ToInt32(framework::Val(stream_.ReadLineUtf8())); }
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

    QString Text() { return stream_.ReadLineUtf8(); }
    // A line of the shared lists, in the encoding of the layout.
    QString ListText(const QByteArray& raw) const
    {
        return macRomanTexts_ ? CorrigeTexte(raw) : framework::TextInputStream::DecodeUtf8(raw);
    }
    void Skip(int lines)
    {
        for (int i = 0; i < lines; ++i)
            stream_.ReadLine();
    }
    // The lines of a counted list, never past the end of the file, so a
    // damaged count cannot make the list larger than the file.
    QList<QByteArray> RawLines(qint32 count)
    {
        QList<QByteArray> lines;
        for (qint32 i = 0; i < count && !stream_.AtEnd(); ++i)
            lines.append(stream_.ReadLine());
        return lines;
    }

private:
    framework::TextInputStream& stream_;
    qint32 layout_ = currentLayout;
    bool macRomanTexts_ = false;
};

void ReadCategories(PrefsReader& reader, qint32 count)
{
    ListeCategories.clear();
    for (const QByteArray& raw : reader.RawLines(count))
        ListeCategories.append(reader.ListText(raw));
    NbCategories = qint32(ListeCategories.size());
}

void ReadLibelles(PrefsReader& reader)
{
    ListeLibelles.clear();
    for (const QByteArray& raw : reader.RawLines(reader.Count())) {
        QString libelle = reader.ListText(raw);
        if (reader.Layout() < currentLayout)
            RemplaceVirgule2Tab(libelle);
        ListeLibelles.append(libelle);
    }
    NbLibelles = qint32(ListeLibelles.size());
}

// The cheque nature must always be offered: a file without it gets it last.
void ReadNatures(PrefsReader& reader)
{
    const QString cheque = nature00();
    bool chequeFound = false;
    ListeNature.clear();
    for (const QByteArray& raw : reader.RawLines(reader.Count())) {
        if (QString::fromUtf8(raw).compare(cheque, Qt::CaseInsensitive) == 0)
            chequeFound = true;
        ListeNature.append(reader.ListText(raw));
    }
    if (!chequeFound)
        ListeNature.append(cheque);
    nbNature = qint32(ListeNature.size());
}

void ReadSounds(PrefsReader& reader)
{
    gSonorisation = QStringList(NombreSons, QString());
    for (int slot = 0; slot < MusiqueIntro; ++slot) {
        const QString sound = reader.Text();
        gSonorisation[slot] = sound.isEmpty() ? QString::fromLatin1(SonMuet) : sound;
    }
    gSonorisation[MusiqueIntro] = reader.Text();
}

void ReadFrameValue(PrefsReader& reader, qint32& value)
{
    const qint32 read = reader.ValInteger();
    if (read != 0)
        value = read;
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
    fileUnreadable_ = false;
    const QString path = Locate();
    if (!QFileInfo::exists(path)) {
        InstallDefaults();
        return;
    }
    framework::TextInputStream stream;
    if (!stream.Open(path, MaximumFileSize)) {
        // The defaults serve this session, but the file keeps the user's
        // lists: writing anything over it at close would lose them.
        InstallDefaults();
        fileUnreadable_ = true;
        Erreurs::ErreurStr(Erreurs::fichierRefuse(path, stream.Outcome(), MaximumFileSize) + u' '
                               + Erreurs::preferencesParDefaut(),
                           nullptr);
        return;
    }
    LecturePrefs(stream);
    stream.Close();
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

void PreferencesFile::LecturePrefs(framework::TextInputStream& stream)
{
    PrefsReader reader(stream);
    ReadCategories(reader, reader.ReadLayout());
    ReadLibelles(reader);
    ReadNatures(reader);
    gColorCredit = reader.Colour();
    gColorDebit = reader.Colour();
    gDebutOrFin = reader.Integer();
    gDateJour = reader.Boolean();
    gSauvegardeAuto = reader.Boolean();
    if (reader.Layout() >= firstLayoutWithReservedLines)
        reader.Skip(reservedLineCount);
    gLignesHori = reader.Boolean();
    gLignesVerti = reader.Boolean();
    gNoPrintColor = reader.Boolean();
    gColorPaires = reader.Colour();
    reader.Skip(1);
    ReadSounds(reader);
    ReadFrameValue(reader, gPrefsTop);
    ReadFrameValue(reader, gPrefsLeft);
    ReadFrameValue(reader, gPrefsWidth);
    ReadFrameValue(reader, gPrefsHeight);
    gColorPointees = reader.Colour();
}

bool PreferencesFile::SavePrefs()
{
    if (fileUnreadable_)
        return false;
    const QString path = Locate();
    if (!framework::Folders::MakeFolder(QFileInfo(path).absolutePath()))
        return false;
    framework::TextOutputStream stream;
    if (!stream.Create(path))
        return false;
    for (const QString& line : CurrentLayoutLines()) {
        if (!stream.WriteLine(line))
            return false;
    }
    return stream.Close();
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
