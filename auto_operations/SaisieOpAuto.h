#pragma once

#include "entry/MenusSaisie.h"
#include "framework/gui/Window.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QRect>
#include <QString>

class ListeOpAutos;
class oLigne;

namespace framework {
class Label;
class PopupMenu;
class PushButton;
class TextField;
class UpDownArrows;
} // namespace framework

// What the two entry windows of automatic operations share: a small floating
// window opened by its list window on a new line or on one of the list's
// rows, with a day and its arrows, a nature, a description with its libelle
// menu, a category and the two amounts; "OK" checks the form in a fixed
// order and hands the line back to the list window.
//
// The monthly window (SaisieAutoMois) and the yearly one (SaisieAutoAnnee)
// place these controls where their designs want them and add their own.
class SaisieOpAuto : public framework::Window
{
    Q_OBJECT

public:
    // Frames of the shared controls, in content coordinates; the two lines
    // are four pixels long at the given heights.
    struct Dessin
    {
        QString title;
        QRect fieldJour;
        QRect fieldLibelle;
        QRect fieldDebit;
        QRect fieldCredit;
        QRect staticText1;
        QRect arrowsJour;
        QRect pushButton1;
        QRect menuLibelle;
        int line1;
        QRect menuCategorie;
        int line2;
        QRect staticText5;
        QRect staticText6;
        QRect menuType;
        QRect pushButton2;
    };

    static constexpr int Largeur = 415;
    static constexpr int Hauteur = 266;

    // -1 while a new line is entered, otherwise the list row opened (as it
    // was when opened: the row followed is the one of ligneModifiee()).
    qint32 pNumOp = -1;

    // The list window that opened the window last; nullptr before and once
    // it is gone.
    ListeOpAutos* liste() const;

    framework::TextField* FieldJour() const;
    framework::TextField* FieldLibelle() const;
    framework::TextField* FieldDebit() const;
    framework::TextField* FieldCredit() const;
    framework::Label* StaticText1() const;
    framework::UpDownArrows* ArrowsJour() const;
    framework::PushButton* PushButton1() const;
    framework::PopupMenu* MenuLibelle() const;
    framework::PopupMenu* MenuCategorie() const;
    framework::PopupMenu* MenuType() const;
    framework::PushButton* PushButton2() const;

    void ArrowsJour_Up();
    void ArrowsJour_Down();
    // "OK".
    virtual void PushButton1_Action() = 0;
    void MenuLibelle_Change();
    // "Aujourd'hui": today's day of the month, without a leading zero.
    void PushButton2_Action();

    void Event_Open() override;
    // The user moved the window.
    void Event_Moved() override = 0;

    // The day steps by one and wraps within 1 to 31.
    void JourUp();
    void JourDown();

    // Select the first entry of the settings list equal to text (letter case
    // ignored) in its pop-up menu. Not found: no category; for SelNature the
    // fifth nature (no row when the list has fewer); for SelType no nature.
    void SelCategorie(const QString& text);
    void SelNature(const QString& text);
    void SelType(const QString& text);

    // Hides the window when the row it modifies has left its list (deleted,
    // or the list refilled), so that "OK" cannot write another line.
    void AbandonneSiLigneDisparue();

protected:
    explicit SaisieOpAuto(const Dessin& dessin);

    // Binds the window to its list and to row (-1: a new line).
    void lie(ListeOpAutos& list, int row);
    // The list row to hand the line to: -1 for a new line, the row modified
    // (wherever it moved); false when the list, its account or the row is
    // gone, after hiding the window.
    bool ligneCible(int& row);

    // The form from a line: day, nature, description, category, amounts;
    // then the focus to the day, its whole text selected.
    void chargeLigne(const oLigne& ligne);

    // The checks of "OK", each reporting its own fault; false stops.
    bool verifieJour(oLigne& ligne);
    bool verifieDescription(oLigne& ligne);
    bool verifieCategorie(oLigne& ligne);
    bool verifieMontants(oLigne& ligne);
    // Reports message, the keys given to the control it names.
    void erreur(const QString& message, QWidget* control);
    // The end of "OK" once the window's own fields are in ligne: the nature,
    // then the checks of description, category and amounts; the line then
    // goes to the list row it is for, the list is written back into the
    // account, the validation sound plays and the window hides.
    void acheveOK(oLigne& ligne);
    // Hands the checked line to the list window: row -1 for a new line.
    virtual void ecritDansLaListe(int row, oLigne& ligne) = 0;

    void place(int left, int top);

private:
    void creeControles(const Dessin& dessin);
    void connecte();

    QPointer<ListeOpAutos> liste_;
    QPersistentModelIndex ligneModifiee_;

    framework::TextField* fieldJour_ = nullptr;
    framework::TextField* fieldLibelle_ = nullptr;
    framework::TextField* fieldDebit_ = nullptr;
    framework::TextField* fieldCredit_ = nullptr;
    framework::Label* staticText1_ = nullptr;
    framework::UpDownArrows* arrowsJour_ = nullptr;
    framework::PushButton* pushButton1_ = nullptr;
    framework::PopupMenu* menuLibelle_ = nullptr;
    framework::PopupMenu* menuCategorie_ = nullptr;
    framework::PopupMenu* menuType_ = nullptr;
    framework::PushButton* pushButton2_ = nullptr;
    MenusSaisie menus_;
};
