#pragma once

#include "framework/core/ListBoxModel.h"
#include "framework/core/TextColumn.h"
#include "register/CompteHost.h"
#include "register/DateOrderMemory.h"
#include "register/DescriptionIndex.h"
#include "register/DocumentFileState.h"
#include "register/ModifiedFlag.h"
#include "register/RunningBalances.h"
#include "register/oLigne.h"
#include "text/RoutinesTexts.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <span>
#include <utility>
#include <vector>

class QObject;

namespace framework {
class TextInputStream;
class TextOutputStream;
} // namespace framework

// One account: its register, its automatic operations and the rest of its
// document, without any display. The register window owns one and shows
// these lists and texts, answering what the account asks (CompteHost);
// tests, benchmarks and fuzzers drive it alone.
//
// The register's rows live in ListOperation and nowhere else; the list is
// kept in date order (date, then same-day rank) while TriListOperation() is 1.
// Only the account's methods change the list and turn bmodif.
class Compte
{
public:
    // Columns of a register row. RangJour lies beyond the shown columns.
    enum Colonne : int {
        ColPointage = 0,
        ColDate = 1,
        ColNature = 2,
        ColDescription = 3,
        ColCategorie = 4,
        ColDebit = 5,
        ColCredit = 6,
        ColSolde = 7,
        ColRangJour = 8,
    };
    // Columns of the automatic operation stores.
    enum ColonneOpAuto : int {
        ColAutoMarque = 0,
        ColAutoJour = 1,
        ColAutoNature = 2,
        ColAutoDescription = 3,
        ColAutoCategorie = 4,
        ColAutoDebit = 5,
        ColAutoCredit = 6,
        ColAutoVide = 7,
        ColAutoMoisChoisis = 8,
    };
    static constexpr int NbColonnesOperation = 8;
    static constexpr int NbColonnesOpAutoMois = 8;
    static constexpr int NbColonnesOpAutoAnnee = 9;
    // Mark of a yearly automatic operation that rings when it is written.
    static inline const QString MarqueBip = QStringLiteral("\u266A");
    // Mark of a pointed row as the user sets it; "X" (documents, files
    // exported by older versions) counts as pointed too.
    static inline const QString MarquePointee = QStringLiteral("x");
    // Mark of a row pointed before this session: documents keep only it.
    static inline const QString MarquePointeeEnregistree = QStringLiteral("X");
    static bool EstPointee(const QString& marque);
    // The automatic operation a row of a store, or of a list window showing
    // one, holds: its mark, day cell as it stands, nature, description,
    // category and amounts.
    static oLigne OpAutoDeLigne(const framework::ListBoxModel& list, int row);
    static inline const QString LargeursColonnes = QStringLiteral("2%,10%,8%,1*,10%,10%,10%,10%,0");

    Compte();
    ~Compte();
    Compte(const Compte&) = delete;
    Compte& operator=(const Compte&) = delete;

    // The register, read-only: its rows, its selection and its order change
    // through the methods of the account.
    const framework::ListBoxModel& ListOperation = operations_;
    // Changes not yet saved, read-only: the account's methods turn it, and
    // the window showing the account follows it
    // (CompteHost::modifiedChanged).
    const ModifiedFlag& bmodif = modifie_;

    // The rest of the document. Each value is read here and changed only
    // through the account's methods, which decide whether the change marks
    // the account modified.

    // The two hidden stores of automatic operations.
    enum class AutomaticOperations { Monthly, Yearly };
    const framework::ListBoxModel& FieldOpAutoMois() const { return opAutoMois_; }
    const framework::ListBoxModel& FieldOpAutoAnnee() const { return opAutoAnnee_; }
    const framework::ListBoxModel& Store(AutomaticOperations kind) const;
    // The list window editing a store writes it back whole after each
    // change (the first cells of each row; the others stay empty) or takes
    // one of its rows away. The account keeps its state: opening the list
    // for editing marked it modified already (MarqueModifie).
    void ReplaceAutomaticOperations(AutomaticOperations kind, const QList<QStringList>& rows);
    void RemoveAutomaticOperation(AutomaticOperations kind, int row);

    // The document's file; empty while the account has never been saved or
    // opened from a file. The title names the window after it.
    const QString& myFile() const { return myFile_; }
    const QString& Title() const { return title_; }
    // The account was read from path: its file and its title.
    void SetFile(const QString& path);

