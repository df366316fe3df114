/*
 * Builds and runs the window that shows one Compte, the account object it owns. The constructor
 * builds the form, binds the account's register list to the window's colour, paint, double-click
 * and selection handlers, wires the buttons and menu items, and copies the window's frame into the
 * account. The account calls back through the CompteHost hooks to ask for file names, overwrite
 * consent and the list of other open files, and to report changes that the window then shows.
 * Saves go through enregistre. The busy counter occupe_ keeps the 30-second timer from saving
 * while a save or a question is under way. Optional features such as printing, import and
 * statistics run only when a matching Fenetre1Services entry is installed, and do nothing
 * otherwise.
 */
#include "register_window/Fenetre1.h"

#include "framework/core/ListBoxModel.h"
#include "framework/gui/AccessLetter.h"
#include "framework/gui/Application.h"
#include "framework/gui/Canvas.h"
#include "framework/gui/FileDialogs.h"
#include "framework/gui/Fonts.h"
#include "framework/gui/Label.h"
#include "framework/gui/ListView.h"
#include "framework/gui/MenuBar.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/Resources.h"
#include "framework/gui/TextField.h"
#include "framework/gui/Timer.h"
#include "register_window/CouleursLignes.h"
#include "register_window/Fenetre1Services.h"
#include "register_window/FichierModifie.h"
#include "register_window/SaveChanges.h"
#include "settings/FileTypes.h"
#include "settings/Settings.h"
#include "text/Erreurs.h"
#include "text/MenuItems.h"
#include "text/RoutinesTexts.h"
#include "text/mFenetre1.h"
#include "text/mMenu.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPageSize>
#include <QPainter>
#include <QStringList>
#include <QTimer>

namespace {

// Looks up the sound name stored at slot in the preference table. A slot past the table's end
// gives a null string instead of reading out of range.
QString son(int slot)
{
    return slot < routines::gSonorisation.size() ? routines::gSonorisation.at(slot) : QString();
}

// While it lives, the window counts as busy: its timer does not save.
class Occupe
{
public:
    // Scoped guard: it adds one to the counter and removes it when it goes out of scope. Nested
    // guards therefore stack. A save started inside the close question raises occupe_ to 2, and
    // the timer can run again only once both guards are gone.
    explicit Occupe(int& compteur) : compteur_(compteur) { ++compteur_; }
    ~Occupe() { --compteur_; }
    Occupe(const Occupe&) = delete;
    Occupe& operator=(const Occupe&) = delete;

private:
    int& compteur_;
};

} // namespace

Fenetre1::Fenetre1()
    : framework::Window(Kind::Document, LargeurDessin, HauteurDessin), account_(std::make_unique<Compte>())
{
    // The host is set before anything reads the account, since afficheTitre and the controls
    // created below use account_ at once.
    account_->SetHost(this);
    afficheTitre();
    SetResizable(true);
    SetMinimumContentSize(LargeurMinimum, HauteurMinimum);
    // The upper bound is simply large enough that the window's size is effectively unlimited.
    SetMaximumContentSize(32000, 32000);
    if (framework::Application* application = framework::Application::Instance())
        SetMenuBar(application->GetMenuBar());
    // Controls are created before the handlers are connected, because connectHandlers dereferences
    // each control pointer. retientCadre comes last, so the account receives the frame the window
    // ends up with.
    CreateControls();
    connectHandlers();
    AddMenuHandlers();
    retientCadre();
}

Fenetre1::~Fenetre1()
{
    // The views go before the account's lists that they show.
    delete listOperation_;
    delete fieldOpAutoMois_;
    delete fieldOpAutoAnnee_;
}

// ---- The form ----

void Fenetre1::CreateControls()
{
    createLists();
    createButtons();
    createFields();
    giveAccessLetters();
}

void Fenetre1::giveAccessLetters()
{
    // Apart from those of the menu bar's titles: f, é, c and o.
    using framework::AccessLetter;
    // The labels given b, t and l pass their letter on to the control named as the third argument,
    // so the letter moves focus to that field or list.
    AccessLetter::Give(*boutonPrint_, u'i');
    AccessLetter::Give(*staticText3_, u'b', fieldSoldeBanque_);
    AccessLetter::Give(*boutonsaisie_, u's');
    AccessLetter::Give(*buttonModif_, u'm');
    AccessLetter::Give(*buttonSup_, u'u');
    AccessLetter::Give(*buttonPointage_, u'p');
    AccessLetter::Give(*buttonChercher_, u'h');
    AccessLetter::Give(*staticText2_, u't', fieldSoldeInit_);
    AccessLetter::Give(*staticText1_, u'l', listOperation_);
}

