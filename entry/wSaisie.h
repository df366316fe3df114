#pragma once

#include "entry/MenusSaisie.h"
#include "framework/gui/Window.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>
#include <QStringList>

class Compte;
class EFCompletion;
class Fenetre1;
struct Fenetre1Services;
class oLigne;

namespace framework {
class CheckBox;
class Label;
class PointerWatcher;
class PopupMenu;
class PushButton;
class TextField;
class UpDownArrows;
} // namespace framework

// The entry window of one register window: a small floating window in which
// the user types a new operation of the account or modifies one operation
// of its register. "OK" checks the form in a fixed order, hands the
// operation to the register in date order and clears the form for the next
// one; the window stays open.
//
// It is bound once (Set) to its register window, which is also the account
// (Compte), and loaded after every opening (Get). A modification is
// tied to the operation loaded, not to its row number, so that sorting,
// deleting or inserting rows meanwhile cannot make "OK" replace another
// operation.
class wSaisie : public framework::Window
{
    Q_OBJECT
public:
    wSaisie();
    ~wSaisie() override;

    // Binds the window to registre, places it where the account remembers
    // it and clears the form.
    void Set(Fenetre1& registre);
    // Loads the form: row < 0 (or a row the register does not have) for a
    // new operation, else that row of the register for a modification.
    void Get(int row);
    // "Saisie": a new operation. One begun (a description or an amount
    // typed) and not yet validated keeps what was typed, so that bringing
    // the window back loses nothing; otherwise, and in place of a
    // modification, the form is loaded empty.
    void NouvelleOperation();

    // Select the first entry of the settings list equal to text (letter case
    // ignored) in its pop-up menu, or no row.
    void SelCategorie(const QString& text);
    void SelType(const QString& text);
    // As SelType; a text that is no nature but starts with a digit is a
    // cheque number: "Cheque" is chosen and the number shown.
    void SelNature(const QString& text);
    void SelNatureCheque();

    // The register window and its account; nullptr before Set and once the
    // register window is gone.
    Fenetre1* Registre() const;
    Compte* compte() const;

    // -1: a new operation; otherwise the row loaded for modification.
    qint32 pNumOp = 0;
    // The mark of the row last loaded for modification.
    QString PointageSave;

    framework::TextField* FieldJour() const;
    framework::TextField* FieldMois() const;
    framework::TextField* FieldAnnee() const;
    framework::TextField* FieldDebit() const;
    framework::TextField* FieldCredit() const;
    framework::TextField* FieldPointage() const;
    framework::UpDownArrows* ArrowsJour() const;
    framework::UpDownArrows* ArrowsMois() const;
    framework::UpDownArrows* ArrowsAnnee() const;
    framework::PopupMenu* MenuType() const;
    framework::TextField* FieldCheque() const;
    framework::PopupMenu* MenuCategorie() const;
    framework::PopupMenu* MenuLibelle() const;
    framework::PushButton* EcritOpMens() const;
    framework::PushButton* BouttonOK() const;
    framework::PushButton* PushButtonToday() const;
    framework::CheckBox* CBpointage() const;
    EFCompletion* FieldLibelle() const;

    void ArrowsJour_Up();
    void ArrowsJour_Down();
    void ArrowsMois_Up();
    void ArrowsMois_Down();
    void ArrowsAnnee_Up();
    void ArrowsAnnee_Down();
    void MenuLibelle_Change();
    void EcritOpMens_Action();
    bool EcritOpMens_MouseWheel(int x, int y, int deltaX, int deltaY);
    // optionKey: the Option key (Alt under Qt) is held.
    void EcritOpMens_MouseMove(int x, int y, bool optionKey);
    void BouttonOK_Action();
    void PushButtonToday_Action();
    void CBpointage_Action();

    void Event_Open() override;
    void Event_Close() override;
    // The user moved the window.
    void Event_Moved() override;

    void JourDown();
    void JourUp();
    void MoisUp();
    void MoisDown();
    void AnneeUp();
    void AnneeDown();

    // Gives the register windows the making and the loading of their
    // entry window.
    static void Installe(Fenetre1Services& services);

    // Message when the operation being modified left the register.
    static QString OperationDisparue();

protected:
    // Enables the month button when the month shown comes after the last
    // month whose automatic operations were written; run whenever either
    // changes, so that no road leaves it enabled for a month written.
    void SetBtOpeAutos();

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void createDateControls();
    void createOperationControls();
    void createButtons();
    void connectHandlers();

    void videFormulaire();
    void chargeLigne(int row);

    // The checks of "OK", each reporting its own fault; false stops.
    bool verifieDate(oLigne& ligne);
    bool verifiePartieDate(framework::TextField* field, int lowest, int highest, int width, const QString& message,
                           QString& part, void (Compte::*retient)(const QString&));
    bool verifieNature(oLigne& ligne);
    bool verifieDescription(oLigne& ligne);
    bool verifieCategorie(oLigne& ligne);
    bool verifieMontants(oLigne& ligne);
    // Writes the operation; false when the operation being modified is gone,
    // the window then back to a new operation with the form kept.
    bool transmet(oLigne& ligne);
    void avanceNumeroCheque(bool natureCheque);
    void prepareOperationSuivante();

    // Steps a date field by one, carrying with carry when it wraps.
    void pas(framework::TextField* field, int step, int low, int high, void (wSaisie::*carry)());
    // The month of the form comes after the last month written.
    bool moisAEcrire() const;
    // Reports message, the keys given to the control it names (none: they
    // stay where they are).
    void erreur(const QString& message, QWidget* control);

    QPointer<Fenetre1> pCompte_;
    // The register row loaded for modification; it follows the row through
    // sorts, insertions and deletions, and is invalid once the row is gone.
    QPersistentModelIndex operationModifiee_;

    framework::TextField* fieldJour = nullptr;
    framework::TextField* fieldMois = nullptr;
    framework::TextField* fieldAnnee = nullptr;
    framework::TextField* fieldDebit = nullptr;
    framework::TextField* fieldCredit = nullptr;
    framework::TextField* fieldPointage = nullptr;
    framework::UpDownArrows* arrowsJour = nullptr;
    framework::UpDownArrows* arrowsMois = nullptr;
    framework::UpDownArrows* arrowsAnnee = nullptr;
    framework::PopupMenu* menuType = nullptr;
    framework::TextField* fieldCheque = nullptr;
    framework::PopupMenu* menuCategorie = nullptr;
    framework::PopupMenu* menuLibelle = nullptr;
    framework::PushButton* ecritOpMens = nullptr;
    framework::PushButton* bouttonOK = nullptr;
    framework::PushButton* pushButtonToday = nullptr;
    framework::CheckBox* cbPointage = nullptr;
    EFCompletion* fieldLibelle = nullptr;
    framework::PointerWatcher* ecritOpMensWatcher_ = nullptr;
    // The Option key or the wheel enabled the month button whatever the
    // dates: pressed then, it writes the month even when written already.
    bool ecritOpMensForce_ = false;
    MenusSaisie menus_;
};
