/*
 * Builds the floating operation-entry form and binds it to a register window. The constructor lays
 * out the window and creates the controls, and connectHandlers wires their signals to the
 * handlers. Set then attaches a Fenetre1, places the form at the account's saved position and
 * empties it. Get(row) loads a register row into the fields, or empties the form for a new
 * operation; it records the row in pNumOp and a persistent index to the edited operation. The
 * register reaches the form only through the two functions that Installe places in
 * Fenetre1Services.
 */
#include "entry/wSaisie.h"

#include "entry/ControlesSaisie.h"
#include "entry/EFCompletion.h"
#include "entry/MenusSaisie.h"
#include "framework/core/Clock.h"
#include "framework/core/LocalizedStrings.h"
#include "framework/gui/AccessLetter.h"
#include "framework/gui/CheckBox.h"
#include "framework/gui/Fonts.h"
#include "framework/gui/Label.h"
#include "framework/gui/Line.h"
#include "framework/gui/PointerWatcher.h"
#include "framework/gui/PopupMenu.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/TextField.h"
#include "framework/gui/UpDownArrows.h"
#include "register/Compte.h"
#include "register_window/Fenetre1.h"
#include "register_window/Fenetre1Services.h"
#include "settings/Settings.h"
#include "text/Erreurs.h"
#include "text/MenuItems.h"
#include "text/RoutinesTexts.h"
#include "text/mSaisie.h"

using framework::CheckBox;
using framework::Label;
using framework::PopupMenu;
using framework::PushButton;
using framework::TextField;
using framework::UpDownArrows;

namespace {

constexpr int textSize = ControlesSaisie::TailleTexte;

} // namespace

wSaisie::wSaisie() : Window(Kind::Floating, 422, 289)
{
    // No cancel button.
    SetClosedByEscape(true);
    // Layout sets the title and window behaviour before the controls are created inside Content.
    Layout();
    CreateControls();
}

wSaisie::~wSaisie() = default;

void wSaisie::Layout()
{
    SetTitle(mSaisie::TitreSaisieOp());
    SetResizable(false);
    SetCloseBox(true);
    // Shown once placed at the account's position: shown first, the window
    // manager would place it itself and report that place late.
    SetVisibleAtCreation(false);
}

void wSaisie::CreateControls()
{
    // Every control must exist before connectHandlers, which connects to each of them.
    _CreateControls0();
    connectHandlers();
}

void wSaisie::_CreateControls0()
{
    // The date controls come first, then the operation controls, which also build menus_, then the
    // buttons.
    createDateControls();
    createOperationControls();
    createButtons();
}

void wSaisie::createDateControls()
{
    QWidget* content = Content();
    // The initial texts "15", "12" and "2000" last only until Set empties the form with the
    // account's entry date.
    fieldJour = ControlesSaisie::Champ(content, QRect(13, 31, 27, 22), QStringLiteral("15"), mSaisie::helpJour(),
                                       mSaisie::efJour());
    // The label gets the access letter j and hands it on to fieldJour, so the letter puts the
    // focus in the field rather than on the label.
    framework::AccessLetter::Give(*ControlesSaisie::Etiquette(content, QRect(6, 10, 53, 16), mSaisie::efJour(),
                                                              Qt::AlignHCenter),
                                  u'j', fieldJour);
    fieldMois = ControlesSaisie::Champ(content, QRect(70, 31, 27, 22), QStringLiteral("12"), mSaisie::HelpMois(),
                                       mSaisie::efMois());
    framework::AccessLetter::Give(*ControlesSaisie::Etiquette(content, QRect(59, 10, 57, 16), mSaisie::efMois(),
                                                              Qt::AlignHCenter),
                                  u'm', fieldMois);
    fieldAnnee = ControlesSaisie::Champ(content, QRect(127, 31, 48, 22), QStringLiteral("2000"), mSaisie::HelpAnnee(),
                                        mSaisie::efAnnee());
    framework::AccessLetter::Give(*ControlesSaisie::Etiquette(content, QRect(127, 10, 68, 16), mSaisie::efAnnee(),
                                                              Qt::AlignHCenter),
                                  u'a', fieldAnnee);
    arrowsJour = ControlesSaisie::Fleches(content, QRect(41, 29, 13, 23), mSaisie::JourSuivant(),
                                          mSaisie::JourPrecedent());
    arrowsMois = ControlesSaisie::Fleches(content, QRect(98, 30, 13, 23), mSaisie::MoisSuivant(),
                                          mSaisie::MoisPrecedent());
    arrowsAnnee = ControlesSaisie::Fleches(content, QRect(176, 30, 13, 23), mSaisie::AnneeSuivante(),
                                           mSaisie::AnneePrecedente());
    pushButtonToday = new PushButton(content, QRect(41, 61, 117, 20), mSaisie::Aujourdhui());
    framework::AccessLetter::Give(*pushButtonToday, u'u');
}