void Fenetre1::createLists()
{
    QWidget* content = Content();
    // The account creates the view over its own ListOperation. The window only places, styles and
    // anchors it.
    listOperation_ = account_->CreeVueRegistre<framework::ListView>(content, mFenetre1::efentete());
    listOperation_->setObjectName(QStringLiteral("ListOperation"));
    listOperation_->setAccessibleName(mFenetre1::efListeOperations());
    // The account is worked in its list: a window opening on "Imprimer"
    // would print on Espace.
    SetOpeningControl(listOperation_);
    // Positions are in the designed 747 x 308 content, and this list spans the full designed
    // width. The four-edge anchor then makes it grow with the window.
    listOperation_->setGeometry(0, 93, 747, 202);
    listOperation_->setFont(framework::Fonts::Named(QStringLiteral("Courrier"), 12));
    listOperation_->SetColumnWidths(Compte::LargeursColonnes);
    listOperation_->SetMultipleSelection(true);
    listOperation_->SetHasHeading(true);
    listOperation_->setAttribute(Qt::WA_MacShowFocusRect, false);
    Anchor(listOperation_, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);

    // Builds a hidden, heading-less list over one of the account's automatic-operation stores.
    // Only the monthly list uses it; the yearly list is built the same way in createButtons, with
    // a ninth column.
    const auto listeCachee = [this, content](Compte::AutomaticOperations store, const QRect& frame,
                                             const QString& widths, const char* name) {
        auto* view = account_->CreeVueOpAutos<framework::ListView>(store, content);
        view->setObjectName(QString::fromLatin1(name));
        view->setGeometry(frame);
        view->SetColumnWidths(widths);
        view->SetHasHeading(false);
        view->setFont(framework::Fonts::System(12));
        view->hide();
        return view;
    };
    // Eight column widths, one per column of the monthly store.
    fieldOpAutoMois_ = listeCachee(Compte::AutomaticOperations::Monthly, QRect(4, 114, 567, 70),
                                   QStringLiteral("15,75,65,160,20,72,72,72"), "FieldOpAutoMois");
    staticText1_ = new framework::Label(content, QRect(13, 13, 180, 16), mFenetre1::efListeOperations());
    staticText1_->SetTextSize(14);
    staticText1_->SetTextColor(QColor(128, 0, 64));
    staticText1_->SetTextAlignment(Qt::AlignLeft);
}

void Fenetre1::createButtons()
{
    QWidget* content = Content();
    // A size of 0 keeps the button's default font. The entry button and the print button use this;
    // the others are set to 12 points.
    const auto bouton = [content](const QRect& frame, const QString& text, const QString& help, bool enabled,
                                  int size) {
        auto* button = new framework::PushButton(content, frame, text);
        button->setEnabled(enabled);
        button->setToolTip(help);
        if (size > 0)
            button->setFont(framework::Fonts::System(size));
        return button;
    };
    boutonsaisie_ = bouton(QRect(4, 53, 96, 20), mFenetre1::bSaisie(), mFenetre1::helpBSaisie(), true, 0);
    // The modify, delete and pointing buttons start disabled, and ListOperation_Change enables
    // them once a row is selected.
    buttonModif_ = bouton(QRect(106, 53, 80, 20), mFenetre1::bModifNom(), mFenetre1::helpbModif(), false, 12);
    staticText2_ = new framework::Label(content, QRect(515, 56, 105, 16), mFenetre1::SoldeInit());
    staticText2_->SetTextSize(12);
    staticText2_->SetTextAlignment(Qt::AlignHCenter);
    buttonSup_ = bouton(QRect(192, 53, 83, 20), mFenetre1::bSupprimer(), mFenetre1::helpbSupprimer(), false, 12);

    // Read-only: its text comes only from the account, through AfficheSoldes and
    // balanceFieldsChanged.
    fieldSoldeBanque_ = new framework::TextField(content, QRect(460, 10, 90, 22));
    fieldSoldeBanque_->setReadOnly(true);
    fieldSoldeBanque_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fieldSoldeBanque_->setFont(framework::Fonts::Named(QStringLiteral("Monaco"), 12));
    fieldSoldeBanque_->SetTextColors(Qt::black, Qt::white);
    fieldSoldeBanque_->setToolTip(mFenetre1::helpSoldeBanque());
    fieldSoldeBanque_->setAccessibleName(mFenetre1::soldebanque());
    fieldSoldeBanque_->SetShowsTextWhole();

    staticText3_ = new framework::Label(content, QRect(363, 13, 90, 16), mFenetre1::soldebanque());
    staticText3_->SetTextSize(12);
    staticText3_->SetTextAlignment(Qt::AlignLeft);
    buttonPointage_ = bouton(QRect(280, 53, 150, 20), mFenetre1::bPointage(), mFenetre1::helpbPointage(), false, 12);

    fieldOpAutoAnnee_ = account_->CreeVueOpAutos<framework::ListView>(Compte::AutomaticOperations::Yearly, content);
    fieldOpAutoAnnee_->setObjectName(QStringLiteral("FieldOpAutoAnnee"));
    fieldOpAutoAnnee_->setGeometry(7, 227, 608, 70);
    // Nine widths; the last column is the one the monthly list lacks.
    fieldOpAutoAnnee_->SetColumnWidths(QStringLiteral("15,75,65,160,20,72,72,72,50"));
    fieldOpAutoAnnee_->SetHasHeading(false);
    fieldOpAutoAnnee_->setFont(framework::Fonts::System(12));
    fieldOpAutoAnnee_->hide();

    buttonChercher_ = bouton(QRect(436, 53, 77, 20), mFenetre1::bChercher(), mFenetre1::helpbChercher(), true, 12);
    // Fires every PeriodeSauvegarde milliseconds, which is 30 seconds, repeating rather than once.
    // Whether anything is written is decided in Timer1_Action.
    timer1_ = new framework::Timer(this, PeriodeSauvegarde, framework::Timer::Mode::Multiple,
                                   [this] { Timer1_Action(); });
    boutonPrint_ = bouton(QRect(176, 14, 169, 20), mFenetre1::bPrint(), mFenetre1::HelpbPrint(), true, 0);
}