    // 1 while the register is in date order, 0 otherwise.
    qint32 TriListOperation() const { return triListOperation_; }
    // The caller knows the register to be in date order (a new account, a
    // document just read), without sorting it.
    void AssumeDateOrder();

    // Month key (year * 100 + month) of the last month whose automatic
    // operations were written.
    qint32 gDateAuto() const { return dateAuto_; }
    // The automatic operations of the month key were written from the
    // entry window: the key never goes back, or the months after it would
    // be written a second time at the next catch-up.
    void AutomaticOperationsWrittenFor(qint64 cleMois);

    // The last entry date and cheque number, as the entry window proposes
    // them; the entry that follows marks the account modified.
    const QString& numerocheque() const { return numeroCheque_; }
    const QString& joursaisie() const { return jourSaisie_; }
    const QString& moissaisie() const { return moisSaisie_; }
    const QString& anneesaisie() const { return anneeSaisie_; }
    void SetChequeNumber(const QString& numero);
    void SetEntryDay(const QString& jour);
    void SetEntryMonth(const QString& mois);
    void SetEntryYear(const QString& annee);

    // Budget lines "category TAB monthly TAB annual", the first NbBudget of
    // ListeBudget (which keeps a spare entry after them).
    qint32 NbBudget() const { return nbBudget_; }
    const QStringList& ListeBudget() const { return listeBudget_; }
    // The lines in use.
    QStringList LignesBudget() const;

    // The distinct descriptions of the register rows, for completion in the
    // entry window; kept up to date from the register.
    const DescriptionIndex& Descriptions() const { return descriptions_; }

    // Where the entry windows stood.
    qint32 SaisieLeft() const { return saisieLeft_; }
    qint32 SaisieTop() const { return saisieTop_; }
    qint32 SaisieAutoMensLeft() const { return saisieAutoMensLeft_; }
    qint32 SaisieAutoMensTop() const { return saisieAutoMensTop_; }
    // Where the entry window closed, and where the monthly entry window
    // was moved: kept for the next save without marking the account (a
    // move of the entry window marks it, PlaceSaisie).
    void KeepEntryPlace(qint32 left, qint32 top);
    void KeepMonthlyEntryPlace(qint32 left, qint32 top);

    // The row being edited, -1 for none.
    qint32 NumOpEdit() const { return numOpEdit_; }

    // The initial balance (plain form) and the bank balance (display form);
    // the register window shows them in its two balance fields.
    const QString& FieldSoldeInit() const { return soldeInit_; }
    const QString& FieldSoldeBanque() const { return soldeBanque_; }
    // An initial balance (plain form) the user left its field with, without
    // confirming it: the computations read it, and only confirming it
    // (ChangeSoldeInit) marks the account.
    void EditInitialBalance(const QString& solde);

    // The window's frame: the document carries it, and the window showing
    // the account keeps it in step with its own (no change of the account).
    struct Frame
    {
        qint32 left = 0;
        qint32 top = 0;
        qint32 width = 747;
        qint32 height = 308;
    };
    const Frame& WindowFrame() const { return frame_; }
    void KeepWindowFrame(const Frame& frame);

    // A new account as it is first shown, dated today: the entry windows'
    // places, the balances, the entry date and cheque number, the automatic
    // operations due from next month on; nothing to save.
    void SetUpNew(const QDate& today);

