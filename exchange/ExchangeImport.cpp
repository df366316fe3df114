#include "exchange/ExchangeImport.h"

#include "exchange/ExchangeMessages.h"
#include "framework/core/CheckedFile.h"
#include "framework/core/MacRoman.h"
#include "register/Compte.h"
#include "text/AmountText.h"
#include "text/DateText.h"
#include "text/Erreurs.h"
#include "text/ErreursFichiers.h"

#include <QFileInfo>
#include <QList>
#include <QStringDecoder>
#include <QStringList>
#include <QStringView>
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

bool finDeLigne(QChar c)
{
    return c == u'\n' || c == u'\r';
}

// Lines end at LF, CR or CRLF; the end of the last line ends no other.
qint64 nombreLignes(const QString& text)
{
    qint64 lines = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == u'\n' || (text[at] == u'\r' && (at + 1 == text.size() || text[at + 1] != u'\n')))
            ++lines;
    }
    return !text.isEmpty() && !finDeLigne(text.back()) ? lines + 1 : lines;
}

// The line that starts at `start`; start is left at the next one.
QStringView ligneSuivante(const QString& text, qsizetype& start)
{
    qsizetype end = start;
    while (end < text.size() && !finDeLigne(text[end]))
        ++end;
    const QStringView line = QStringView(text).mid(start, end - start);
    if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n')
        ++end;
    start = end + 1;
    return line;
}

bool estBlanche(QStringView line)
{
    return line.trimmed().isEmpty();
}

// The register row of one line (columns 0 to 7); false when an amount is
// refused.
bool rangee(const Champs& champs, QStringList& cells)
{
    cells = {champs[0],
             routines::formatagedate(champs[1], 2) + u'/' + routines::formatagedate(champs[2], 2) + u'/'
                 + routines::formatagedate(champs[3], 4),
             champs[4], champs[5], champs[6]};
    for (int k = 7; k < NombreChamps; ++k) {
        QString montant = champs[k];
        if (!routines::CheckFloat(montant))
            return false;
        cells << routines::Asc2Util(montant);
    }
    return true;
}

// The byte order mark, when there was one, is already left out: a second
// one is a character of the text.
bool decode(QStringDecoder::Encoding encoding, QByteArrayView bytes, QString& text)
{
    QStringDecoder decoder(encoding, QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    text = decoder.decode(bytes);
    return !decoder.hasError();
}

// The decoder lets a surrogate without its pair through.
bool surrogatesAppaires(const QString& text)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
            ++at;
        else if (text[at].isSurrogate())
            return false;
    }
    return true;
}

bool decodeUtf16(QStringDecoder::Encoding encoding, QByteArrayView bytes, QString& text)
{
    return bytes.size() % 2 == 0 && decode(encoding, bytes, text) && !text.contains(QChar(0))
           && surrogatesAppaires(text);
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

bool ExchangeImport::Texte(const QByteArray& content, QString& text)
{
    const QByteArrayView bytes(content);
    if (bytes.startsWith("\xFF\xFE"))
        return decodeUtf16(QStringDecoder::Utf16LE, bytes.sliced(2), text);
    if (bytes.startsWith("\xFE\xFF"))
        return decodeUtf16(QStringDecoder::Utf16BE, bytes.sliced(2), text);
    if (bytes.contains('\0'))
        return false;
    const QByteArrayView utf8 = bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
    if (!decode(QStringDecoder::Utf8, utf8, text))
        text = framework::MacRoman::ToUnicode(content);
    return true;
}

bool ExchangeImport::ImporterTXT(Compte& compte, const QByteArray& content, QObject* window, const QString& fileName)
{
    return importer(compte, content, window, fileName, Variante::TXT);
}

bool ExchangeImport::ImporterCSV(Compte& compte, const QByteArray& content, QObject* window, const QString& fileName)
{
    return importer(compte, content, window, fileName, Variante::CSV);
}

bool ExchangeImport::importer(Compte& compte, const QByteArray& content, QObject* window, const QString& fileName,
                              Variante variante, const Avancement& avancement)
{
    QString text;
    if (!Texte(content, text)) {
        Erreurs::ErreurStr(ExchangeMessages::PasUnFichierTexte(fileName), window);
        return false;
    }
    const qint64 lignes = nombreLignes(text);
    if (lignes > LignesMaximum) {
        Erreurs::ErreurStr(ExchangeMessages::FichierTropGrand(fileName), window);
        return false;
    }
    const qint64 pas = qMax<qint64>(lignes / 100, 1);
    QList<QStringList> rows;
    qint64 number = 0;
    for (qsizetype start = 0; start < text.size();) {
        if (avancement && number % pas == 0 && !avancement(number, lignes))
            return false;
        const QStringView line = ligneSuivante(text, start);
        ++number;
        if (estBlanche(line))
            continue;
        const QString ligne = line.toString();
        rows.append(QStringList());
        if (!rangee(variante == Variante::TXT ? champsTXT(ligne) : champsCSV(ligne), rows.back())) {
            Erreurs::ErreurStr(ExchangeMessages::LigneIncorrecte(number), window);
            return false;
        }
    }
    if (avancement && !avancement(lignes, lignes))
        return false;
    compte.AjouteOperations(std::move(rows));
    return true;
}

void ExchangeImport::Importer(Compte& compte, const QString& path, QObject* window, const Avancement& avancement)
{
    const QString name = QFileInfo(path).fileName();
    const bool txt = extension(path, QLatin1String(".txt"));
    if (!txt && !extension(path, QLatin1String(".csv"))) {
        Erreurs::ErreurStr(ExchangeMessages::NomNonReconnu(name), window);
        return;
    }
    QByteArray content;
    if (const auto lu = framework::CheckedFile::Read(path, TailleMaximum, content);
        lu != framework::CheckedFile::Outcome::Read) {
        Erreurs::ErreurStr(Erreurs::fichierRefuse(path, lu, TailleMaximum), window);
        return;
    }
    importer(compte, content, window, name, txt ? Variante::TXT : Variante::CSV, avancement);
}