void Fenetre1::createFields()
{
    QWidget* content = Content();
    // Anchored to the top and right edges, so it stays in the corner when the window widens.
    canvas1_ = new framework::Canvas(content, QRect(683, 7, 55, 45));
    canvas1_->SetBackdrop(framework::Resources::Piggysmall());
    Anchor(canvas1_, Qt::TopEdge | Qt::RightEdge);

    // Read-only as a text field. Clicks, keys and focus loss on it reach the FieldSoldeInit_
    // handlers through eventFilter instead.
    fieldSoldeInit_ = new framework::TextField(content, QRect(515, 72, 100, 20));
    fieldSoldeInit_->setReadOnly(true);
    fieldSoldeInit_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    fieldSoldeInit_->setFont(framework::Fonts::Named(QStringLiteral("monaco"), 12));
    fieldSoldeInit_->SetTextColors(Qt::black, Qt::white);
    fieldSoldeInit_->setAttribute(Qt::WA_MacShowFocusRect, false);
    fieldSoldeInit_->setToolTip(mFenetre1::HelpSoldeInit());
    fieldSoldeInit_->setAccessibleName(mFenetre1::SoldeInit());
    fieldSoldeInit_->SetShowsTextWhole();
}

void Fenetre1::connectHandlers()
{
    // The account's register view calls back into the window for each cell's background, each
    // cell's text paint, a double click and a selection change.
    account_->LieVueRegistre({
        .fond = [this](int row, int column) { return ListOperation_CellBackgroundColor(row, column); },
        .texte = [this](QPainter& g, const QRect& cell, int row, int column, int x,
                        int y) { return ListOperation_CellTextPaint(g, cell, row, column, x, y); },
        .doubleClic = [this] { ListOperation_DoubleClick(); },
        .selection = [this] { ListOperation_Change(); },
    });

    connect(boutonsaisie_, &QPushButton::clicked, this, &Fenetre1::Boutonsaisie_Action);
    connect(buttonModif_, &QPushButton::clicked, this, &Fenetre1::ButtonModif_Action);
    connect(buttonSup_, &QPushButton::clicked, this, &Fenetre1::ButtonSup_Action);
    connect(buttonPointage_, &QPushButton::clicked, this, &Fenetre1::ButtonPointage_Action);
    connect(buttonChercher_, &QPushButton::clicked, this, &Fenetre1::ButtonChercher_Action);
    connect(boutonPrint_, &QPushButton::clicked, this, &Fenetre1::BoutonPrint_Action);
    // With these filters installed, eventFilter sees the initial balance field's mouse, key and
    // focus events, and the list's key presses, before the controls do.
    fieldSoldeInit_->installEventFilter(this);
    listOperation_->installEventFilter(this);
}

framework::ListView* Fenetre1::ListOperationView() const
{
    return listOperation_;
}

framework::ListView* Fenetre1::FieldOpAutoMoisView() const
{
    return fieldOpAutoMois_;
}

framework::Label* Fenetre1::StaticText1() const
{
    return staticText1_;
}

framework::PushButton* Fenetre1::Boutonsaisie() const
{
    return boutonsaisie_;
}

framework::PushButton* Fenetre1::ButtonModif() const
{
    return buttonModif_;
}

framework::Label* Fenetre1::StaticText2() const
{
    return staticText2_;
}

framework::PushButton* Fenetre1::ButtonSup() const
{
    return buttonSup_;
}

framework::TextField* Fenetre1::FieldSoldeBanqueEdit() const
{
    return fieldSoldeBanque_;
}

framework::Label* Fenetre1::StaticText3() const
{
    return staticText3_;
}

framework::PushButton* Fenetre1::ButtonPointage() const
{
    return buttonPointage_;
}

framework::ListView* Fenetre1::FieldOpAutoAnneeView() const
{
    return fieldOpAutoAnnee_;
}

framework::PushButton* Fenetre1::ButtonChercher() const
{
    return buttonChercher_;
}

