#pragma once

#include "framework/core/Color.h"
#include "framework/core/ListBoxModel.h"
#include "framework/gui/Window.h"

#include <QString>
#include <array>

class QGroupBox;
class QRadioButton;

namespace framework {
class CheckBox;
class DraggableListView;
class Label;
class ListView;
class PopupMenu;
class PushButton;
class TextField;
} // namespace framework

namespace preferences {
class ColourSwatch;
class TabPanel;
} // namespace preferences

// The preferences window: the one place where the user edits the settings
// shared by every account. It holds a working copy of them in its controls:
// the lists, options and sounds reach the settings only through "OK", while
// a colour chosen with a swatch is in force at once, so that the registers
// show it, and taken back by any other way of closing. "OK", "Annuler" and
// the close command all close the window, which stores its frame; the next
// opening builds a fresh window from the settings.
//
// Reach it through Shared(): there is never more than one.
class Preferences : public framework::Window
{
    Q_OBJECT
public:
    class Son;

    // The designed content size; controls are placed for it and follow the
    // window's edges from there.
    static constexpr int LargeurDessin = 690;
    static constexpr int HauteurDessin = 442;
    static constexpr int NombreSons = 6;

    // The pages of the tab panel, counted from 0.
    enum Page { PageNatures, PageCategories, PageLibelles, PageDivers, PageSonorisation };

    Preferences();
    ~Preferences() override;

    // The open window, or a new one (which opens and shows itself).
    static Preferences* Shared();

    // The rows of the three lists, the working copy of the settings lists.
    // Libelle rows: description, category, nature, debit, credit; an amount
    // cell is " " when there is no amount.
    framework::ListBoxModel ListTypes{1};
    framework::ListBoxModel ListCategories{1};
    framework::ListBoxModel ListLibelles{5};

    // The controls.
    framework::PushButton* ButtonOK() const;
    framework::PushButton* ButtonAnnuler() const;
    preferences::TabPanel* TabPanel1() const;
    framework::ListView* ListTypesView() const;
    framework::TextField* EditTypes() const;
    framework::PushButton* ButTypeNew() const;
    framework::PushButton* ButTypeModif() const;
    framework::PushButton* ButTypeDel() const;
    framework::ListView* ListCategoriesView() const;
    framework::TextField* EditCategories() const;
    framework::PushButton* ButCatNew() const;
    framework::PushButton* ButCatModif() const;
    framework::PushButton* ButCatDel() const;
    framework::ListView* ListLibellesView() const;
    framework::TextField* EditLibelles() const;
    framework::PopupMenu* MenuCategories() const;
    framework::PopupMenu* MenuTypes() const;
    framework::TextField* EditDebit() const;
    framework::TextField* EditCredit() const;
    framework::PushButton* ButLibNew() const;
    framework::PushButton* ButLibModif() const;
    framework::PushButton* ButLibDel() const;
    preferences::ColourSwatch* RectCredit() const;
    preferences::ColourSwatch* RectDebit() const;
    preferences::ColourSwatch* RectPaires() const;
    preferences::ColourSwatch* RectPointees() const;
    framework::CheckBox* CbNoPrintColor() const;
    framework::CheckBox* CbLignesHori() const;
    framework::CheckBox* CbLignesVerti() const;
    framework::CheckBox* CbDateJour() const;
    framework::CheckBox* cbSaveAuto() const;
    QGroupBox* GroupBox1() const;
    QRadioButton* rbDebutListe() const;
    QRadioButton* rbNonPointee() const;
    QRadioButton* rbFinListe() const;
    QRadioButton* rbDateJour() const;
    // Son(0) to Son(5), one per sound slot 0 to 5.
    Son* SonPopup(int index) const;
    framework::TextField* efMusiqueIntro() const;
    framework::PushButton* PushButton1() const;

    // Loading and applying.
    void Event_Open() override;
    void TabPanel1_Change();
    void ButtonOK_Action();
    void ButtonAnnuler_Action();
    bool _FileFermer_Action();
    void Event_Close() override;

    // Colours and sounds; the swatch handlers return false.
    bool RectCredit_MouseDown(int x, int y);
    bool RectDebit_MouseDown(int x, int y);
    bool RectPaires_MouseDown(int x, int y);
    bool RectPointees_MouseDown(int x, int y);
    void Son_Change(Son* member);
    void PushButton1_Action();