void wSaisie::createOperationControls()
{
    QWidget* content = Content();
    framework::Label* cheque = ControlesSaisie::Etiquette(content, QRect(221, 66, 67, 14), mSaisie::efNcheque(),
                                                          Qt::AlignLeft);
    // Two short rules at the left edge, at heights 83 and 158.
    new framework::Line(content, QPoint(0, 83), QPoint(4, 83));
    new framework::Line(content, QPoint(0, 158), QPoint(4, 158));
    fieldDebit = ControlesSaisie::Champ(content, QRect(308, 139, 80, 25), QString(), mSaisie::helpFieldDebit(),
                                        mSaisie::efDebit());
    framework::AccessLetter::Give(*ControlesSaisie::Etiquette(content, QRect(245, 142, 60, 16), mSaisie::efDebit(),
                                                              Qt::AlignLeft),
                                  u'd', fieldDebit);
    framework::Label* credit = ControlesSaisie::Etiquette(content, QRect(245, 179, 60, 16), mSaisie::efCredit(),
                                                          Qt::AlignLeft);
    fieldCredit = ControlesSaisie::Champ(content, QRect(308, 176, 80, 25), QString(), mSaisie::helpFieldCredit(),
                                         mSaisie::efCredit());
    framework::AccessLetter::Give(*credit, u'c', fieldCredit);
    // Amounts keep their sign and cents in sight, however many digits.
    fieldDebit->SetShowsTextWhole();
    fieldCredit->SetShowsTextWhole();
    // fieldPointage stays hidden and disabled. It only holds the pointing mark: chargeLigne fills
    // it from the row, CBpointage_Action writes it and Get sets the check box from it.
    fieldPointage = ControlesSaisie::Champ(content, QRect(6, 238, 80, 22), QString(), QString(), mSaisie::efPointage());
    fieldPointage->setVisible(false);
    fieldPointage->setEnabled(false);
    menuType = ControlesSaisie::Menu(content, QRect(216, 29, 186, 25), mSaisie::HelpMenuType(), mSaisie::efNature());
    fieldCheque = ControlesSaisie::Champ(content, QRect(300, 62, 93, 25), QString(), mSaisie::helpFieldCheque(),
                                         mSaisie::efNcheque());
    framework::AccessLetter::Give(*cheque, u'n', fieldCheque);
    menuCategorie = ControlesSaisie::Menu(content, QRect(221, 95, 189, 25), mSaisie::helpMenuCategorie(),
                                          mSaisie::efCategorie());
    menuLibelle = ControlesSaisie::Menu(content, QRect(12, 127, 195, 25), mSaisie::helpMenuLibelle(),
                                        mSaisie::efLibelle());
    cbPointage = new CheckBox(content, QRect(40, 173, 100, 20), mSaisie::efPointage());
    framework::AccessLetter::Give(*cbPointage, u'p');
    // The description field proposes known descriptions once Set gives it a source.
    fieldLibelle = new EFCompletion(content, QRect(10, 93, 197, 22));
    fieldLibelle->setAccessibleName(mSaisie::efDescription());
    // menus_ holds the three menus' pointers, so it is built only after all three exist.
    menus_ = MenusSaisie(menuType, menuCategorie, menuLibelle);
}