framework::Timer* Fenetre1::Timer1() const
{
    return timer1_;
}

framework::PushButton* Fenetre1::BoutonPrint() const
{
    return boutonPrint_;
}

framework::Canvas* Fenetre1::Canvas1() const
{
    return canvas1_;
}

framework::TextField* Fenetre1::FieldSoldeInitEdit() const
{
    return fieldSoldeInit_;
}

// ---- Showing the account ----

void Fenetre1::AfficheCompte()
{
    // Each move or resize copies the window's frame back into the Compte:
    // the document's frame is taken whole first.
    const QRect cadre(account_->WindowFrame().left, account_->WindowFrame().top, account_->WindowFrame().width,
                      account_->WindowFrame().height);
    // Placing the window can move or resize it, and moveEvent and resizeEvent then overwrite the
    // account's frame through retientCadre. That is why cadre was copied beforehand and is written
    // back below.
    PlaceContentOnScreen(cadre);
    afficheTitre();
    AfficheSoldes();
    // Applies the column widths stored in the account. After this, the frame is stored back; a
    // stored width or height of 0 or less is replaced by the window's current one, so a frame with
    // 0 width keeps the window's actual width.
    listOperation_->SetColumnWidths(account_->ListOperation.ColumnWidths());
    // The document keeps its frame, also where the screen makes the window
    // stand elsewhere.
    account_->KeepWindowFrame({.left = cadre.x(),
                               .top = cadre.y(),
                               .width = cadre.width() > 0 ? cadre.width() : Window::Width(),
                               .height = cadre.height() > 0 ? cadre.height() : Window::Height()});
}

void Fenetre1::AfficheSoldes()
{
    fieldSoldeInit_->setText(account_->FieldSoldeInit());
    fieldSoldeBanque_->setText(account_->FieldSoldeBanque());
}

void Fenetre1::afficheTitre()
{
    // Both the title and the modified mark are read from the account, so this is called again
    // after anything that may change the file name or bmodif.
    SetDocumentTitle(mFenetre1::TitreFenetre(), account_->Title());
    SetModified(account_->bmodif);
}

void Fenetre1::retientCadre()
{
    // A frame stored on a larger screen is kept for when it is back.
    if (FittedOnScreen())
        return;
    // Reached only when the window does not stand where it was fitted on the screen. The window's
    // current position and size then become the document's frame.
    account_->KeepWindowFrame(
        {.left = Window::Left(), .top = Window::Top(), .width = Window::Width(), .height = Window::Height()});
}

void Fenetre1::moveEvent(QMoveEvent* event)
{
    // The base handler runs first, so that retientCadre reads the geometry as it stands after the
    // move. resizeEvent follows the same order.
    Window::moveEvent(event);
    retientCadre();
}

void Fenetre1::resizeEvent(QResizeEvent* event)
{
    Window::resizeEvent(event);
    retientCadre();
}

// ---- Hooks of the account ----

void Fenetre1::promptDueAutomaticOperations()
{
    // With no EcritOpAutos service installed, the account's request has no effect.
    if (const auto& ecritOpAutos = Fenetre1Services::Installed().EcritOpAutos)
        ecritOpAutos(*this);
}

void Fenetre1::modifiedChanged()
{
    SetModified(account_->bmodif);
}

void Fenetre1::lastMonthWrittenChanged()
{
    emit DernierMoisEcritChange();
}

void Fenetre1::balanceFieldsChanged()
{
    // Only the bank balance is refreshed here; the initial balance field is left as it is.
    fieldSoldeBanque_->setText(account_->FieldSoldeBanque());
}

QString Fenetre1::askSaveFileName(const QString& proposedName)
{
    // The guard keeps the timer from saving while the file dialog is open.
    Occupe occupe(occupe_);
    // The account is named after its new file once the save is done,
    // whoever asked for it.
    QTimer::singleShot(0, this, &Fenetre1::afficheTitre);
    // The dialog offers only the file types registered under "Document".
    return framework::FileDialogs::GetSaveFolderItem(FileTypes::dialogFilter(QStringLiteral("Document")), proposedName);
}

bool Fenetre1::confirmOverwriteChangedFile()
{
    // The file's current stamp on disk. It is empty when no stamp can be taken, for instance when
    // the account has no file.
    const std::optional<framework::FileStamp> stamp = framework::FileStamp::Of(account_->myFile());
    // A timer save stays silent while the file still carries the stamp the user declined. Example:
    // the user refuses and the stamp S is kept; the next ticks see S again and return false
    // without asking. If the file becomes S2, the question is asked again. A save the user starts
    // always asks.
    if (sauvegardeAuto_ && stamp && stamp == ecrasementRefuse_)
        return false;
    Occupe occupe(occupe_);
    Erreurs::JoueSon(son(routines::SonAlerte));
    const auto& injected = Fenetre1Services::Installed().FichierModifie;
    // An installed FichierModifie service answers instead of the shared sheet. The sheet is shown
    // over this window with the file's bare name.
    const QString reponse = injected
                                ? injected(*this)
                                : FichierModifie::Shared()->Demande(this, QFileInfo(account_->myFile()).fileName());
    // Only the Enregistrer answer, compared case-insensitively, means overwrite; any other answer
    // declines.
    const bool ecrase = reponse.compare(FichierModifie::Enregistrer, Qt::CaseInsensitive) == 0;
    // Accepting forgets any earlier refusal. Declining remembers the stamp read above.
    ecrasementRefuse_ = ecrase ? std::nullopt : stamp;
    return ecrase;
}