    // Register rows and date order. Positions are counted from 1.
    void EcritOperation(oLigne& ligne);
    // EcritOperation of each line in turn, with the same register in the
    // end, but one sort instead of a search per line: the rows are added at
    // once and merged into the date order. Balances are left to the caller.
    void EcritOperations(std::vector<oLigne> lignes);
    void Classement(qint32 position, const oLigne& ligne);
    qint32 CalIndex(const QString& jour, const QString& mois, const QString& annee);
    void RemplaceOperation(qint32 row, oLigne& ligne);
    void TriParDateUp();
    // TriParDateUp for who read every row's CleTriDate, in row order: rows
    // already in date order are not compared again.
    using CleTri = std::pair<qint64, qint64>;
    void TriParDateUp(const std::vector<CleTri>& cles);
    // The numbers (as Util2Dble reads them with separators) of the debit and
    // credit cells of the rows from first on, for who just wrote those
    // cells: the balances take them instead of reading the cells. The cells
    // a document left empty for its amounts in their common file form
    // (routines::CommonFileAmount) take their numbers, their texts made
    // with separators when read; textes[i] tells which of row first + i
    // hold their texts already (TexteDebit, TexteCredit), and whether its
    // mark is EstPointee (Pointee), which the balances then need not read.
    static constexpr quint8 TexteDebit = 1;
    static constexpr quint8 TexteCredit = 2;
    static constexpr quint8 Pointee = 4;
    void MontantsLus(int first, std::span<const double> debits, std::span<const double> credits,
                     std::span<const quint8> textes, const framework::NumberSeparators& separators);
    // The amount of a debit or credit cell as Util2Dble reads its text with
    // separators, without making the text of an amount read as a number.
    double Montant(int row, int column, const framework::NumberSeparators& separators) const
    {
        return montant(row, column, separators);
    }
    qint32 CalIndexDebut(const QString& jour, const QString& mois, const QString& annee);
    qint32 CalIndexFin(const QString& jour, const QString& mois, const QString& annee);

    // Balances.
    void CalcSolde();
    void CalcSoldeBanque();
    // The separators the running balances' texts are made with, which the
    // balances still waiting as numbers (ListBoxModel::CellNumber) take.
    const framework::NumberSeparators& SeparateursSoldes() const;
    // The longest display text a cell of column (ColDebit, ColCredit or
    // ColSolde) may hold as of the last CalcSolde, found without reading
    // the rows: a view shows that column's amounts whole at its width.
    QString MontantLePlusLong(int column) const;
    // The separators the debit and credit cells still waiting as numbers
    // make their texts with.
    const framework::NumberSeparators& SeparateursMontants() const { return separateursMontants_; }
    // The user confirmed an initial balance (plain form): a change of the
    // document like any other edit. The balances are left to the caller.
    void ChangeSoldeInit(const QString& solde);
    void SoldeBlanc();

    // User edits that are no insertion: each marks the account changed.
    // Points every selected row, or unpoints them all when the first
    // selected one is pointed; returns whether they are now pointed. A row
    // must be selected.
    bool PointeSelection();
    // Points or unpoints one row.
    void ChangePointage(int row, bool pointee);
    // Removes every selected row from the list index on; the balances are
    // left to the caller. With nothing selected nothing goes, yet the
    // account counts as changed: the user confirmed a deletion.
    void SupprimeSelection();
    // What "Supprimer" does: SupprimeSelection, then the bank balance (which
    // puts a register sorted by another column back in date order) and the
    // running balances. When the date order the register was sorted from is
    // remembered, the selected rows are left out as the others go back to
    // it: one move of every row instead of two.
    void SupprimeOperations();
    // The budget lines, "category TAB monthly TAB annual" each.
    void ChangeBudget(const QStringList& lignes);
    // Where the user left the entry window.
    void PlaceSaisie(qint32 left, qint32 top);
    // The account counts as changed though nothing was edited yet: opening
    // an operation or an automatic operation list for editing does so,
    // whatever follows.
    void MarqueModifie();
    // Nothing to save: a new account just set up, or one dropped unread.
    void OublieModifications();
    // Rows read from another program's file, given by column (columns 0 to
    // 7, the balance ignored) in parts of rows one after the other, added
    // after the register's last row; the running balances and the bank
    // balance are then computed from the register, as after any insertion,
    // and the account is changed. Nothing at all happens for no row.
    // continuer, when given, is told of the work done out of the work to
    // do: each part added, then the new descriptions ordered a chunk at a
    // time. While it answers false the adding stops, the account left as it
    // was, and false is returned. Parts of AjoutParEtape rows keep the steps
    // a tenth of a second or so apart.
    static constexpr qsizetype AjoutParEtape = 50'000;
    using ColonnesDOperations = std::vector<framework::TextColumn>;
    bool AjouteOperations(std::vector<ColonnesDOperations> parts,
                          const std::function<bool(qint64 done, qint64 total)>& continuer = {});

    // Sorting of the register list.
    bool ListOperation_CompareRows(int row1, int row2, int column, int& result);
    bool ListOperation_HeaderPressed(int column);

