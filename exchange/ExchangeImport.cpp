#include "exchange/ExchangeImport.h"

#include "framework/core/CheckedFile.h"
#include "framework/core/TextInputStream.h"
#include "register/Compte.h"
#include "text/AmountText.h"
#include "text/DateText.h"
#include "text/Erreurs.h"
#include "text/ErreursFichiers.h"
#include "text/ErreursTexts.h"

#include <QFileInfo>
#include <QStringList>
#include <array>

namespace {

constexpr int NombreChamps = 10;
using Champs = std::array<QString, NombreChamps>;

// Fields 1 to 10 by TAB; text after the tenth field is ignored.
Champs champsTXT(const QString& line)
{
    Champs champs;
    qsizetype start = 0;
    for (int k = 0; k < NombreChamps && start <= line.size(); ++k) {
        qsizetype end = line.indexOf(u'\t', start);
        if (end < 0)
            end = line.size();
        champs[k] = line.mid(start, end - start);
        start = end + 1;
    }
    return champs;
}

Champs champsCSV(const QString& line)
{
    Champs champs;
    qint32 position = 1;
    for (QString& champ : champs)
        champ = ExchangeImport::ExtraireChamp(line, position);
    return champs;
}

bool extension(const QString& path, QLatin1String ending)
{
    return QFileInfo(path).fileName().right(4).compare(ending, Qt::CaseInsensitive) == 0;
}

qint64 nombreLignes(const QByteArray& content)
{
    qint64 lines = 1;
    for (qsizetype at = 0; at < content.size(); ++at) {
        if (content[at] == '\n' || (content[at] == '\r' && (at + 1 == content.size() || content[at + 1] != '\n')))
            ++lines;
    }
    return lines;
}

} // namespace

QString ExchangeImport::ExtraireChamp(const QString& line, qint32& position)
{
    const qint64 size = line.size();
    qint64 p = qMax<qint64>(position, 1) - 1;
    QString champ;
    const auto fin = [&](qint64 next) {
        position = qint32(qMin<qint64>(next + 1, size + 1));
        return champ;
    };
    if (p < size && line[p] == u'"') {
        for (++p; p < size; ++p) {
            if (line[p] != u'"') {
                champ += line[p];
            } else if (p + 1 < size && line[p + 1] == u'"') {
                champ += u'"';
                ++p;
            } else {
                // Over the closing quote and the comma that follows it.
                return fin(p + 2);
            }
        }
        return fin(p);
    }
    const qint64 comma = p < size ? line.indexOf(u',', p) : -1;
    if (comma < 0) {
        champ = line.mid(p);
        return fin(size);
    }
    champ = line.mid(p, comma - p);
    return fin(comma + 1);
}

bool ExchangeImport::ImporterTXT(Compte& compte, framework::TextInputStream& stream, QObject* window)
{
    return importer(compte, stream, window, Variante::TXT);
}

bool ExchangeImport::ImporterCSV(Compte& compte, framework::TextInputStream& stream, QObject* window)
{
    return importer(compte, stream, window, Variante::CSV);
}

bool ExchangeImport::importer(Compte& compte, framework::TextInputStream& stream, QObject* window,
                              Variante variante)
{
    framework::ListBoxModel& list = compte.ListOperation;
    do {
        list.AddRow(QStringLiteral(" "));
        const int row = list.ListCount() - 1;
        const QString line = routines::CorrigeTexte(stream.ReadLine());
        const Champs champs = variante == Variante::TXT ? champsTXT(line) : champsCSV(line);
        list.SetCell(row, Compte::ColPointage, champs[0]);
        list.SetCell(row, Compte::ColDate,
                     routines::formatagedate(champs[1], 2) + u'/' + routines::formatagedate(champs[2], 2) + u'/'
                         + routines::formatagedate(champs[3], 4));
        list.SetCell(row, Compte::ColNature, champs[4]);
        list.SetCell(row, Compte::ColDescription, champs[5]);
        list.SetCell(row, Compte::ColCategorie, champs[6]);
        for (int k = 7; k < NombreChamps; ++k) {
            QString montant = champs[k];
            if (!routines::CheckFloat(montant)) {
                Erreurs::ErreurStr(Erreurs::erreur10(), window);
                return false;
            }
            list.SetCell(row, Compte::ColDebit + (k - 7), routines::Asc2Util(montant));
        }
    } while (!stream.AtEnd());
    return true;
}

void ExchangeImport::Importer(Compte& compte, const QString& path, QObject* window)
{
    const bool txt = extension(path, QLatin1String(".txt"));
    QByteArray content;
    if (!txt && !extension(path, QLatin1String(".csv"))) {
        Erreurs::ErreurStr(Erreurs::erreur11(), window);
    } else if (const auto lu = framework::CheckedFile::Read(path, TailleMaximum, content);
               lu != framework::CheckedFile::Outcome::Read) {
        Erreurs::ErreurStr(Erreurs::fichierRefuse(path, lu, TailleMaximum), window);
    } else if (nombreLignes(content) > LignesMaximum) {
        Erreurs::ErreurStr(Erreurs::erreur11(), window);
    } else {
        framework::TextInputStream stream(std::move(content));
        if (txt)
            ImporterTXT(compte, stream, window);
        else
            ImporterCSV(compte, stream, window);
    }
    compte.bmodif = true;
}