QStringList Fenetre1::otherAccountFiles() const
{
    return FichiersOuverts(this);
}

QStringList Fenetre1::FichiersOuverts(const Fenetre1* except)
{
    QStringList files;
    // Walks every window on the stack. Other window types, the excepted window, closed windows and
    // accounts without a file are skipped. Two windows on the same file both contribute it.
    for (framework::Window* window : framework::Window::Stack()) {
        const auto* fenetre = qobject_cast<Fenetre1*>(window);
        if (fenetre && fenetre != except && !fenetre->IsClosed() && !fenetre->account().myFile().isEmpty())
            files << fenetre->account().myFile();
    }
    return files;
}

// ---- The register list ----

std::optional<framework::Color> Fenetre1::ListOperation_CellBackgroundColor(int row, int)
{
    // Row colours come from CouleursLignes applied to the register list; the column plays no part.
    return CouleursLignes::Fond(account_->ListOperation, row);
}

bool Fenetre1::ListOperation_CellTextPaint(QPainter& g, const QRect&, int row, int, int, int)
{
    // Only the pen is changed, and only when the row has a text colour. False is returned in every
    // case.
    if (const auto couleur = CouleursLignes::Texte(account_->ListOperation, row))
        g.setPen(CouleursLignes::VersQColor(*couleur));
    return false;
}

void Fenetre1::ListOperation_DoubleClick()
{
    const int row = account_->ListOperation.ListIndex();
    // A negative index means no row is selected, so a double click on empty space does nothing.
    if (row < 0)
        return;
    // Inverts the state of the clicked row: a pointed row becomes unpointed and the other way
    // round. The button text, the sound and the bank balance recalculation follow the change.
    const bool pointee = !Compte::EstPointee(account_->ListOperation.CellRef(row, Compte::ColPointage));
    account_->ChangePointage(row, pointee);
    montrePointage(pointee);
    Erreurs::JoueSon(son(routines::SonPointage));
    account_->CalcSoldeBanque();
}

void Fenetre1::ListOperation_Change()
{
    const int row = account_->ListOperation.ListIndex();
    // The three row commands are enabled only while a row is selected. The pointing button's text
    // follows the selected row's state.
    const bool selection = row >= 0;
    buttonModif_->setEnabled(selection);
    buttonSup_->setEnabled(selection);
    buttonPointage_->setEnabled(selection);
    montrePointage(selection && Compte::EstPointee(account_->ListOperation.CellRef(row, Compte::ColPointage)));
    // With more than one selected row, the button offers to print the selection. The access letter
    // is given again after each new text.
    boutonPrint_->setText(account_->ListOperation.SelCount() > 1 ? mFenetre1::bPrintSelection() : mFenetre1::bPrint());
    framework::AccessLetter::Give(*boutonPrint_, u'i');
}

void Fenetre1::montrePointage(bool pointee)
{
    // The letter p is given again because the text has just been replaced.
    buttonPointage_->setText(pointee ? mFenetre1::bDePointage() : mFenetre1::bPointage());
    framework::AccessLetter::Give(*buttonPointage_, u'p');
}

// ---- Window events ----

void Fenetre1::Event_Open()
{
    // A4 portrait with 10 mm margins on every side. It belongs to the window and is not saved with
    // the account.
    PageSetup = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                            QPageLayout::Millimeter);
    // Debit, credit and balance align on the decimal point, each shifted 20 pixels left. Their
    // widths follow the longest amount the account holds in that column.
    for (int column : {Compte::ColDebit, Compte::ColCredit, Compte::ColSolde}) {
        listOperation_->SetColumnAlignment(column, framework::ListView::Alignment::Decimal);
        listOperation_->SetColumnAlignmentOffset(column, -20);
        // As wide as the widest amount, as the printout's columns are.
        listOperation_->SetColumnWidestText(column, [this, column] {
            return QStringList{account_->MontantLePlusLong(column)};
        });
    }
    // Every date has this shape: the description gives up the room first.
    listOperation_->SetColumnWidestText(Compte::ColDate, [] { return QStringList{QStringLiteral("00/00/0000")}; });
}

