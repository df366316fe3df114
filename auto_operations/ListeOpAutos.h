#pragma once

#include "framework/core/ListBoxModel.h"
#include "framework/gui/Window.h"
#include "register/Compte.h"

#include <QMetaObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

class Fenetre1;
class oLigne;
class QMenu;
class SaisieOpAuto;

namespace framework {
class DraggableListView;
class PushButton;
} // namespace framework

// What the two list windows of automatic operations share: the shared
// window that shows the automatic operations of one account in a list, with
// "Saisie", "Modif." and "Supprimer" above it, and writes the whole list
// back into the account's hidden store after every change and when it
// closes. The monthly window (WAutoMois) and the yearly one (WAutoAnnee)
// give their store, their rows and their entry window.
//
// It serves the register window that opened it last, which is also the
// account (Compte). The list is written back into that account's store when
// the window is bound to another account or closes, and after every drag,
// so that a reordering is never lost. Once the register window closes the
// list window closes too: nothing is ever written into an account that no
// longer exists.
class ListeOpAutos : public framework::Window
{
    Q_OBJECT

public:
    struct Dessin
    {
        QString title;
        int height;
        QRect listOperation;
        int columns;
        QString columnWidths;
        QString heading;
        QRect boutonsaisie;
        QRect buttonModif;
        QRect buttonSup;
        // The menu item that opens this window, disabled while it is in front.
        QString menuItem;
    };

    static constexpr int Largeur = 745;
    static constexpr int LargeurMinimum = 494;
    static constexpr int HauteurMinimum = 300;
    static constexpr int TailleMaximum = 32000;

    ~ListeOpAutos() override;

    // The register window served and its account; nullptr before the first
    // binding and once that window is closed.
    Fenetre1* pWindow() const;
    Compte* compte() const;

    // The visible list: the rows of the store, cell for cell.
    framework::ListBoxModel ListOperation;

    framework::DraggableListView* ListOperationView() const;
    framework::PushButton* Boutonsaisie() const;
    framework::PushButton* ButtonModif() const;
    framework::PushButton* ButtonSup() const;

    void ListOperation_Change();
    void Boutonsaisie_Action();
    void ButtonModif_Action();
    void ButtonSup_Action();

    void AddMenuHandlers();
    void Event_Open() override;
    void Event_Close() override;
    void Event_EnableMenuItems() override;
    // Adds "Modifier" and "Supprimer" to base; true: the menu is shown.
    bool Event_ConstructContextualMenu(QMenu& base, int x, int y) override;
    // The chosen contextual command, by its text; false.
    bool Event_ContextualMenuAction(const QString& itemText) override;
    bool _FileFermer_Action();
    // Saves the account served as its register window's own Save does.
    bool _FileSave_Action();

    // Replaces the account's store whole by the list.
    virtual void CopyOpAuto();
    // Opens the entry window on the selected row; nothing without one.
    void ModifOperation();
    // Deletes the selected row once confirmed; nothing without one.
    void SupOperations();

protected:
    explicit ListeOpAutos(const Dessin& dessin);

    // Writes the list back into another account served until now, binds the
    // window to registre and hides the entry window, whose line belonged to
    // the list as it was.
    void lie(Fenetre1& registre);

    // The store shown, and how many of its columns are copied (from 0).
    virtual Compte::AutomaticOperations store() const = 0;
    virtual int colonnesCopiees() const = 0;
    // The line of a row, as the entry window loads it.
    virtual oLigne ligneDe(int row) const = 0;
    // The fields both lists show of a row: mark, day, nature, description,
    // category and amounts.
    oLigne champsCommuns(int row) const;
    // Shows the shared entry window and loads it: row -1 for a new line.
    virtual void ouvreSaisie(int row, const oLigne& ligne) = 0;
    // The entry window when one exists, shown or hidden.
    virtual SaisieOpAuto* saisieExistante() const = 0;
    // Asks whether to delete and answers "Delete" or "Cancel".
    virtual QString demandeSuppression() = 0;

private:
    void creeControles(const Dessin& dessin);
    void connecte();
    // The selected row, -1 when no row is selected.
    int ligneChoisie() const;
    // The copied cells of a row of list.
    QStringList cellules(const framework::ListBoxModel& list, int row) const;
    // The row of list holding these cells, row itself first; -1 when none does.
    int retrouve(const framework::ListBoxModel& list, int row, const QStringList& wanted) const;
    // A row dragged to another place: the account gets the new order at once.
    void ligneDeplacee();
    void registreFerme();

    QString menuItem_;
    QPointer<Fenetre1> pWindow_;
    QMetaObject::Connection fermeture_;

    framework::DraggableListView* listOperation_ = nullptr;
    framework::PushButton* boutonsaisie_ = nullptr;
    framework::PushButton* buttonModif_ = nullptr;
    framework::PushButton* buttonSup_ = nullptr;
};
