#pragma once

#include "framework/core/Color.h"
#include "framework/core/FileStamp.h"
#include "framework/gui/Window.h"
#include "register/Compte.h"

#include <QPageLayout>
#include <QPointer>
#include <QRect>
#include <QString>
#include <limits>
#include <memory>
#include <optional>

class QMenu;
class QPainter;

namespace framework {
class Canvas;
class Label;
class ListView;
class PushButton;
class TextField;
class Timer;
} // namespace framework

// The register window: one open account. The account itself (its rows,
// automatic operations and document values) is the Compte this window owns;
// the window shows it, answers what it asks (CompteHost), turns the user's
// clicks, keys and menu commands into calls on it, and saves it every 30
// seconds when asked to.
//
// Create it with framework::Window::Create<Fenetre1>(): the form is built,
// Event_Open runs, and the window shows, titled "Sans titre".
class Fenetre1 : public framework::Window, private CompteHost
{
    Q_OBJECT

public:
    Fenetre1();
    ~Fenetre1() override;

    // The account the window shows. Its frame and title are the document's
    // copies of the window's (Compte::WindowFrame, Compte::Title), which
    // follow the window's.
    Compte& account() { return *account_; }
    const Compte& account() const { return *account_; }
    QString DocumentFile() const override { return account_->myFile(); }

    static constexpr int LargeurDessin = 747;
    static constexpr int HauteurDessin = 308;
    static constexpr int LargeurMinimum = 625;
    static constexpr int HauteurMinimum = 300;
    static constexpr int PeriodeSauvegarde = 30000;
    // The designed widths of the eight shown columns, as zooming restores them.
    static inline const QString LargeursColonnesZoom = QStringLiteral("2%,10%,8%,1*,10%,10%,10%,10%");

    // The controls, in creation order (which is also the focus order). The
    // three lists show the account's ListOperation, FieldOpAutoMois() and
    // FieldOpAutoAnnee(); the balance fields show its FieldSoldeInit() and
    // FieldSoldeBanque() texts.
    framework::ListView* ListOperationView() const;
    framework::ListView* FieldOpAutoMoisView() const;
    framework::Label* StaticText1() const;
    framework::PushButton* Boutonsaisie() const;
    framework::PushButton* ButtonModif() const;
    framework::Label* StaticText2() const;
    framework::PushButton* ButtonSup() const;
    framework::TextField* FieldSoldeBanqueEdit() const;
    framework::Label* StaticText3() const;
    framework::PushButton* ButtonPointage() const;
    framework::ListView* FieldOpAutoAnneeView() const;
    framework::PushButton* ButtonChercher() const;
    framework::Timer* Timer1() const;
    framework::PushButton* BoutonPrint() const;
    framework::Canvas* Canvas1() const;
    framework::TextField* FieldSoldeInitEdit() const;

    // The register list's handlers.
    std::optional<framework::Color> ListOperation_CellBackgroundColor(int row, int column);
    bool ListOperation_CellTextPaint(QPainter& g, const QRect& cell, int row, int column, int x, int y);
    void ListOperation_DoubleClick();
    void ListOperation_Change();

    // The buttons and the initial balance field (register commands).
    void Boutonsaisie_Action();
    void ButtonModif_Action();
    void ButtonSup_Action();
    void ButtonPointage_Action();
    void ButtonChercher_Action();
    void BoutonPrint_Action();
    void FieldSoldeInit_LostFocus();
    bool FieldSoldeInit_MouseDown(int x, int y);
    bool FieldSoldeInit_KeyDown(const QString& key);
    void Timer1_Action();

    void AddMenuHandlers();

    // Window events.
    void Event_Open() override;
    void Event_Activate() override;
    void Event_Deactivate() override;
    void Event_EnableMenuItems() override;
    bool Event_CancelClose(bool applicationQuitting) override;
    void Event_Close() override;
    void Event_Minimize() override;
    void Event_Maximize() override;
    bool Event_KeyDown(const QString& key) override;
    // Adds the three contextual commands to base; true: the menu is shown.
    bool Event_ConstructContextualMenu(QMenu& base, int x, int y) override;
    // The chosen contextual command, by its text; false.
    bool Event_ContextualMenuAction(const QString& itemText) override;