void Fenetre1::Event_Activate()
{
    // The grid preferences are read again on each activation, so a change to them shows once a
    // window is brought to the front.
    listOperation_->SetGridLinesHorizontal(routines::gLignesHori ? framework::ListView::GridThinDotted
                                                                 : framework::ListView::GridNone);
    listOperation_->SetGridLinesVertical(routines::gLignesVerti ? framework::ListView::GridThinDotted
                                                                : framework::ListView::GridNone);
}

// Intentionally empty: deactivation needs no action in this window.
void Fenetre1::Event_Deactivate()
{
}

void Fenetre1::Event_EnableMenuItems()
{
    // An item that is absent from the menu bar is skipped instead of being dereferenced.
    const auto enable = [this](const QString& name, bool enabled) {
        if (framework::MenuItem* item = MenuBarItem(name))
            item->SetEnabled(enabled);
    };
    for (const QString& name :
         {MenuItems::FileImport, MenuItems::FileExporter, MenuItems::FileSave, MenuItems::FilePrint,
          MenuItems::FilePrintSetup, MenuItems::SaveAs, MenuItems::CalculSoldeBanque, MenuItems::CalculSoldes,
          MenuItems::OpAutoMois, MenuItems::OpAutoAnnee, MenuItems::EditClear, MenuItems::EditionChercher,
          MenuItems::EditionChercherencore})
        enable(name, true);
    // Statistics need at least two rows.
    enable(MenuItems::CalculStatistiques, account_->ListOperation.ListCount() > 1);
    const bool plusieurs = account_->ListOperation.SelCount() > 1;
    // Printing the selection and exporting the selection both apply only when more than one row is
    // selected. The export item's text changes to match.
    enable(MenuItems::FilePrintSelect, plusieurs);
    if (framework::MenuItem* exporter = MenuBarItem(MenuItems::FileExporter))
        exporter->SetText(plusieurs ? mMenu::mExporterSelect() : mMenu::mExporter());
}

// True cancels the close. An unchanged account closes at once. "Ne pas enregistrer" closes without
// saving. "Annuler" keeps the window open. "Enregistrer" closes only if the save actually wrote
// the file.
bool Fenetre1::Event_CancelClose(bool)
{
    // The entry window closes with the account, once the closing is
    // certain: cancelled, what was typed there is still there.
    if (!account_->bmodif)
        return false;
    // The guard keeps the timer from saving while the question is open.
    Occupe occupe(occupe_);
    Erreurs::JoueSon(son(routines::SonAlerte));
    const QString reponse = demandeSaveChanges();
    if (reponse.compare(SaveChanges::NePasEnregistrer, Qt::CaseInsensitive) == 0)
        return false;
    if (reponse.compare(SaveChanges::Annuler, Qt::CaseInsensitive) == 0)
        return true;
    if (reponse.compare(SaveChanges::Enregistrer, Qt::CaseInsensitive) == 0)
        return !enregistre(false);
    // No answer of the three (the question was dismissed otherwise): the
    // changes are not thrown away.
    return true;
}

QString Fenetre1::demandeSaveChanges()
{
    // An installed SaveChanges service answers in place of the shared sheet.
    if (const auto& answer = Fenetre1Services::Installed().SaveChanges)
        return answer(*this);
    return SaveChanges::Shared()->Demande(this);
}

void Fenetre1::Event_Close()
{
    // The entry window is closed before the satellite windows are told the register window is
    // going.
    fermeSaisie();
    emit Fermeture(this);
}

void Fenetre1::fermeSaisie()
{
    if (!myWsaisie)
        return;
    // Closing can destroy the entry window, which turns the QPointer null, or it can leave it
    // open. The pointer is dropped only when the window is gone or closed, so an entry window that
    // stays open is still tracked.
    myWsaisie->Close();
    if (!myWsaisie || myWsaisie->IsClosed())
        myWsaisie = nullptr;
}

void Fenetre1::Event_Minimize()
{
    // The entry window is hidden rather than closed, so what was typed in it is kept.
    if (myWsaisie)
        myWsaisie->Hide();
}

void Fenetre1::Event_Maximize()
{
    // Zooming restores the designed proportional widths from LargeursColonnesZoom.
    listOperation_->SetColumnWidths(LargeursColonnesZoom);
}

bool Fenetre1::Event_KeyDown(const QString&)
{
    // A confirmed change to the initial balance recalculates both balances at the next key press,
    // once, and the flag is then cleared. Returning false lets the key go on to its control.
    if (bModifSoldeInit) {
        account_->CalcSolde();
        account_->CalcSoldeBanque();
        bModifSoldeInit = false;
    }
    return false;
}

bool Fenetre1::Event_ConstructContextualMenu(QMenu& base, int, int)
{
    // The texts match those tested in Event_ContextualMenuAction, which compares them without the
    // access letter and ignoring case.
    base.addAction(framework::AccessLetter::Marked(mFenetre1::bPointage(), u'p'));
    base.addAction(framework::AccessLetter::Marked(mMenu::mModifier(), u'm'));
    base.addAction(framework::AccessLetter::Marked(mFenetre1::bSupprimer(), u's'));
    return true;
}

