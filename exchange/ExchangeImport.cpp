#include "exchange/ExchangeImport.h"

#include "exchange/ExchangeMessages.h"
#include "exchange/ExchangeText.h"
#include "framework/core/CheckedFile.h"
#include "framework/core/FileExtension.h"
#include "framework/core/FreedMemory.h"
#include "framework/core/LineEnd.h"
#include "framework/core/TextColumn.h"
#include "register/Compte.h"
#include "text/AmountAsWritten.h"
#include "text/AmountText.h"
#include "text/ErreursFichiers.h"

#include <QDate>
#include <QFileInfo>
#include <QList>
#include <QScopeGuard>
#include <QStringList>
#include <QStringView>
#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr int NombreChamps = 10;
// The register columns a line's row fills, 0 to 7.
constexpr qsizetype NombreColonnes = 8;
using Champs = std::array<QString, NombreChamps>;

// Why a line is refused.
enum class Refus {
    Aucun,
    Montant,
    Date,
    ChampTropLong,
    GuillemetNonFerme,
    GuillemetSurUneOperation,
    CaractereApresLesGuillemets,
    GuillemetOuvertJusquALaFin
};

bool finDeLigne(QChar c)
{
    return framework::LineEnd::At(c);
}

qsizetype apresFinDeLigne(const QString& text, qsizetype at)
{
    return framework::LineEnd::Past(QStringView(text), at);
}

// The line that starts at `start`; start is left at the next one.
QStringView ligneSuivante(const QString& text, qsizetype& start)
{
    const qsizetype end = framework::LineEnd::Find(QStringView(text), start);
    const QStringView line = QStringView(text).mid(start, end - start);
    start = apresFinDeLigne(text, end);
    return line;
}

// True when the line that starts at `start` holds only blanks: found
// without going through a line that is not.
bool estBlanche(const QString& text, qsizetype start)
{
    for (qsizetype at = start; at < text.size() && !finDeLigne(text[at]); ++at) {
        if (!text[at].isSpace())
            return false;
    }
    return true;
}

// Fields 1 to 10 of the line at `start` by TAB; text after the tenth field
// is ignored. start is left at the next line.
Refus champsTXT(const QString& text, qsizetype& start, Champs& champs)
{
    const QStringView line = ligneSuivante(text, start);
    qsizetype from = 0;
    for (int k = 0; k < NombreChamps && from <= line.size(); ++k) {
        qsizetype end = line.indexOf(u'\t', from);
        if (end < 0)
            end = line.size();
        if (end - from > ExchangeImport::ChampMaximum)
            return Refus::ChampTropLong;
        champs[k] = line.mid(from, end - from).toString();
        from = end + 1;
    }
    return Refus::Aucun;
}

// The day, month and year are fields 2 to 4 of a line; the digits each
// has in a register date.
constexpr int PremierChampDeDate = 1;
constexpr std::array<int, 3> ChiffresDeDate = {2, 2, 4};

// A date part as written: digits, blanks around them aside, no more of
// them than the part holds once leading zeros are left out; padded with
// zeros as a register date is. Nothing for a part that would have to be
// cut ("123" for a day), read otherwise ("-1", "5.0", "5 mars") or made up
// (an empty part).
std::optional<QString> partieDeDate(const QString& champ, int chiffres)
{
    const QString texte = champ.trimmed();
    const auto chiffre = [](QChar c) { return c >= u'0' && c <= u'9'; };
    if (texte.isEmpty() || !std::all_of(texte.begin(), texte.end(), chiffre))
        return std::nullopt;
    const qsizetype zeros = std::find_if(texte.begin(), texte.end(), [](QChar c) { return c != u'0'; }) - texte.begin();
    if (texte.size() - zeros > chiffres)
        return std::nullopt;
    return texte.sliced(zeros).rightJustified(chiffres, u'0');
}

