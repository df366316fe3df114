#include "exchange/ExchangeExport.h"

#include "exchange/ExchangeMessages.h"
#include "framework/core/FileExtension.h"
#include "framework/core/MacFileInfo.h"
#include "framework/core/MacRoman.h"
#include "framework/core/NumberText.h"
#include "framework/core/TextInputStream.h"
#include "framework/core/TextOutputStream.h"
#include "framework/core/WriteFailure.h"
#include "register/Compte.h"
#include "text/AmountText.h"
#include "text/Erreurs.h"

#include <QFileInfo>

namespace {

QString montant(const QString& cell)
{
    return framework::Format(routines::Util2Dble(cell), QLatin1String(routines::ExchangePattern));
}

// The character a byte that the reader kept (it was not UTF-8) is written
// as: the file stays UTF-8, and such bytes were Mac Roman in the files of
// older versions. Any other lone surrogate can be no character at all.
QChar caractereGarde(QChar escape)
{
    const int byte = escape.unicode() - framework::TextInputStream::EscapeBase;
    if (byte < 0x80 || byte > 0xFF)
        return QChar::ReplacementCharacter;
    return framework::MacRoman::ToUnicode(QByteArray(1, char(byte))).front();
}

// A text of one field: nothing in it may end the field or the line, and
// every character of it is one that UTF-8 can write.
QString texte(QString cell)
{
    QChar* c = cell.data();
    const qsizetype size = cell.size();
    for (qsizetype at = 0; at < size; ++at) {
        if (c[at] == u'\t' || c[at] == u'\r' || c[at] == u'\n')
            c[at] = u' ';
        else if (c[at].isHighSurrogate() && at + 1 < size && c[at + 1].isLowSurrogate())
            ++at;
        else if (c[at].isSurrogate())
            c[at] = caractereGarde(c[at]);
    }
    return cell;
}

} // namespace

QStringList ExchangeExport::Champs(const Compte& compte, int row)
{
    const framework::ListBoxModel& list = compte.ListOperation;
    const QString date = list.Cell(row, Compte::ColDate);
    return {texte(list.Cell(row, Compte::ColPointage)),
            texte(date.mid(0, 2)),
            texte(date.mid(3, 2)),
            texte(date.right(4)),
            texte(list.Cell(row, Compte::ColNature)),
            texte(list.Cell(row, Compte::ColDescription)),
            texte(list.Cell(row, Compte::ColCategorie)),
            montant(list.CellRef(row, Compte::ColDebit)),
            montant(list.CellRef(row, Compte::ColCredit)),
            montant(list.CellRef(row, Compte::ColSolde))};
}

QString ExchangeExport::LigneTXT(const QStringList& champs)
{
    QString line;
    for (const QString& champ : champs)
        line += champ + u'\t';
    return line;
}

QString ExchangeExport::LigneCSV(const QStringList& champs)
{
    QString line;
    for (QString champ : champs)
        line += u'"' + champ.replace(u'"', QLatin1String("\"\"")) + QLatin1String("\",");
    return line;
}

void ExchangeExport::ExporterTXT(const Compte& compte, framework::TextOutputStream& stream, qint32 first, qint32 last)
{
    exporter(compte, stream, first, last, &LigneTXT);
}

void ExchangeExport::ExporterCSV(const Compte& compte, framework::TextOutputStream& stream, qint32 first, qint32 last)
{
    exporter(compte, stream, first, last, &LigneCSV);
}

void ExchangeExport::exporter(const Compte& compte, framework::TextOutputStream& stream, qint32 first, qint32 last,
                              QString (*ligne)(const QStringList&))
{
    const framework::ListBoxModel& list = compte.ListOperation;
    // The marks stay as the rows hold them: a row pointed in this window
    // keeps the mark that tells it, in the register and in the file.
    const auto ecrit = [&](int row) { stream.WriteLine(ligne(Champs(compte, row))); };
    const qint64 count = list.ListCount();
    if (last >= 1) {
        for (qint64 r = qMax<qint64>(first, 1); r <= qMin<qint64>(last, count); ++r)
            ecrit(int(r - 1));
        return;
    }
    qint64 remaining = -qint64(last);
    for (qint64 r = qMax<qint64>(first, 1); remaining > 0 && r <= count; ++r) {
        if (list.Selected(int(r - 1))) {
            ecrit(int(r - 1));
            --remaining;
        }
    }
}

bool ExchangeExport::exporterDocument(Compte& compte, framework::TextOutputStream& stream, const QString& path,
                                      qint32 first, qint32 last)
{
    if (!stream.Create(path))
        return false;
    compte.CopieOperations(stream, first, last, false);
    if (!stream.Close())
        return false;
    framework::MacFileInfo::SetTypeAndCreator(path, QStringLiteral("QHGd"), QStringLiteral("QHGB"));
    return true;
}

bool ExchangeExport::Exporter(Compte& compte, const QString& path, qint32 first, qint32 last, QObject* window,
                              const QStringList& comptesOuverts)
{
    if (Compte::EstUnDesFichiers(path, QStringList(comptesOuverts) << compte.myFile())) {
        Erreurs::ErreurStr(ExchangeMessages::FichierDUnCompteOuvert(QFileInfo(path).fileName()), window);
        return false;
    }
    bool written = false;
    framework::TextOutputStream stream;
    if (framework::HasExtension(path, QLatin1String(".tvl"))) {
        written = exporterDocument(compte, stream, path, first, last);
    } else if (framework::HasExtension(path, QLatin1String(".txt"))
               || framework::HasExtension(path, QLatin1String(".csv"))) {
        if (stream.Create(path)) {
            if (framework::HasExtension(path, QLatin1String(".txt")))
                ExporterTXT(compte, stream, first, last);
            else
                ExporterCSV(compte, stream, first, last);
            written = stream.Close();
        }
    }
    // A name of no known kind writes nothing, and has no reason to give.
    if (!written)
        Erreurs::ErreurStr(framework::WriteFailure::Message(path, stream.Failure()), window);
    return written;
}