bool Fenetre1::Event_ContextualMenuAction(const QString& itemText)
{
    const auto est = [&itemText](const QString& text) { return itemText.compare(text, Qt::CaseInsensitive) == 0; };
    if (est(mFenetre1::bPointage())) {
        PointageOperations();
    } else if (est(mMenu::mModifier())) {
        // When the window has no entry window, an installed NouveauWSaisie service makes one. The
        // entry window is shown above this window before the selected operation is loaded into it.
        if (!myWsaisie) {
            if (const auto& nouveau = Fenetre1Services::Installed().NouveauWSaisie)
                myWsaisie = nouveau(*this);
        }
        if (myWsaisie)
            myWsaisie->ShowAbove(this);
        ModifOperation();
    } else if (est(mFenetre1::bSupprimer())) {
        SupOperations();
    }
    return false;
}

bool Fenetre1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == listOperation_ && event->type() == QEvent::KeyPress) {
        // Suppr deletes the selected operations after the same question as the
        // delete button; in a field it keeps deleting characters.
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is masked out, so the keypad's Delete key counts too. Delete with Shift,
        // Control or another modifier passes through unhandled.
        if (key->key() == Qt::Key_Delete && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            SupOperations();
            // The key is consumed, so the list never sees it.
            return true;
        }
        return Window::eventFilter(watched, event);
    }
    // Events for other watched objects get the base handling.
    if (watched != fieldSoldeInit_)
        return Window::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // The second click of a double click is a mouse-down all the same.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        // A handled click is consumed; an unhandled one also reaches the field.
        if (FieldSoldeInit_MouseDown(at.x(), at.y()))
            return true;
        break;
    }
    case QEvent::KeyPress: {
        // Return and Enter reach the handler as the characters 13 and 3.
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->key() == Qt::Key_Return  ? QString(QChar(13))
                             : key->key() == Qt::Key_Enter ? QString(QChar(3))
                                                           : key->text();
        // A handled key is consumed; an unhandled one also reaches the field.
        if (FieldSoldeInit_KeyDown(text))
            return true;
        break;
    }
    case QEvent::FocusOut:
        // Focus loss is only reported to the handler; the field still receives the event.
        FieldSoldeInit_LostFocus();
        break;
    default:
        break;
    }
    return Window::eventFilter(watched, event);
}

// ---- Saving ----

bool Fenetre1::enregistre(bool keepOrder)
{
    // The guard holds the timer off for the whole save, including any dialog. The frame is taken
    // first so the file records where the window stands.
    Occupe occupe(occupe_);
    retientCadre();
    // An account without a file goes through Save As; otherwise it is written in place, with
    // keepOrder passed on.
    const bool written = showSaveFailure(account_->myFile().isEmpty() ? account_->EnregistreSous()
                                                                      : account_->Enregistre(keepOrder));
    // Retitles afterwards, because the file name or the modified mark may have changed.
    afficheTitre();
    return written;
}

bool Fenetre1::SaveAccount(bool keepOrder)
{
    // Unlike enregistre, this takes no frame, does not retitle, does not count as busy, and does
    // not fall back to Save As for an account that has no file.
    return showSaveFailure(account_->Enregistre(keepOrder));
}

bool Fenetre1::showSaveFailure(const Compte::SaveOutcome& outcome)
{
    // An empty failure text means there is nothing to report. The returned value is whether the
    // file was written, whatever the message says.
    if (!outcome.failure.isEmpty())
        Erreurs::ErreurStr(outcome.failure, this);
    return outcome.written;
}

void Fenetre1::Timer1_Action()
{
    // Only a changed account with a file is written, and never while a
    // save or a question is under way: an unchanged window must not
    // overwrite what another window saved to the same file.
    if (IsClosed() || occupe_ > 0 || QApplication::activeModalWidget())
        return;
    if (!account_->bmodif || account_->myFile().isEmpty() || !routines::gSauvegardeAuto)
        return;
    // The flag tells confirmOverwriteChangedFile that the timer is saving. It is cleared again
    // right after the synchronous save. keepOrder is true here, unlike the Save command.
    sauvegardeAuto_ = true;
    enregistre(true);
    sauvegardeAuto_ = false;
}

// ---- Menu handlers ----