// The register date "dd/mm/yyyy" of a line's day, month and year when they
// are a real date of the calendar; else nothing, champ set to the field at
// fault.
std::optional<QString> dateDesChamps(const Champs& champs, int& champ)
{
    std::array<int, 3> valeurs{};
    QStringList parties;
    for (int k = 0; k < 3; ++k) {
        const std::optional<QString> partie = partieDeDate(champs[PremierChampDeDate + k], ChiffresDeDate[k]);
        if (!partie) {
            champ = PremierChampDeDate + k;
            return std::nullopt;
        }
        parties << *partie;
        valeurs[k] = partie->toInt();
    }
    const auto [day, month, year] = valeurs;
    if (year == 0)
        champ = PremierChampDeDate + 2;
    else if (month < 1 || month > 12)
        champ = PremierChampDeDate + 1;
    else if (!QDate(year, month, day).isValid())
        champ = PremierChampDeDate;
    else
        return parties.join(u'/');
    return std::nullopt;
}

constexpr int ChampDuSolde = 9;

// The register row of one line's fields (columns 0 to 7); champ is set to
// the field that refuses it.
Refus rangee(const Champs& champs, QStringList& cells, int& champ)
{
    const std::optional<QString> date = dateDesChamps(champs, champ);
    if (!date)
        return Refus::Date;
    cells = {champs[0], *date, champs[4], champs[5], champs[6]};
    for (int k = 7; k < NombreChamps; ++k) {
        double montant = 0;
        // The balance is computed again from the register: whatever the
        // export wrote for it, however large, is read.
        const auto chiffres = k == ChampDuSolde ? routines::WholeDigits::Any : routines::WholeDigits::Bounded;
        if (!routines::ReadAmountAsWritten(champs[k], montant, chiffres)) {
            champ = k;
            return Refus::Montant;
        }
        cells << routines::Dble2Util(montant);
    }
    return Refus::Aucun;
}

// The CSV record at `start`: a plain field runs to the next comma; a quoted
// one to the next lone double quote ("" inside it stands for one quote), and
// may hold line ends, each kept as one space (a register cell is one line),
// unless the line after one is an operation whole: a quote that only a later
// plain field closes (an inch mark, « Ecran 27" ») would take it into the
// field. start is left at the next record; lines counts the line ends inside
// quotes. Fields after the tenth are read past, neither kept nor bounded, and
// refuse nothing: a quote broken there ends with the line the field starts
// on, whose next lines are then read as records of their own.
class LecteurCSV
{
public:
    // On one line, a quote the line does not close ends with it.
    enum class Etendue { Enregistrement, Ligne };

    LecteurCSV(const QString& text, qsizetype start, Etendue etendue = Etendue::Enregistrement)
        : text_(text), at_(start), etendue_(etendue)
    {
    }

    Refus Lire(Champs& champs)
    {
        for (champ_ = 0; !fin_; ++champ_) {
            QString* champ = champ_ < NombreChamps ? &champs[champ_] : nullptr;
            if (champ_ < NombreChamps)
                lignesAvant_[champ_] = lignes_;
            lignesAvantLeChamp_ = lignes_;
            const qsizetype debut = at_;
            const Refus refus = at_ < text_.size() && text_[at_] == u'"' ? cite(champ) : simple(champ);
            if (refus != Refus::Aucun && !champ)
                return finitALaLigneDe(debut);
            if (refus != Refus::Aucun)
                return refus;
        }
        return Refus::Aucun;
    }

    qsizetype Position() const { return at_; }
    qint64 LignesDansLesGuillemets() const { return lignes_; }
    // The last field read, counted from 0, and the line ends inside quotes
    // before it: a refused field is named by the line it starts on.
    int DernierChamp() const { return champ_; }
    qint64 LignesAvantLeDernierChamp() const { return lignesAvantLeChamp_; }
    // The same for one of the ten fields read.
    qint64 LignesAvantLeChamp(int champ) const { return lignesAvant_[champ]; }

private:
    // Appends part to champ, the field when it is kept (none after the
    // tenth); false once the field, whole, would be longer than the bound.
    bool ajoute(QString* champ, QStringView part)
    {
        if (!champ)
            return true;
        if (champ->size() + part.size() > ExchangeImport::ChampMaximum)
            return false;
        champ->append(part);
        return true;
    }

    // The record ends at the end of the line that `debut` is on, as if the
    // field after the tenth that starts there ended with it.
    Refus finitALaLigneDe(qsizetype debut)
    {
        lignes_ = lignesAvantLeChamp_;
        finit(framework::LineEnd::Find(QStringView(text_), debut));
        return Refus::Aucun;
    }