    // What the user does on the register list, from its view or through a
    // command: selection, scrolling and sorting. The rows' texts stay as
    // they were. SelectionneOperation selects the row alone (none for -1)
    // and tells the list's Change.
    void SelectionneOperation(int row);
    void ChangeSelection(int row, bool selected);
    // The rows shown start at row.
    void DefileRegistre(int row);
    // Scrolls only when row lies outside the rows shown, to show it first.
    void MontreOperation(int row);
    // Sorts by column as a press of its heading does: in the column's
    // direction, or first gives it direction (ListBoxModel::SortAscending
    // or SortDescending).
    void TrieRegistre(int column);
    void TrieRegistre(int column, int direction);

    // Automatic operations: writes every month due up to today's month
    // (today read once), or up to the given month key. avancement, when
    // given, is told of each due month once its operations are made (month
    // counted from 1, due months), the last one just before they are all
    // written in one go; while it answers false nothing is written and
    // gDateAuto() keeps its value.
    using AvancementOpAuto = std::function<bool(int mois, int moisDus)>;
    void AjouteOpAuto();
    void AjouteOpAuto(qint64 cleMoisCourant, const AvancementOpAuto& avancement = {});
    void EcritOpAutoMois(const QString& mois, const QString& annee);
    void EcritOpAutoAnnee(const QString& mois, const QString& annee);
    // At the end of reading a document, with the current month key read once:
    // a month key that is no month, or one left behind while there is nothing
    // to write, becomes the month before the current one.
    void CorrigeDateAuto(qint64 cleMoisCourant);
    // At the end of reading a document: writes the due months at once when
    // only the current one is due, asks (promptDueAutomaticOperations) when
    // more are, then recomputes the running balances; nothing at all while
    // both stores are empty. Corrects gDateAuto() first (CorrigeDateAuto).
    void RattrapeOpAutos(qint64 cleMoisCourant);

    // Month key year * 100 + month.
    static qint64 CleMois(const QDate& date);
    // Date key year * 10000 + month * 100 + day of a date text "dd/mm/yyyy",
    // each part read as a number as far as it goes.
    static qint64 CleDate(const QString& dateText);
    static qint64 CleDate(const QString& jour, const QString& mois, const QString& annee);
    // The key a row sorts by in date order: its date key, then its same-day
    // rank read as a whole number as far as it goes.
    static CleTri CleTriDate(const QString& dateText, const QString& rangText);

    // The account document (CompteDocument.cpp). Lecture is false when the
    // document holds more rows than an account can (DocumentReader): the
    // account is then to be dropped. A stream opened on a file leaves what
    // was read of it for the saves to compare the file with.
    bool Lecture(framework::TextInputStream& stream);
    void SaveOperation(framework::TextOutputStream& stream, qint32 first, qint32 last, bool keepOrder);
    // SaveOperation into another file than the account's: the account keeps
    // its changed state, since its own file is not written.
    void CopieOperations(framework::TextOutputStream& stream, qint32 first, qint32 last, bool keepOrder);
    // What became of a save: written, or not, and then why when the user did
    // not decline it (a message naming the file, for the window to show).
    struct SaveOutcome
    {
        bool written = false;
        QString failure;

        explicit operator bool() const { return written; }
    };
    // A save into the account's file changed on disk since the account read
    // it or last wrote it writes only when confirmOverwriteChangedFile says
    // so. Save As writes nothing into the file of another open account
    // (otherAccountFiles), and tells so.
    SaveOutcome Enregistre(bool keepOrder);
    SaveOutcome EnregistreSous();
    // path names one of files, whatever path leads to it (links, "..").
    static bool EstUnDesFichiers(const QString& path, const QStringList& files);
    // After reading an older document: two-letter category codes become
    // category names.
    void UtiliserLibelleCategories();

    // The window showing the account, which it asks and tells (CompteHost);
    // null for none. The host outlives the account or unsets itself.
    void SetHost(CompteHost* host);