void Fenetre1::AddMenuHandlers()
{
    // Adapts each handler to the menu callback. The handler's bool result is discarded; every
    // handler here returns false.
    const auto add = [this](const QString& name, bool (Fenetre1::*handler)()) {
        AddMenuHandler(name, [this, handler] { (this->*handler)(); });
    };
    add(MenuItems::FileSave, &Fenetre1::_FileSave_Action);
    add(MenuItems::FileImport, &Fenetre1::_FileImport_Action);
    add(MenuItems::CalculSoldeBanque, &Fenetre1::_CalculSoldeBanque_Action);
    add(MenuItems::SaveAs, &Fenetre1::_SaveAs_Action);
    add(MenuItems::CalculSoldes, &Fenetre1::_CalculSoldes_Action);
    add(MenuItems::OpAutoMois, &Fenetre1::_OpAutoMois_Action);
    add(MenuItems::OpAutoAnnee, &Fenetre1::_OpAutoAnnee_Action);
    add(MenuItems::EditionChercherencore, &Fenetre1::_EditionChercherencore_Action);
    add(MenuItems::EditionChercher, &Fenetre1::_EditionChercher_Action);
    add(MenuItems::CalculStatistiques, &Fenetre1::_CalculStatistiques_Action);
    add(MenuItems::FileExporter, &Fenetre1::_FileExporter_Action);
    add(MenuItems::FilePrint, &Fenetre1::_FilePrint_Action);
    add(MenuItems::FilePrintSelect, &Fenetre1::_FilePrintSelect_Action);
    add(MenuItems::FileFermer, &Fenetre1::_FileFermer_Action);
    add(MenuItems::FilePrintSetup, &Fenetre1::_FilePrintSetup_Action);
    add(MenuItems::CalculBudget, &Fenetre1::_CalculBudget_Action);
    add(MenuItems::EditClear, &Fenetre1::_EditClear_Action);
}

bool Fenetre1::_FileSave_Action()
{
    enregistre(false);
    return false;
}

bool Fenetre1::_FileImport_Action()
{
    if (const auto& importer = Fenetre1Services::Installed().Importer)
        importer(*this);
    return false;
}

bool Fenetre1::_CalculSoldeBanque_Action()
{
    account_->CalcSoldeBanque();
    return false;
}

bool Fenetre1::_SaveAs_Action()
{
    Occupe occupe(occupe_);
    retientCadre();
    showSaveFailure(account_->EnregistreSous());
    afficheTitre();
    return false;
}

bool Fenetre1::_CalculSoldes_Action()
{
    account_->CalcSolde();
    return false;
}

bool Fenetre1::_OpAutoMois_Action()
{
    if (const auto& opAutoMois = Fenetre1Services::Installed().OpAutoMois)
        opAutoMois(*this);
    // The account is marked changed after the service runs, even when no service is installed.
    account_->MarqueModifie();
    return false;
}

bool Fenetre1::_OpAutoAnnee_Action()
{
    if (const auto& opAutoAnnee = Fenetre1Services::Installed().OpAutoAnnee)
        opAutoAnnee(*this);
    account_->MarqueModifie();
    return false;
}

bool Fenetre1::_EditionChercherencore_Action()
{
    SearchOn();
    return false;
}

bool Fenetre1::_EditionChercher_Action()
{
    doSearch();
    return false;
}

bool Fenetre1::_CalculStatistiques_Action()
{
    if (account_->ListOperation.ListCount() < 1)
        return false;
    // Statistics work on rows in ascending date order, so the list is re-sorted unless its current
    // sort key is already 1.
    if (account_->TriListOperation() != 1)
        account_->TriParDateUp();
    if (const auto& statistiques = Fenetre1Services::Installed().Statistiques)
        statistiques(*this);
    return false;
}

bool Fenetre1::_FileExporter_Action()
{
    if (const auto& exporter = Fenetre1Services::Installed().Exporter)
        exporter(*this);
    return false;
}

bool Fenetre1::_FilePrint_Action()
{
    // Prints every row, from the first to ListCount, 1-based.
    if (const auto& imprimer = Fenetre1Services::Installed().Imprimer)
        imprimer(*this, 1, account_->ListOperation.ListCount());
    return false;
}

bool Fenetre1::_FilePrintSelect_Action()
{
    BoutonPrint_Action();
    return false;
}

void Fenetre1::BoutonPrint_Action()
{
    const auto& imprimer = Fenetre1Services::Installed().Imprimer;
    if (!imprimer)
        return;
    // With fewer than two rows selected, the whole list is printed. Otherwise the start is the
    // selected index made 1-based and the count is passed negated: index 3 with three rows
    // selected gives 4 and -3.
    if (account_->ListOperation.SelCount() < 2)
        imprimer(*this, 1, account_->ListOperation.ListCount());
    else
        imprimer(*this, account_->ListOperation.ListIndex() + 1, -account_->ListOperation.SelCount());
}

bool Fenetre1::_FileFermer_Action()
{
    Close();
    return false;
}

bool Fenetre1::_FilePrintSetup_Action()
{
    if (const auto& formatImpression = Fenetre1Services::Installed().FormatImpression)
        formatImpression(*this);
    return false;
}

bool Fenetre1::_CalculBudget_Action()
{
    if (const auto& budget = Fenetre1Services::Installed().Budget)
        budget(*this);
    return false;
}

bool Fenetre1::_EditClear_Action()
{
    // Deletes the selected operations, as the Delete key in the list and the contextual Delete
    // command do.
    SupOperations();
    return false;
}