    // The record ends at the line end at `at`, or at the end of the text.
    void finit(qsizetype at)
    {
        at_ = apresFinDeLigne(text_, at);
        fin_ = true;
    }

    Refus simple(QString* champ)
    {
        qsizetype end = at_;
        while (end < text_.size() && text_[end] != u',' && !finDeLigne(text_[end]))
            ++end;
        if (!ajoute(champ, QStringView(text_).mid(at_, end - at_)))
            return Refus::ChampTropLong;
        if (end < text_.size() && text_[end] == u',')
            at_ = end + 1;
        else
            finit(end);
        return Refus::Aucun;
    }

    Refus cite(QString* champ)
    {
        qsizetype from = ++at_;
        bool surPlusieursLignes = false;
        for (;;) {
            while (at_ < text_.size() && text_[at_] != u'"' && !finDeLigne(text_[at_]))
                ++at_;
            if (!ajoute(champ, QStringView(text_).mid(from, at_ - from)))
                return Refus::ChampTropLong;
            if (at_ >= text_.size())
                return finDuTexte(surPlusieursLignes);
            if (finDeLigne(text_[at_])) {
                if (const std::optional<Refus> fin = auBoutDeLaLigne(champ, surPlusieursLignes))
                    return *fin;
            } else if (at_ + 1 < text_.size() && text_[at_ + 1] == u'"') {
                at_ += 2;
                if (!ajoute(champ, u"\""))
                    return Refus::ChampTropLong;
            } else {
                return ferme(surPlusieursLignes);
            }
            from = at_;
        }
    }

    // The line end at `at_` inside quotes: the field ends there (read on one
    // line, or with only blank lines after it), the import is refused, or the
    // field goes on past it and nothing is returned.
    std::optional<Refus> auBoutDeLaLigne(QString* champ, bool& surPlusieursLignes)
    {
        if (etendue_ == Etendue::Ligne) {
            finit(at_);
            return Refus::Aucun;
        }
        // Searched once for each field: up to the next quote, which the
        // reading reaches anyway.
        if (!surPlusieursLignes && text_.indexOf(u'"', at_) < 0)
            return sansGuillemetFermant(at_);
        if (operationApres(at_)) {
            fin_ = true;
            return Refus::GuillemetSurUneOperation;
        }
        surPlusieursLignes = true;
        if (!passeLaFinDeLigne(champ))
            return Refus::ChampTropLong;
        return std::nullopt;
    }

    // The end of the text inside quotes. Past a line end, only doubled
    // quotes were left after it, and the field is still open; on the
    // field's first line, see ouvertJusquALaFin.
    Refus finDuTexte(bool surPlusieursLignes)
    {
        fin_ = true;
        return surPlusieursLignes ? Refus::GuillemetNonFerme : ouvertJusquALaFin();
    }

    // A quote open on the last line that is not blank: the field would take
    // the fields after the quote (« Ecran 27,Info,12.50,0,0 » as one
    // description, without its amounts). A line judged alone ends its quote
    // with it.
    Refus ouvertJusquALaFin() const
    {
        return etendue_ == Etendue::Ligne ? Refus::Aucun : Refus::GuillemetOuvertJusquALaFin;
    }

    // True when the line after the line end at `at` reads, alone, as an
    // operation the import would add. Each line is looked at once, before
    // the field goes through it: the reading stays linear in the file.
    bool operationApres(qsizetype at) const
    {
        LecteurCSV ligne(text_, apresFinDeLigne(text_, at), Etendue::Ligne);
        Champs champs;
        QStringList cells;
        int champ = 0;
        return ligne.Lire(champs) == Refus::Aucun && rangee(champs, cells, champ) == Refus::Aucun;
    }

    // Past the line end at `at_` inside quotes, which the field holds as one
    // space; false past the bound.
    bool passeLaFinDeLigne(QString* champ)
    {
        at_ = apresFinDeLigne(text_, at_);
        ++lignes_;
        return ajoute(champ, u" ");
    }