void wSaisie::createButtons()
{
    QWidget* content = Content();
    ecritOpMens = new PushButton(content, QRect(12, 237, 304, 20), mSaisie::bEcritureOpeAuto());
    ecritOpMens->setFont(framework::Fonts::System(textSize));
    ecritOpMens->setToolTip(mSaisie::HelpOpMens());
    framework::AccessLetter::Give(*ecritOpMens, u'é');
    // The watcher carries the button's pointer moves and wheel turns to the handlers that
    // connectHandlers installs.
    ecritOpMensWatcher_ = new framework::PointerWatcher(ecritOpMens);
    bouttonOK = new PushButton(content, QRect(322, 238, 71, 20), routines::bOK());
    bouttonOK->setFont(framework::Fonts::System(textSize));
    // As the default button, OK is the one Return triggers.
    bouttonOK->SetDefault(true);
    framework::AccessLetter::Give(*bouttonOK, u'o');
}

void wSaisie::connectHandlers()
{
    connect(arrowsJour, &UpDownArrows::Up, this, &wSaisie::ArrowsJour_Up);
    connect(arrowsJour, &UpDownArrows::Down, this, &wSaisie::ArrowsJour_Down);
    connect(arrowsMois, &UpDownArrows::Up, this, &wSaisie::ArrowsMois_Up);
    connect(arrowsMois, &UpDownArrows::Down, this, &wSaisie::ArrowsMois_Down);
    connect(arrowsAnnee, &UpDownArrows::Up, this, &wSaisie::ArrowsAnnee_Up);
    connect(arrowsAnnee, &UpDownArrows::Down, this, &wSaisie::ArrowsAnnee_Down);
    connect(menuLibelle, &PopupMenu::Change, this, &wSaisie::MenuLibelle_Change);
    connect(ecritOpMens, &PushButton::clicked, this, &wSaisie::EcritOpMens_Action);
    connect(bouttonOK, &PushButton::clicked, this, &wSaisie::BouttonOK_Action);
    connect(pushButtonToday, &PushButton::clicked, this, &wSaisie::PushButtonToday_Action);
    connect(cbPointage, &CheckBox::Action, this, &wSaisie::CBpointage_Action);
    // Typed, stepped, "Aujourd'hui", a row loaded, "OK" padding them: the
    // month button follows every change of the month shown.
    for (TextField* field : {fieldMois, fieldAnnee})
        connect(field, &TextField::textChanged, this, &wSaisie::SetBtOpeAutos);
    for (PopupMenu* popup : {menuType, menuCategorie, menuLibelle})
        connect(popup, &PopupMenu::AboutToChoose, this, [this] { menus_.MetAJour(); });
    ecritOpMensWatcher_->MouseMove = [this](int x, int y, Qt::KeyboardModifiers modifiers) {
        // Only whether Alt is held is passed on, as a bool.
        EcritOpMens_MouseMove(x, y, modifiers & Qt::AltModifier);
    };
    ecritOpMensWatcher_->MouseWheel = [this](int x, int y, int deltaX, int deltaY) {
        return EcritOpMens_MouseWheel(x, y, deltaX, deltaY);
    };
}

// ---- Binding and loading ----

void wSaisie::Set(Fenetre1& registre)
{
    // The window is kept in pCompte_. compte() goes through it, so once the register window is
    // gone the form sees no account.
    Compte* account = &registre.account();
    pCompte_ = &registre;
    connect(&registre, &Fenetre1::DernierMoisEcritChange, this, &wSaisie::SetBtOpeAutos);
    // The form opens where the account last kept it.
    SetLeft(account->SaisieLeft());
    SetTop(account->SaisieTop());
    // The source reads compte() at each keystroke, so it follows the register and yields null once
    // the account is gone.
    fieldLibelle->Set([this]() -> const DescriptionIndex* {
        const Compte* courant = compte();
        return courant ? &courant->Descriptions() : nullptr;
    });
    // videFormulaire reads the entry date from compte(), so it must come after pCompte_ is set.
    videFormulaire();
    fieldJour->setFocus();
    fieldJour->selectAll();
}

void wSaisie::Get(int row)
{
    Compte* registre = compte();
    if (!registre)
        return;
    // The menus are refilled first so that the rows chosen while loading match the current lists.
    menus_.MetAJour();
    // A row past the end means a new operation. For example, with 10 operations, row 10 becomes
    // -1.
    if (row >= registre->ListOperation.ListCount())
        row = -1;
    pNumOp = row;
    if (row < 0) {
        operationModifiee_ = QPersistentModelIndex();
        videFormulaire();
    } else {
        // A persistent index follows the operation when the model moves rows, so the edited
        // operation can still be found after a sort.
        operationModifiee_ = QPersistentModelIndex(registre->ListOperation.index(row, 0));
        chargeLigne(row);
    }
    // The check box follows the mark: the single space set by videFormulaire, or the row's
    // pointing cell.
    cbPointage->SetValue(Compte::EstPointee(fieldPointage->text()));
    SetBtOpeAutos();
    fieldJour->setFocus();
    fieldJour->selectAll();
}