    // The view the window showing the account builds over the register,
    // which shows heading (texts joined by TAB): the view alone holds the
    // list whole, to turn the user's gestures into selection, scrolling and
    // heading presses. View is made of the list and of parent.
    template <class View, class Parent>
    View* CreeVueRegistre(Parent* parent, const QString& heading)
    {
        operations_.SetHeading(heading);
        return new View(operations_, parent);
    }
    // The hidden view of a store of automatic operations.
    template <class View, class Parent>
    View* CreeVueOpAutos(AutomaticOperations kind, Parent* parent)
    {
        return new View(store(kind), parent);
    }
    // The handlers the view of the register calls: the colours of its
    // rows, a double click on a row and a change of the selection.
    struct HandlersRegistre
    {
        framework::ListBoxModel::CellBackgroundColorHandler fond;
        framework::ListBoxModel::CellTextPaintHandler texte;
        framework::ListBoxModel::EventHandler doubleClic;
        framework::ListBoxModel::EventHandler selection;
    };
    void LieVueRegistre(HandlersRegistre handlers);

private:
    CompteHost& host() const;
    // Tells the host when gDateAuto() is no longer before.
    void signaleDernierMoisEcrit(qint32 before) const;

    // The reader fills the register and the writer may put it in date
    // order: both are the account's own code, kept in files of their own.
    friend class DocumentReader;
    friend class DocumentWriter;
    // Tests set up registers no method would write (tests/support).
    friend class RegistreDeTest;

    // The document values come before the register: the description index
    // follows the register's texts until the register is gone.
    framework::ListBoxModel opAutoMois_;
    framework::ListBoxModel opAutoAnnee_;
    QString myFile_;
    QString title_ = routines::SansTitre();
    qint32 triListOperation_ = 0;
    qint32 dateAuto_ = 0;
    QString numeroCheque_;
    QString moisSaisie_;
    QString jourSaisie_;
    QString anneeSaisie_;
    qint32 nbBudget_ = 0;
    QStringList listeBudget_ = QStringList(6);
    DescriptionIndex descriptions_;
    qint32 saisieLeft_ = 100;
    qint32 saisieTop_ = 100;
    qint32 numOpEdit_ = -1;
    qint32 saisieAutoMensLeft_ = 50;
    qint32 saisieAutoMensTop_ = 50;
    QString soldeInit_;
    QString soldeBanque_;
    Frame frame_;
    framework::ListBoxModel operations_;
    ModifiedFlag modifie_;
    CompteHost* host_ = nullptr;

    framework::ListBoxModel& store(AutomaticOperations kind);

    // The lines of the automatic operations due in a month, appended to
    // lignes in the order they are written.
    void lignesOpAutoMois(const QString& mois, const QString& annee, std::vector<oLigne>& lignes) const;
    void lignesOpAutoAnnee(const QString& mois, const QString& annee, std::vector<oLigne>& lignes) const;
    // The same-day ranks of the new rows of a batch (isNew[row]), as
    // Classement numbers a row written alone.
    void numeroteRangs(const std::vector<bool>& isNew);
    // The row is of the previous row's day, whatever the form of their date
    // texts: the date order sorts by the day a text names.
    bool memeJourQuePrecedente(int row) const;
    // The cells of the lines taken in order, column by column; the lines
    // are left emptied.
    static QList<QStringList> rowsByColumn(std::vector<oLigne>& lignes, const std::vector<int>& order);
    // Date parts padded by formatagedate, each distinct text once.
    class DatesPadded
    {
    public:
        QString part(const QString& text, int digits);

    private:
        QHash<QString, QString> twoDigits_;
        QHash<QString, QString> fourDigits_;
    };

    // Keys of every row, read once while the register list sorts by date, by
    // an amount or by a text, so that the comparison does not parse or
    // compare texts again.
    void prepareSortKeys(int column);
    std::vector<CleTri> dateSortKeys_;
    std::vector<double> amountSortKeys_;
    std::vector<int> textSortKeys_;
    // The amount of a debit or credit cell as Util2Dble reads it with
    // separators, its text not made when it waits as a number.
    double montant(int row, int column, const framework::NumberSeparators& separators) const;
    // Gives the cells of column from first on the amounts whose text is
    // not made yet (textes[i] without texte).
    void donneMontants(int column, int first, std::span<const double> montants, std::span<const quint8> textes,
                       quint8 texte);
    framework::NumberSeparators separateursMontants_;
    RunningBalances balances_;
    // Back to the date order by the order the rows were sorted from, when
    // it is remembered and still holds: false when the rows are to be
    // sorted.
    bool retourneOrdreDate(bool sansSelection = false);
    DateOrderMemory ordreDate_;
    // What the account last read from its file or wrote into it.
    DocumentFileState fichierVu_;
};