    // Over the closing quote at `at_` and the comma after it, unless the
    // line ends there, blanks that pad it aside. Any other character after
    // it is refused: skipping it
    // would move the fields after it (an inch mark, « "Ecran 27" plat" »,
    // makes « plat" » the category and the debit a credit), and taking it
    // into the field would merge two fields where a closing quote is missing
    // (« "Carte,"Desc" »).
    Refus ferme(bool surPlusieursLignes)
    {
        ++at_;
        qsizetype fin = at_;
        while (fin < text_.size() && text_[fin].isSpace() && !finDeLigne(text_[fin]))
            ++fin;
        if (fin >= text_.size() || finDeLigne(text_[fin])) {
            finit(fin);
            return Refus::Aucun;
        }
        if (text_[at_] != u',') {
            fin_ = true;
            // Past a line end, the quote that opens a field of a later line,
            // taken for the end of this one: its own never came, and the
            // lines in between would be lost.
            return surPlusieursLignes ? Refus::GuillemetNonFerme : Refus::CaractereApresLesGuillemets;
        }
        ++at_;
        return Refus::Aucun;
    }

    // A quote that no later character closes, at the line end at `at`. When
    // only blank lines follow, see ouvertJusquALaFin; else it would take the
    // lines after it, which would be lost, and the import is refused.
    Refus sansGuillemetFermant(qsizetype at)
    {
        for (qsizetype reste = at; reste < text_.size(); ++reste) {
            if (!text_[reste].isSpace()) {
                fin_ = true;
                return Refus::GuillemetNonFerme;
            }
        }
        finit(at);
        return ouvertJusquALaFin();
    }

    const QString& text_;
    qsizetype at_;
    Etendue etendue_;
    qint64 lignes_ = 0;
    int champ_ = 0;
    std::array<qint64, NombreChamps> lignesAvant_{};
    qint64 lignesAvantLeChamp_ = 0;
    bool fin_ = false;
};

// A byte order mark at the start of a line (files joined one after the
// other) is no part of its mark field: the row would not read as pointed.
void sauteMarqueDOrdre(const QString& text, qsizetype& start)
{
    if (start < text.size() && text[start] == QChar::ByteOrderMark)
        ++start;
}

// What reading one record gave: the refusal, if any, with the field at
// fault (counted from 0) and the line ends inside quotes before it, and the
// line ends inside quotes of the whole record.
struct Enregistrement
{
    Refus refus = Refus::Aucun;
    int champ = 0;
    qint64 lignesAvantLeChamp = 0;
    qint64 lignes = 0;
};

// The register row of the TXT line at `start`, into cells; start is left
// at the next line.
Enregistrement enregistrementTXT(const QString& text, qsizetype& start, QStringList& cells)
{
    Champs champs;
    Enregistrement lu;
    lu.refus = champsTXT(text, start, champs);
    if (lu.refus == Refus::Aucun)
        lu.refus = rangee(champs, cells, lu.champ);
    return lu;
}

// The same for the CSV record at `start`, which may span lines: a refused
// field is named by the line it starts on.
Enregistrement enregistrementCSV(const QString& text, qsizetype& start, QStringList& cells)
{
    Champs champs;
    LecteurCSV lecteur(text, start);
    Enregistrement lu;
    lu.refus = lecteur.Lire(champs);
    start = lecteur.Position();
    lu.lignes = lecteur.LignesDansLesGuillemets();
    if (lu.refus != Refus::Aucun) {
        lu.champ = lecteur.DernierChamp();
        lu.lignesAvantLeChamp = lecteur.LignesAvantLeDernierChamp();
        return lu;
    }
    lu.refus = rangee(champs, cells, lu.champ);
    lu.lignesAvantLeChamp = lecteur.LignesAvantLeChamp(lu.champ);
    return lu;
}