void wSaisie::NouvelleOperation()
{
    // Begun: a description or an amount typed and not yet validated, which
    // "OK" would have emptied.
    const bool commencee = pNumOp == -1
                           && !(fieldLibelle->Text().isEmpty() && fieldDebit->text().isEmpty()
                                && fieldCredit->text().isEmpty());
    if (!commencee) {
        Get(-1);
        return;
    }
    // A begun operation is kept as typed; only the month button and the focus are refreshed.
    SetBtOpeAutos();
    fieldJour->setFocus();
    fieldJour->selectAll();
}

void wSaisie::videFormulaire()
{
    // compte() must not be null here: Set calls this after binding, and Get only after its own
    // null check.
    Compte* registre = compte();
    // A single space stands for "not pointed".
    fieldPointage->setText(QStringLiteral(" "));
    fieldJour->setText(registre->joursaisie());
    fieldMois->setText(registre->moissaisie());
    fieldAnnee->setText(registre->anneesaisie());
    SelNature(QString());
    fieldLibelle->SetText(QString());
    SelCategorie(QString());
    fieldDebit->clear();
    fieldCredit->clear();
    cbPointage->SetValue(false);
}

void wSaisie::chargeLigne(int row)
{
    const framework::ListBoxModel& list = compte()->ListOperation;
    // The date cell is read by position: two day characters, a separator, two month characters, a
    // separator, then four year characters at the end.
    const QString date = list.Cell(row, Compte::ColDate);
    fieldPointage->setText(list.Cell(row, Compte::ColPointage));
    // PointageSave keeps the mark as it was loaded.
    PointageSave = fieldPointage->text();
    fieldJour->setText(date.left(2));
    fieldMois->setText(date.mid(3, 2));
    fieldAnnee->setText(date.right(4));
    // SelNature may also fill fieldCheque, so it runs before the other fields are set.
    SelNature(list.Cell(row, Compte::ColNature));
    fieldLibelle->SetText(list.Cell(row, Compte::ColDescription));
    SelCategorie(list.Cell(row, Compte::ColCategorie));
    fieldDebit->setText(list.Cell(row, Compte::ColDebit));
    fieldCredit->setText(list.Cell(row, Compte::ColCredit));
}

Fenetre1* wSaisie::Registre() const
{
    return pCompte_.data();
}

Compte* wSaisie::compte() const
{
    return pCompte_ ? &pCompte_->account() : nullptr;
}

// ---- Pop-up menus ----

void wSaisie::Event_Open()
{
    menus_.MetAJour();
    // "Fermer" typed here closes this window, not the account behind it.
    AddMenuHandler(MenuItems::FileFermer, [this] { Close(); });
}

void wSaisie::SelCategorie(const QString& text)
{
    menus_.SelCategorie(text);
}

void wSaisie::SelType(const QString& text)
{
    menus_.SelType(text);
}

// A text found among the natures selects its row. A text starting with a digit is a cheque number:
// for example, "1234" goes into fieldCheque and the cheque nature is selected. Any other text
// clears the selection and puts the account's cheque number into the field.
void wSaisie::SelNature(const QString& text)
{
    menus_.MetAJour();
    const int row = MenusSaisie::ChercheNature(text);
    if (row >= 0) {
        menuType->SetListIndex(row);
    } else if (!text.isEmpty() && text[0] >= u'0' && text[0] <= u'9') {
        fieldCheque->setText(text);
        SelNatureCheque();
    } else {
        menuType->SetListIndex(-1);
        if (Compte* registre = compte())
            fieldCheque->setText(registre->numerocheque());
    }
}

void wSaisie::SelNatureCheque()
{
    // nature00 is passed as the text to select, which MenusSaisie matches like any other nature.
    SelType(routines::nature00());
}