    // Menu handlers, by menu item Name.
    bool _FileSave_Action();
    bool _FileImport_Action();
    bool _CalculSoldeBanque_Action();
    bool _SaveAs_Action();
    bool _CalculSoldes_Action();
    bool _OpAutoMois_Action();
    bool _OpAutoAnnee_Action();
    bool _EditionChercherencore_Action();
    bool _EditionChercher_Action();
    bool _CalculStatistiques_Action();
    bool _FileExporter_Action();
    bool _FilePrint_Action();
    bool _FilePrintSelect_Action();
    bool _FileFermer_Action();
    bool _FilePrintSetup_Action();
    bool _CalculBudget_Action();
    bool _EditClear_Action();

    // Register commands.
    void PointageOperations();
    void ModifOperation();
    void SupOperations();
    void doSearch();
    void SearchOn();
    qint32 Chercher(const QString& text);

    // Saves the account as the Save command of the windows serving this one
    // does (Compte::Enregistre), showing over this window why it failed;
    // false when not written.
    bool SaveAccount(bool keepOrder);

    // Shows the account's values after a reading or a creation: the
    // balances, the frame, the title and the column layout.
    void AfficheCompte();
    // Shows the balance fields' texts.
    void AfficheSoldes();

    // The files of the accounts open in register windows, but except's.
    static QStringList FichiersOuverts(const Fenetre1* except = nullptr);

    // The window's own state (not saved).
    QPageLayout PageSetup;
    // The window's entry window, null when it has none.
    QPointer<framework::Window> myWsaisie;
    // The initial balance was just confirmed; the balances are due.
    bool bModifSoldeInit = false;
    QString gLastSearch;
    qint32 indexRecherche = 0;
    // Ticks of the last mouse-down on the initial balance field; at first
    // as though it were long ago, since the tick counter may start at 0.
    qint64 TicksFieldInit = std::numeric_limits<qint32>::min();

signals:
    // The window is closing: the satellite windows bound to it let it go.
    void Fermeture(Fenetre1* fenetre);
    // Another month is the last whose automatic operations were written
    // (Compte::gDateAuto).
    void DernierMoisEcritChange();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void promptDueAutomaticOperations() override;
    void balanceFieldsChanged() override;
    void modifiedChanged() override;
    void lastMonthWrittenChanged() override;
    QString askSaveFileName(const QString& proposedName) override;
    // Asks with the FichierModifie sheet, after the alert sound. The
    // automatic save does not ask again about a file left as it was when
    // the question was declined: it writes nothing until the user saves or
    // the file changes again.
    bool confirmOverwriteChangedFile() override;
    QStringList otherAccountFiles() const override;

    void CreateControls();
    void createLists();
    void createButtons();
    void createFields();
    void connectHandlers();
    // The Compte's frame follows the window's, so that a save writes it,
    // except while the window stands where it was fitted on the screen.
    void retientCadre();
    void afficheTitre();
    void giveAccessLetters();
    // The pointing button offers to point, or to unpoint a pointed row.
    void montrePointage(bool pointee);
    // Saves as the menu and the close check do; false when not written.
    bool enregistre(bool keepOrder);
    // Shows over the window why a save failed; whether it wrote.
    bool showSaveFailure(const Compte::SaveOutcome& outcome);
    void fermeSaisie();
    QString demandeSaveChanges();

    std::unique_ptr<Compte> account_;
    framework::ListView* listOperation_ = nullptr;
    framework::ListView* fieldOpAutoMois_ = nullptr;
    framework::Label* staticText1_ = nullptr;
    framework::PushButton* boutonsaisie_ = nullptr;
    framework::PushButton* buttonModif_ = nullptr;
    framework::Label* staticText2_ = nullptr;
    framework::PushButton* buttonSup_ = nullptr;
    framework::TextField* fieldSoldeBanque_ = nullptr;
    framework::Label* staticText3_ = nullptr;
    framework::PushButton* buttonPointage_ = nullptr;
    framework::ListView* fieldOpAutoAnnee_ = nullptr;
    framework::PushButton* buttonChercher_ = nullptr;
    framework::Timer* timer1_ = nullptr;
    framework::PushButton* boutonPrint_ = nullptr;
    framework::Canvas* canvas1_ = nullptr;
    framework::TextField* fieldSoldeInit_ = nullptr;
    // A save or a modal question is under way: the timer waits.
    int occupe_ = 0;
    // The timer's save is under way.
    bool sauvegardeAuto_ = false;
    // The stamp of the file changed on disk that the user declined to
    // write over.
    std::optional<framework::FileStamp> ecrasementRefuse_;
};