    // The editors.
    void ListTypes_Change();
    void EditTypes_TextChange();
    void ButTypeNew_Action();
    void ButTypeModif_Action();
    void ButTypeDel_Action();
    void ListCategories_Change();
    void EditCategories_TextChange();
    void ButCatNew_Action();
    void ButCatModif_Action();
    void ButCatDel_Action();
    void ListLibelles_Change();
    void EditLibelles_TextChange();
    void EditDebit_GotFocus();
    void EditCredit_GotFocus();
    void ButLibNew_Action();
    void ButLibModif_Action();
    void ButLibDel_Action();
    // Select in MenuTypes / MenuCategories the row of the first nature /
    // category equal to text (letter case ignored), else the blank row.
    void SelType(const QString& text);
    void SelCategorie(const QString& text);

protected:
    // True while the tab refill sets the sound pop-ups: they play nothing.
    bool pInitialisation_ = false;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One of the nature and category editors.
    struct EditeurNoms
    {
        framework::ListBoxModel& list;
        framework::TextField* field;
        framework::PushButton* nouveau;
        framework::PushButton* modif;
        framework::PushButton* suppr;
        bool natures;
    };

    void createControls();
    void giveAccessLetters();
    void createNaturesPage();
    void createCategoriesPage();
    void createLibellesPage();
    void createDiversPage();
    void createSonorisationPage();
    void connectHandlers();
    // The control lies on that page and keeps its distance to these edges.
    void place(QWidget* control, Page page, Qt::Edges edges);

    void chargeListes();
    void chargeDivers();
    void placeFenetre();
    void ecritListes();
    void ecritDivers();

    bool choisitCouleur(framework::Color& setting, const QString& prompt, preferences::ColourSwatch* swatch);
    // The four line colours as they were when the window opened.
    void retientCouleurs();
    void rendCouleurs();

    EditeurNoms editeurNatures();
    EditeurNoms editeurCategories();
    void nomsChange(const EditeurNoms& editor);
    void nomsTextChange(const EditeurNoms& editor);
    void nomsNouveau(const EditeurNoms& editor);
    void nomsModif(const EditeurNoms& editor);
    void nomsSupprime(const EditeurNoms& editor);
    void videSaisieLibelle();
    static void selectionneDansMenu(framework::PopupMenu* menu, const framework::ListBoxModel& list,
                                    const QString& text);
    static void remplitMenu(framework::PopupMenu* menu, const framework::ListBoxModel& list);

    std::array<framework::Color, 4> couleursOuverture_{};
    // "OK" closes the window: the colours chosen stay.
    bool valide_ = false;

    framework::PushButton* buttonOK = nullptr;
    framework::PushButton* buttonAnnuler = nullptr;
    preferences::TabPanel* tabPanel1 = nullptr;
    framework::DraggableListView* listTypesView = nullptr;
    framework::TextField* editTypes = nullptr;
    framework::PushButton* butTypeNew = nullptr;
    framework::PushButton* butTypeModif = nullptr;
    framework::PushButton* butTypeDel = nullptr;
    framework::DraggableListView* listCategoriesView = nullptr;
    framework::TextField* editCategories = nullptr;
    framework::PushButton* butCatNew = nullptr;
    framework::PushButton* butCatModif = nullptr;
    framework::PushButton* butCatDel = nullptr;
    framework::DraggableListView* listLibellesView = nullptr;
    framework::TextField* editLibelles = nullptr;
    framework::PopupMenu* menuCategories = nullptr;
    framework::PopupMenu* menuTypes = nullptr;
    framework::TextField* editDebit = nullptr;
    framework::TextField* editCredit = nullptr;
    framework::PushButton* butLibNew = nullptr;
    framework::PushButton* butLibModif = nullptr;
    framework::PushButton* butLibDel = nullptr;
    preferences::ColourSwatch* rectCredit = nullptr;
    preferences::ColourSwatch* rectDebit = nullptr;
    preferences::ColourSwatch* rectPaires = nullptr;
    preferences::ColourSwatch* rectPointees = nullptr;
    framework::CheckBox* cbNoPrintColor = nullptr;
    framework::CheckBox* cbLignesHori = nullptr;
    framework::CheckBox* cbLignesVerti = nullptr;
    framework::CheckBox* cbDateJour = nullptr;
    framework::CheckBox* cbSaveAutoBox = nullptr;
    QGroupBox* groupBox1 = nullptr;
    QRadioButton* rbDebutListeButton = nullptr;
    QRadioButton* rbNonPointeeButton = nullptr;
    QRadioButton* rbFinListeButton = nullptr;
    QRadioButton* rbDateJourButton = nullptr;
    std::array<Son*, NombreSons> son_{};
    framework::TextField* efMusiqueIntroField = nullptr;
    framework::PushButton* pushButton1 = nullptr;
};
