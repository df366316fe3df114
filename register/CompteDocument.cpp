// The account document of a Compte: reading, writing, save and save as.

#include "framework/core/Clock.h"
#include "framework/core/MacFileInfo.h"
#include "framework/core/TextInputStream.h"
#include "framework/core/TextOutputStream.h"
#include "framework/core/WriteFailure.h"
#include "register/Compte.h"
#include "register/DocumentReader.h"
#include "register/DocumentWriter.h"
#include "settings/Settings.h"
#include "text/ErreursFichiers.h"

#include <QFileInfo>
#include <algorithm>

namespace {

// The whole document into path, replacing the file only once every line is
// written; on any failure the file keeps its previous content. The message
// of the failure, naming the file and why; empty once written. written:
// what the file then holds.
QString writeDocument(Compte& compte, const QString& path, bool keepOrder, DocumentFileState& written)
{
    framework::TextOutputStream stream;
    if (stream.Create(path)) {
        compte.SaveOperation(stream, 1, compte.ListOperation.ListCount(), keepOrder);
        if (stream.Close()) {
            framework::MacFileInfo::SetTypeAndCreator(path, QStringLiteral("QHGd"), QStringLiteral("QHGB"));
            written = DocumentFileState::OfWriting(path, stream.WrittenHash());
            return {};
        }
    }
    return framework::WriteFailure::Message(path, stream.Failure());
}

// The letters of text without their accents: "Dé" reads as "De".
QString baseLetters(const QString& text)
{
    QString letters;
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            letters += c;
    }
    return letters;
}

} // namespace

bool Compte::Lecture(framework::TextInputStream& stream)
{
    fichierVu_ = DocumentFileState::OfReading(stream);
    return DocumentReader(*this).Read(stream, framework::Clock::Today());
}

void Compte::SaveOperation(framework::TextOutputStream& stream, qint32 first, qint32 last, bool keepOrder)
{
    DocumentWriter(*this).Write(stream, first, last, keepOrder);
}

void Compte::CopieOperations(framework::TextOutputStream& stream, qint32 first, qint32 last, bool keepOrder)
{
    const bool modifie = modifie_;
    SaveOperation(stream, first, last, keepOrder);
    modifie_ = modifie;
}

Compte::SaveOutcome Compte::Enregistre(bool keepOrder)
{
    if (myFile_.isEmpty())
        return EnregistreSous();
    if (fichierVu_.ChangedOnDisk(myFile_) && !host().confirmOverwriteChangedFile())
        return {};
    if (QString failure = writeDocument(*this, myFile_, keepOrder, fichierVu_); !failure.isEmpty())
        return {.failure = std::move(failure)};
    modifie_ = false;
    return {.written = true, .failure = {}};
}

Compte::SaveOutcome Compte::EnregistreSous()
{
    QString proposedName = title_;
    if (!proposedName.endsWith(QLatin1String(".tvl"), Qt::CaseInsensitive))
        proposedName += QLatin1String(".tvl");
    QString path = host().askSaveFileName(proposedName);
    if (path.isEmpty())
        return {};
    // A name typed without a suffix would be a file that the open dialog,
    // which lists accounts by their suffix, never shows again.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1String(".tvl");
    // Written over, another window's account would pass for saved: its
    // window would close without a word and its file keep this account.
    if (EstUnDesFichiers(path, host().otherAccountFiles()))
        return {.failure = Erreurs::fichierDUnAutreCompte(QFileInfo(path).fileName())};
    if (QString failure = writeDocument(*this, path, false, fichierVu_); !failure.isEmpty())
        return {.failure = std::move(failure)};
    myFile_ = path;
    title_ = QFileInfo(path).fileName();
    modifie_ = false;
    return {.written = true, .failure = {}};
}

bool Compte::EstUnDesFichiers(const QString& path, const QStringList& files)
{
    // A file not there yet is no one's; the canonical path of one that is
    // resolves every link and "..", as the writing would.
    const QString target = QFileInfo(path).canonicalFilePath();
    if (target.isEmpty())
        return false;
    return std::any_of(files.begin(), files.end(), [&target](const QString& file) {
        return !file.isEmpty() && QFileInfo(file).canonicalFilePath() == target;
    });
}

void Compte::UtiliserLibelleCategories()
{
    const qsizetype categoryCount = std::clamp<qsizetype>(routines::NbCategories, 0, routines::ListeCategories.size());
    // The first category whose name starts with the same two letters wins,
    // whatever the cell held. The codes were made from names without
    // accents, which the names of today's lists may carry.
    const auto replaceCodes = [categoryCount](framework::ListBoxModel& list, int column) {
        const int count = list.ListCount();
        for (int row = 0; row < count; ++row) {
            const QString code = baseLetters(list.CellRef(row, column).left(2));
            for (qsizetype index = 0; index < categoryCount; ++index) {
                const QString& name = routines::ListeCategories.at(index);
                if (code.compare(baseLetters(name.left(2)), Qt::CaseInsensitive) == 0) {
                    list.SetCell(row, column, name);
                    break;
                }
            }
        }
    };
    replaceCodes(operations_, ColCategorie);

    const QStringList entries = operations_.ColumnWidths().split(u',');
    const auto entry = [&entries](int number) { return number <= entries.size() ? entries.at(number - 1) : QString(); };
    QString widths;
    for (const QString& width :
         {entry(1), entry(2), entry(3), entry(4), QStringLiteral("72"), entry(6), entry(7), entry(8)})
        widths += width + u',';
    operations_.SetColumnWidths(widths);

    replaceCodes(opAutoMois_, ColAutoCategorie);
    replaceCodes(opAutoAnnee_, ColAutoCategorie);
}