// What a refused line that starts at `start` is told with; the reading
// stopped on line lastLine, on the field champ of the line's fields.
QString raisonDuRefus(Refus refus, const QString& text, qsizetype start, bool csv, qint64 number, qint64 lastLine,
                      int champ)
{
    if (refus == Refus::ChampTropLong)
        return ExchangeMessages::ChampTropLong(number);
    if (refus == Refus::GuillemetNonFerme)
        return ExchangeMessages::GuillemetNonFerme(number);
    if (refus == Refus::GuillemetSurUneOperation)
        return ExchangeMessages::GuillemetSurUneOperation(number, lastLine + 1);
    if (refus == Refus::GuillemetOuvertJusquALaFin)
        return ExchangeMessages::GuillemetOuvertJusquALaFin(number);
    if (refus == Refus::CaractereApresLesGuillemets)
        return ExchangeMessages::CaractereApresLesGuillemets(number, ExchangeMessages::Champ(champ + 1));
    // A file of another writer that separates its fields by semicolons.
    const QStringView line = ligneSuivante(text, start);
    const qsizetype semicolons = line.count(u';');
    if (semicolons >= 2 && csv && semicolons > line.count(u','))
        return ExchangeMessages::PointsVirgulesAuLieuDeVirgules(number);
    if (semicolons >= 2 && !csv && !line.contains(u'\t'))
        return ExchangeMessages::PointsVirgulesAuLieuDeTabulations(number);
    const auto field = ExchangeMessages::Champ(champ + 1);
    return refus == Refus::Date ? ExchangeMessages::DateIncorrecte(number, field)
                                : ExchangeMessages::LigneIncorrecte(number, field);
}

// Whether the refusal is of one field of the line rather than of the line.
bool nommeUnChamp(Refus refus)
{
    return refus == Refus::Montant || refus == Refus::Date || refus == Refus::CaractereApresLesGuillemets;
}

ExchangeImport::Outcome refusal(QString reason, qint64 line = 0, int field = 0)
{
    return {ExchangeImport::Outcome::Ending::Refused, line, field, std::move(reason)};
}

ExchangeImport::Outcome stopped()
{
    return {ExchangeImport::Outcome::Ending::Stopped, 0, 0, QString()};
}

// The text of the file's bytes, or the refusal; a reading stopped is an
// import stopped.
std::optional<ExchangeImport::Outcome> lis(const QByteArray& content, const QString& fileName,
                                           const ExchangeImport::Avancement& avancement,
                                           const ExchangeImport::ChoixDeLecture& choix, QString& text)
{
    const auto decodage = [&avancement](qint64 done, qint64 total) {
        return !avancement || avancement(ExchangeImport::Stage::Decoding, done, total);
    };
    ExchangeText::Reading reading = ExchangeText::Read(content, decodage);
    if (reading.outcome == ExchangeText::Outcome::Read && reading.rival && choix) {
        const std::optional<ExchangeText::Encoding> choisie = choix(content, reading);
        if (!choisie)
            return stopped();
        if (*choisie != reading.encoding)
            reading = ExchangeText::ReadAs(content, reading, *choisie, decodage);
    }
    if (reading.outcome == ExchangeText::Outcome::NotText)
        return refusal(ExchangeMessages::PasUnFichierTexte(fileName));
    if (reading.outcome != ExchangeText::Outcome::Read)
        return stopped();
    text = std::move(reading.text);
    return std::nullopt;
}

// How many characters are counted between two reports of the progress.
constexpr qsizetype PasDeComptage = qsizetype{1} << 20;

// The lines of text into lignes, counted no further than one past the
// most an import takes: false once the progress asked to stop.
bool compteLesLignes(const QString& text, const ExchangeImport::Avancement& avancement, qint64& lignes)
{
    qint64 fins = 0;
    for (qsizetype from = 0; from < text.size() && fins <= ExchangeImport::LignesMaximum; from += PasDeComptage) {
        if (avancement && !avancement(ExchangeImport::Stage::Counting, from, text.size()))
            return false;
        fins += framework::LineEnd::Count(text, from, qMin(from + PasDeComptage, text.size()));
    }
    // The last line needs no end of its own.
    const bool derniereSansFin = !text.isEmpty() && !framework::LineEnd::At(text.back());
    lignes = derniereSansFin ? fins + 1 : fins;
    return true;
}