// ---- Date, pointing, position ----

void wSaisie::PushButtonToday_Action()
{
    const QDate today = framework::Clock::Today();
    // The numbers have no leading zero, for example 5 rather than "05".
    fieldJour->setText(QString::number(today.day()));
    fieldMois->setText(QString::number(today.month()));
    fieldAnnee->setText(QString::number(today.year()));
    // setText already triggers SetBtOpeAutos through textChanged, so this is one more call after
    // all three fields change.
    SetBtOpeAutos();
}

void wSaisie::CBpointage_Action()
{
    // A checked box writes MarquePointee; an unchecked one writes an empty text, not the space
    // videFormulaire uses.
    fieldPointage->setText(cbPointage->Value() ? Compte::MarquePointee : QString());
}

void wSaisie::Event_Moved()
{
    // Each move is passed to the account, so the position is current without waiting for the
    // close.
    if (Compte* registre = compte())
        registre->PlaceSaisie(Left(), Top());
}

void wSaisie::Event_Close()
{
    if (Compte* registre = compte()) {
        // On close, the account keeps the form's place for the next form it opens.
        registre->KeepEntryPlace(Left(), Top());
    }
    // The register's pointer is cleared only when it still names this form, so a newer form is
    // never cut off.
    if (Fenetre1* fenetre = pCompte_.data(); fenetre && fenetre->myWsaisie == this)
        fenetre->myWsaisie = nullptr;
}

void wSaisie::Installe(Fenetre1Services& services)
{
    // The service creates a form, binds it to the given register and returns it unshown.
    services.NouveauWSaisie = [](Fenetre1& fenetre) -> framework::Window* {
        // Shown by the register, above it; shown here too, it would be
        // hidden and shown again at once.
        auto* saisie = framework::Window::Create<wSaisie>();
        saisie->Set(fenetre);
        return saisie;
    };
    // A window that is not a wSaisie is ignored. A negative row goes through NouvelleOperation,
    // which keeps an operation already begun, and any other row is loaded by Get.
    services.wSaisieGet = [](framework::Window& window, int row) {
        auto* saisie = qobject_cast<wSaisie*>(&window);
        if (!saisie)
            return;
        if (row < 0)
            saisie->NouvelleOperation();
        else
            saisie->Get(row);
    };
}

QString wSaisie::OperationDisparue()
{
    // The text is looked up under its key, with the French text as the fallback when no
    // translation is found.
    return framework::GetLocalizedString(QStringLiteral("mSaisie.OperationDisparue"),
                                         QStringLiteral("L'opération modifiée n'est plus dans le registre."));
}

// ---- Accessors ----

TextField* wSaisie::FieldJour() const
{
    // Each accessor returns the control itself, so callers read and drive the live form.
    return fieldJour;
}
TextField* wSaisie::FieldMois() const
{
    return fieldMois;
}
TextField* wSaisie::FieldAnnee() const
{
    return fieldAnnee;
}
TextField* wSaisie::FieldDebit() const
{
    return fieldDebit;
}
TextField* wSaisie::FieldCredit() const
{
    return fieldCredit;
}
TextField* wSaisie::FieldPointage() const
{
    return fieldPointage;
}
UpDownArrows* wSaisie::ArrowsJour() const
{
    return arrowsJour;
}
UpDownArrows* wSaisie::ArrowsMois() const
{
    return arrowsMois;
}
UpDownArrows* wSaisie::ArrowsAnnee() const
{
    return arrowsAnnee;
}
PopupMenu* wSaisie::MenuType() const
{
    return menuType;
}
TextField* wSaisie::FieldCheque() const
{
    return fieldCheque;
}
PopupMenu* wSaisie::MenuCategorie() const
{
    return menuCategorie;
}
PopupMenu* wSaisie::MenuLibelle() const
{
    return menuLibelle;
}
PushButton* wSaisie::EcritOpMens() const
{
    return ecritOpMens;
}
PushButton* wSaisie::BouttonOK() const
{
    return bouttonOK;
}
PushButton* wSaisie::PushButtonToday() const
{
    return pushButtonToday;
}
CheckBox* wSaisie::CBpointage() const
{
    return cbPointage;
}
EFCompletion* wSaisie::FieldLibelle() const
{
    return fieldLibelle;
}