// The register columns of the text's records, made as they are read: the
// rows are never held a second time, one text for each of their cells. They
// come in parts of Compte::AjoutParEtape rows, which the register adds one
// at a time. Nothing, or the refusal of a record or the stop.
std::optional<ExchangeImport::Outcome> colonnes(const QString& text, bool csv, qint64 lignes,
                                                const ExchangeImport::Avancement& avancement,
                                                std::vector<Compte::ColonnesDOperations>& parts)
{
    const qint64 pas = qMax<qint64>(lignes / 100, 1);
    parts.clear();
    QStringList cells;
    qint64 number = 0;
    qint64 prochainPas = 0;
    for (qsizetype start = 0; start < text.size();) {
        if (avancement && number >= prochainPas) {
            if (!avancement(ExchangeImport::Stage::Parsing, number, lignes))
                return stopped();
            prochainPas = (number / pas + 1) * pas;
        }
        ++number;
        sauteMarqueDOrdre(text, start);
        if (estBlanche(text, start)) {
            ligneSuivante(text, start);
            continue;
        }
        const qsizetype debut = start;
        const Enregistrement lu = csv ? enregistrementCSV(text, start, cells) : enregistrementTXT(text, start, cells);
        const qint64 premiereLigne = number;
        number += lu.lignes;
        if (lu.refus != Refus::Aucun) {
            const qint64 ligne = premiereLigne + lu.lignesAvantLeChamp;
            return refusal(raisonDuRefus(lu.refus, text, debut, csv, ligne, number, lu.champ), ligne,
                           nommeUnChamp(lu.refus) ? lu.champ + 1 : 0);
        }
        if (parts.empty() || parts.back().front().Size() == Compte::AjoutParEtape)
            parts.emplace_back(NombreColonnes);
        Compte::ColonnesDOperations& columns = parts.back();
        for (qsizetype column = 0; column < NombreColonnes; ++column)
            columns[size_t(column)].Append(cells.at(column));
    }
    return std::nullopt;
}

} // namespace

ExchangeImport::Outcome ExchangeImport::ImporterTXT(Compte& compte, const QByteArray& content, const QString& fileName)
{
    return importer(compte, content, fileName, Variante::TXT);
}

ExchangeImport::Outcome ExchangeImport::ImporterCSV(Compte& compte, const QByteArray& content, const QString& fileName)
{
    return importer(compte, content, fileName, Variante::CSV);
}

ExchangeImport::Outcome ExchangeImport::importer(Compte& compte, QByteArray content, const QString& fileName,
                                                 Variante variante, const Avancement& avancement,
                                                 const ChoixDeLecture& choix)
{
    QString text;
    if (std::optional<Outcome> refused = lis(content, fileName, avancement, choix, text))
        return *std::move(refused);
    // Each copy of the file let go as soon as the next one is made: the
    // register's own columns are what the import may hold the longest.
    content = QByteArray();
    qint64 lignes = 0;
    if (!compteLesLignes(text, avancement, lignes))
        return stopped();
    if (lignes > LignesMaximum)
        return refusal(ExchangeMessages::FichierTropGrand(fileName));
    std::vector<Compte::ColonnesDOperations> parts;
    if (std::optional<Outcome> refused = colonnes(text, variante == Variante::CSV, lignes, avancement, parts))
        return *std::move(refused);
    text = QString();
    const auto ajout = [&avancement](qint64 done, qint64 total) {
        return !avancement || avancement(Stage::Adding, done, total);
    };
    if (!compte.AjouteOperations(std::move(parts), ajout))
        return stopped();
    return {};
}

ExchangeImport::Outcome ExchangeImport::Importer(Compte& compte, const QString& path, const Avancement& avancement,
                                                 const ChoixDeLecture& choix)
{
    const QString name = QFileInfo(path).fileName();
    const bool txt = framework::HasExtension(path, QLatin1String(".txt"));
    if (!txt && !framework::HasExtension(path, QLatin1String(".csv")))
        return refusal(ExchangeMessages::NomNonReconnu(name));
    // The memory of the import's copies of the file, and of the rows an
    // import stopped or refused made, is given back however it ends.
    const auto rendue = qScopeGuard([] { framework::ReturnFreedMemory(); });
    QByteArray content;
    const auto lecture = [&avancement](qint64 done, qint64 total) {
        return !avancement || avancement(Stage::Reading, done, total);
    };
    const auto lu = framework::CheckedFile::Read(path, TailleMaximum, content, lecture);
    if (lu == framework::CheckedFile::Outcome::Stopped)
        return stopped();
    if (lu != framework::CheckedFile::Outcome::Read)
        return refusal(Erreurs::fichierRefuse(path, lu, TailleMaximum));
    return importer(compte, std::move(content), name, txt ? Variante::TXT : Variante::CSV, avancement, choix);
}
