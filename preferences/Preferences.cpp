/*
 * Builds the preferences window: five pages on a tab panel, the OK and Annuler buttons under it,
 * and the wiring from each control to the window's handlers. The helpers in the anonymous
 * namespace make each kind of control with the shared text size, tooltip and screen-reader name.
 * The constructor must run createControls before connectHandlers, because the connections read the
 * control pointers. createControls gives the access letters last, once every control they name
 * exists. Closing restores the line colours unless valide_ is set, and copies the window's frame
 * into the routines globals.
 */
#include "preferences/Preferences.h"

#include "framework/gui/AccessLetter.h"
#include "framework/gui/CheckBox.h"
#include "framework/gui/DraggableListView.h"
#include "framework/gui/Fonts.h"
#include "framework/gui/Label.h"
#include "framework/gui/PopupMenu.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/SharedWindow.h"
#include "framework/gui/TextField.h"
#include "preferences/ColourSwatch.h"
#include "preferences/PreferencesSon.h"
#include "preferences/TabPanel.h"
#include "settings/Settings.h"
#include "text/MenuItems.h"
#include "text/RoutinesTexts.h"
#include "text/mDialogs.h"
#include "text/mFenetre1.h"
#include "text/mSaisie.h"

#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QRadioButton>

using framework::CheckBox;
using framework::DraggableListView;
using framework::Label;
using framework::PopupMenu;
using framework::PushButton;
using framework::TextField;
using preferences::ColourSwatch;

namespace {

// The point size of most controls; rbDateJourButton is the one control given another size, through
// radio.
constexpr int textSize = 12;
// The edge sets handed to place: lists take leftTopBottom and grow with the window's height, the
// controls under them take leftBottom and follow the bottom edge, and leftTop means no anchoring
// at all.
constexpr Qt::Edges leftBottom = Qt::LeftEdge | Qt::BottomEdge;
constexpr Qt::Edges leftTop = Qt::LeftEdge | Qt::TopEdge;
constexpr Qt::Edges leftTopBottom = Qt::LeftEdge | Qt::TopEdge | Qt::BottomEdge;

// With no help the tooltip is set to an empty string.
PushButton* bouton(QWidget* parent, const QRect& frame, const QString& caption, const QString& help = {})
{
    auto* button = new PushButton(parent, frame, caption);
    button->setFont(framework::Fonts::System(textSize));
    button->setToolTip(help);
    return button;
}

// name: what a screen reader says for the field, the label the page shows
// for it above or beside.
TextField* champ(QWidget* parent, const QRect& frame, const QString& name)
{
    auto* field = new TextField(parent, frame);
    field->setFont(framework::Fonts::System(textSize));
    field->setAccessibleName(name);
    return field;
}

Label* etiquette(QWidget* parent, const QRect& frame, const QString& text)
{
    auto* label = new Label(parent, frame, text);
    label->SetTextSize(textSize);
    label->SetTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The page behind is lighter than the window: a label filled with the
    // window's colour would stand out as a grey box.
    label->setAutoFillBackground(false);
    return label;
}

CheckBox* caseACocher(QWidget* parent, const QRect& frame, const QString& caption, const QString& help)
{
    auto* box = new CheckBox(parent, frame, caption);
    box->setFont(framework::Fonts::System(textSize));
    box->setToolTip(help);
    return box;
}

// Unlike the other helpers, the font size comes from the caller.
QRadioButton* radio(QWidget* parent, const QRect& frame, const QString& caption, const QString& help, int size)
{
    auto* button = new QRadioButton(caption, parent);
    button->setGeometry(frame);
    button->setFont(framework::Fonts::System(size));
    button->setToolTip(help);
    return button;
}

// All four swatches share one tooltip, so the accessible name is what tells them apart to a screen
// reader.
ColourSwatch* nuancier(QWidget* parent, const QRect& frame, const QString& name)
{
    auto* swatch = new ColourSwatch(parent, frame);
    swatch->setToolTip(mDialogs::HelpSelectCouleur());
    swatch->setAccessibleName(name);
    return swatch;
}

// A list of the editors: heading shown, several rows selectable, columns
// the user cannot resize, no grid.
DraggableListView* liste(framework::ListBoxModel& model, QWidget* parent, const QRect& frame, const QString& heading,
                         const QString& name)
{
    // The heading is set on the model before the view is made over it.
    model.SetHeading(heading);
    auto* view = new DraggableListView(model, DraggableListView::DragStyle::SelectionDroppedOnRelease, parent);
    view->setAccessibleName(name);
    view->setGeometry(frame);
    view->setFont(framework::Fonts::System(textSize));
    view->horizontalHeader()->setFont(framework::Fonts::System(textSize));
    view->SetHasHeading(true);
    view->SetMultipleSelection(true);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    return view;
}

} // namespace

// The window is built at the designed content size; it cannot be resized and has no close box, so
// it closes through OK, Annuler or the close command.
Preferences::Preferences() : Window(Kind::Document, LargeurDessin, HauteurDessin)
{
    SetTitle(mDialogs::efPreferences());
    SetResizable(false);
    SetCloseBox(false);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    createControls();
    connectHandlers();
    AddMenuHandler(MenuItems::FileFermer, [this] { _FileFermer_Action(); });
}

Preferences::~Preferences()
{
    // The views go before the lists they show.
    delete listTypesView;
    // The lists are members, destroyed after this body but before the base class deletes the child
    // widgets, so without these deletes the views would outlive the models they show.
    delete listCategoriesView;
    delete listLibellesView;
}

Preferences* Preferences::Shared()
{
    return framework::SharedWindow<Preferences>::Get();
}

// ---- The form ----

void Preferences::createControls()
{
    QWidget* content = Content();
    buttonOK = bouton(content, QRect(578, 411, 71, 20), routines::bOK());
    Anchor(buttonOK, leftBottom);
    using framework::AccessLetter;
    // The five tab captions, each with its access letter marked, are joined with carriage returns
    // into the one string the panel's constructor takes.
    const QStringList captions{AccessLetter::Marked(mDialogs::efNatures(), u'n'),
                               AccessLetter::Marked(mDialogs::efCategories(), u't'),
                               AccessLetter::Marked(mDialogs::efLibelles(), u'l'),
                               AccessLetter::Marked(mDialogs::efDivers(), u'd'),
                               AccessLetter::Marked(mDialogs::efSonorisation(), u's')};
    tabPanel1 = new preferences::TabPanel(content, QRect(8, 13, 674, 390), captions.join(u'\r'));
    tabPanel1->setFont(framework::Fonts::System(textSize));
    // Anchored to all four edges, the panel grows with the window in both directions.
    Anchor(tabPanel1, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    // The pages are built in the order of the Page values they are placed on.
    createNaturesPage();
    createCategoriesPage();
    createLibellesPage();
    createDiversPage();
    createSonorisationPage();
    buttonAnnuler = bouton(content, QRect(399, 411, 100, 20), mDialogs::bAnnuler());
    buttonAnnuler->SetCancel(true);
    Anchor(buttonAnnuler, leftBottom);
    // Each control named there must already exist, so this step comes after every page is built.
    giveAccessLetters();
}

void Preferences::giveAccessLetters()
{
    using framework::AccessLetter;
    // The tabs take N, T, L, D and S: the buttons under the pages take
    // other letters. The menu bar's titles yield to them all.
    AccessLetter::Give(*buttonOK, u'k');
    AccessLetter::Give(*buttonAnnuler, u'a');
    // The same letter is given on each page (c here, u and v below), and u, v and h recur on the
    // Divers and Sonorisation pages; each letter repeats only across different pages.
    for (PushButton* create : {butTypeNew, butCatNew, butLibNew})
        AccessLetter::Give(*create, u'c');
    for (PushButton* remove : {butTypeDel, butCatDel, butLibDel})
        AccessLetter::Give(*remove, u'u');
    for (PushButton* validate : {butTypeModif, butCatModif, butLibModif})
        AccessLetter::Give(*validate, u'v');
    AccessLetter::Give(*cbDateJour, u'e');
    AccessLetter::Give(*cbSaveAutoBox, u'q');
    AccessLetter::Give(*cbLignesVerti, u'v');
    AccessLetter::Give(*cbLignesHori, u'h');
    AccessLetter::Give(*cbNoPrintColor, u'm');
    AccessLetter::Give(*rbDebutListeButton, u'u');
    AccessLetter::Give(*rbNonPointeeButton, u'\u00E8');
    AccessLetter::Give(*rbFinListeButton, u'i');
    AccessLetter::Give(*rbDateJourButton, u'j');
    AccessLetter::Give(*pushButton1, u'h');
}

// The control is appended to the given page of the panel; a control left at leftTop is not
// anchored.
void Preferences::place(QWidget* control, Page page, Qt::Edges edges)
{
    tabPanel1->Append(page, control);
    if (edges != leftTop)
        Anchor(control, edges);
}

void Preferences::createNaturesPage()
{
    QWidget* content = Content();
    // The name of the nature list serves as both its heading and its screen-reader name.
    listTypesView = liste(ListTypes, content, QRect(160, 46, 164, 287), mDialogs::efNatures(), mDialogs::efNatures());
    editTypes = champ(content, QRect(160, 339, 147, 22), mSaisie::efNature());
    butTypeNew = bouton(content, QRect(130, 373, 72, 20), mDialogs::bCreer(), mDialogs::helpBcreerNature());
    butTypeDel = bouton(content, QRect(216, 373, 85, 20), mFenetre1::bSupprimer(), mDialogs::helpbsupprimerPrefs());
    butTypeModif = bouton(content, QRect(319, 373, 123, 20), mDialogs::bValidationModif(), mDialogs::helpBvalidation());
    // Each of the three editor pages marks its own validation button as the default.
    butTypeModif->SetDefault(true);
    place(listTypesView, PageNatures, leftTopBottom);
    // The casts give the braced list one element type, QWidget pointer, so the loop can place
    // controls of different kinds.
    for (QWidget* control : {static_cast<QWidget*>(editTypes), static_cast<QWidget*>(butTypeNew),
                             static_cast<QWidget*>(butTypeDel), static_cast<QWidget*>(butTypeModif)})
        place(control, PageNatures, leftBottom);
}

void Preferences::createCategoriesPage()
{
    QWidget* content = Content();
    listCategoriesView = liste(ListCategories, content, QRect(174, 46, 342, 287), mDialogs::efCategories(),
                               mDialogs::efCategories());
    editCategories = champ(content, QRect(174, 339, 325, 22), mSaisie::efCategorie());
    butCatNew = bouton(content, QRect(130, 373, 77, 20), mDialogs::bCreer(), mDialogs::HelpBCreerCat());
    butCatDel = bouton(content, QRect(221, 373, 85, 20), mFenetre1::bSupprimer(), mDialogs::helpbsupprimerPrefs());
    butCatModif = bouton(content, QRect(318, 373, 125, 20), mDialogs::bValidationModif(), mDialogs::helpBvalidation());
    butCatModif->SetDefault(true);
    place(listCategoriesView, PageCategories, leftTopBottom);
    for (QWidget* control : {static_cast<QWidget*>(editCategories), static_cast<QWidget*>(butCatNew),
                             static_cast<QWidget*>(butCatDel), static_cast<QWidget*>(butCatModif)})
        place(control, PageCategories, leftBottom);
}

void Preferences::createLibellesPage()
{
    QWidget* content = Content();
    // The libelle list has its own heading, which differs from its screen-reader name.
    listLibellesView = liste(ListLibelles, content, QRect(22, 56, 643, 277), mDialogs::efEnteteLibellesPrefs(),
                             mDialogs::efLibelles());
    // Amounts show whole, as in the register: the descriptions give up the
    // room.
    listLibellesView->SetColumnWidths(QStringLiteral("*,115,115,78,78"));
    // Columns 3 and 4 are the debit and credit cells of a libelle row, sized to their widest cell.
    for (int column : {3, 4})
        listLibellesView->SetColumnWidestCell(column);
    editLibelles = champ(content, QRect(23, 338, 235, 25), mSaisie::efDescription());
    menuCategories = new PopupMenu(content, QRect(265, 338, 110, 25));
    // The two pop-ups are created without items here.
    menuTypes = new PopupMenu(content, QRect(380, 338, 110, 25));
    menuCategories->setAccessibleName(mSaisie::efCategorie());
    menuTypes->setAccessibleName(mSaisie::efNature());
    for (PopupMenu* popup : {menuCategories, menuTypes})
        popup->setFont(framework::Fonts::System(textSize));
    editDebit = champ(content, QRect(493, 338, 75, 25), mSaisie::efDebit());
    editCredit = champ(content, QRect(572, 338, 75, 25), mSaisie::efCredit());
    // Amounts keep their sign and cents in sight, however many digits.
    editDebit->SetShowsTextWhole();
    editCredit->SetShowsTextWhole();
    butLibNew = bouton(content, QRect(281, 373, 70, 22), mDialogs::bCreer(), mDialogs::helpBcreerLibelle());
    butLibDel = bouton(content, QRect(364, 373, 85, 22), mFenetre1::bSupprimer(), mDialogs::helpbsupprimerPrefs());
    butLibModif = bouton(content, QRect(465, 374, 131, 20), mDialogs::bValidationModif(), mDialogs::helpBvalidation());
    butLibModif->SetDefault(true);
    place(listLibellesView, PageLibelles, leftTopBottom);
    for (QWidget* control :
         {static_cast<QWidget*>(editLibelles), static_cast<QWidget*>(menuCategories), static_cast<QWidget*>(menuTypes),
          static_cast<QWidget*>(editDebit), static_cast<QWidget*>(editCredit), static_cast<QWidget*>(butLibNew),
          static_cast<QWidget*>(butLibDel), static_cast<QWidget*>(butLibModif)})
        place(control, PageLibelles, leftBottom);
}

void Preferences::createDiversPage()
{
    QWidget* content = Content();
    // The labels are created first so that the controls list can pair each one with the swatch it
    // names.
    Label* credit = etiquette(content, QRect(53, 57, 194, 20), mDialogs::efCouleurLignesCredits());
    Label* debit = etiquette(content, QRect(329, 59, 183, 20), mDialogs::efCouleurLignesDebits());
    Label* paires = etiquette(content, QRect(53, 112, 183, 20), mDialogs::efCouleurLignesPaires());
    Label* pointees = etiquette(content, QRect(329, 112, 183, 20), mDialogs::efCouleurLignesPointees());
    // The assignments inside this braced list run in the order written, so each control is created
    // in that order; the group box comes before the radio buttons.
    const QList<QWidget*> controls{
        credit,
        rectCredit = nuancier(content, QRect(251, 50, 41, 40), mDialogs::efCouleurLignesCredits()),
        debit,
        rectDebit = nuancier(content, QRect(527, 51, 41, 40), mDialogs::efCouleurLignesDebits()),
        paires,
        rectPaires = nuancier(content, QRect(251, 102, 41, 40), mDialogs::efCouleurLignesPaires()),
        pointees,
        rectPointees = nuancier(content, QRect(527, 102, 41, 40), mDialogs::efCouleurLignesPointees()),
        groupBox1 = new QGroupBox(mDialogs::gbPositionListe(), content),
        cbDateJour = caseACocher(content, QRect(53, 323, 573, 20), mDialogs::cbProposeDateJour(),
                                 mDialogs::helpProposerDateJour()),
        cbSaveAutoBox = caseACocher(content, QRect(53, 349, 573, 20), mDialogs::cbSauvegardeAuto(),
                                    mDialogs::helpSauvegardeAuto()),
        cbLignesVerti = caseACocher(content, QRect(53, 220, 492, 20), mDialogs::CbLignesVertiNom(),
                                    mDialogs::helpLignesVerticales()),
        cbLignesHori = caseACocher(content, QRect(53, 195, 355, 15), mDialogs::CbLignesHoriNom(),
                                   mDialogs::helpLignesHorizontales()),
        cbNoPrintColor = caseACocher(content, QRect(53, 166, 355, 15), mDialogs::CbPrintColor(),
                                     mDialogs::helpNoPrintColorLines()),
        // Created after the group box, so that they lie above it.
        rbDebutListeButton = radio(content, QRect(58, 270, 172, 20), mDialogs::rbDebutListeNom(),
                                   mDialogs::HelpDebutListe(), textSize),
        rbNonPointeeButton = radio(content, QRect(58, 292, 268, 20), mDialogs::rbNonPointeeNom(),
                                   mDialogs::HelpNonPointee(), textSize),
        rbFinListeButton = radio(content, QRect(375, 270, 193, 20), mDialogs::rbFinListeNom(), mDialogs::HelpFinListe(),
                                 textSize),
        rbDateJourButton = radio(content, QRect(375, 291, 185, 20), mDialogs::rbDateJourNom(), mDialogs::HelpDateJour(),
                                 0),
    };
    // The four labels start alike: where the letters left to them lie
    // only there, the mark falls in the shared words.
    framework::AccessLetter::Give(*credit, u'r', rectCredit);
    framework::AccessLetter::Give(*debit, u'b', rectDebit);
    framework::AccessLetter::Give(*paires, u'p', rectPaires);
    framework::AccessLetter::Give(*pointees, u'g', rectPointees);
    // The group box is built without a frame, so its geometry and font are set here.
    groupBox1->setGeometry(53, 250, 522, 67);
    groupBox1->setFont(framework::Fonts::System(textSize));
    // Every control on this page is placed with leftTop and so keeps its place when the window
    // changes size.
    for (QWidget* control : controls)
        place(control, PageDivers, leftTop);
}

void Preferences::createSonorisationPage()
{
    QWidget* content = Content();
    const QStringList captions{mDialogs::efValidSaisie(), mDialogs::efOpenSaisie(), mDialogs::efModifOpe(),
                               mDialogs::efSupOpe(),      mSaisie::efPointage(),    mDialogs::efAlerte()};
    // One letter per sound row, in the same order as the captions.
    const char16_t letters[NombreSons] = {u'v', u'u', u'm', u'p', u'i', u'e'};
    for (int index = 0; index < NombreSons; ++index) {
        // Rows are 32 apart from 65: row 5 sits at 225, and the music row at 257 keeps the same
        // step.
        const int top = 65 + 32 * index;
        Label* label = etiquette(content, QRect(36, top, index == 0 ? 203 : 211, 20), captions[index]);
        place(label, PageSonorisation, leftTop);
        // Each pop-up gets its own slot index; only the first label and the last pop-up differ in
        // width.
        son_[size_t(index)] = new Son(content, QRect(296, top, index == 5 ? 288 : 287, 22), index);
        son_[size_t(index)]->setAccessibleName(captions[index]);
        place(son_[size_t(index)], PageSonorisation, leftTop);
        // As on the Divers page, each label's letter is given with the control beside it as the
        // third argument.
        framework::AccessLetter::Give(*label, letters[index], son_[size_t(index)]);
    }
    Label* musique = etiquette(content, QRect(36, 257, 248, 20), mDialogs::efMusiqueIntroNom());
    place(musique, PageSonorisation, leftTop);
    efMusiqueIntroField = champ(content, QRect(296, 257, 288, 22), mDialogs::efMusiqueIntroNom());
    framework::AccessLetter::Give(*musique, u'j', efMusiqueIntroField);
    // The field is read-only, so it cannot be typed into.
    efMusiqueIntroField->setReadOnly(true);
    efMusiqueIntroField->setAlignment(Qt::AlignRight);
    pushButton1 = bouton(content, QRect(595, 257, 69, 20), mDialogs::bChoisir());
    place(efMusiqueIntroField, PageSonorisation, leftTop);
    place(pushButton1, PageSonorisation, leftTop);
}

void Preferences::connectHandlers()
{
    connect(buttonOK, &PushButton::clicked, this, &Preferences::ButtonOK_Action);
    connect(buttonAnnuler, &PushButton::clicked, this, &Preferences::ButtonAnnuler_Action);
    connect(tabPanel1, &preferences::TabPanel::Change, this, &Preferences::TabPanel1_Change);

    // The list models report changes through a plain Change callback, not a Qt signal, so it is
    // assigned here rather than connected.
    ListTypes.Change = [this] { ListTypes_Change(); };
    ListCategories.Change = [this] { ListCategories_Change(); };
    ListLibelles.Change = [this] { ListLibelles_Change(); };
    connect(editTypes, &TextField::textChanged, this, &Preferences::EditTypes_TextChange);
    connect(editCategories, &TextField::textChanged, this, &Preferences::EditCategories_TextChange);
    connect(editLibelles, &TextField::textChanged, this, &Preferences::EditLibelles_TextChange);
    // These two fields report focus through eventFilter below, which calls their GotFocus
    // handlers.
    editDebit->installEventFilter(this);
    editCredit->installEventFilter(this);
    connect(butTypeNew, &PushButton::clicked, this, &Preferences::ButTypeNew_Action);
    connect(butTypeModif, &PushButton::clicked, this, &Preferences::ButTypeModif_Action);
    connect(butTypeDel, &PushButton::clicked, this, &Preferences::ButTypeDel_Action);
    connect(butCatNew, &PushButton::clicked, this, &Preferences::ButCatNew_Action);
    connect(butCatModif, &PushButton::clicked, this, &Preferences::ButCatModif_Action);
    connect(butCatDel, &PushButton::clicked, this, &Preferences::ButCatDel_Action);
    connect(butLibNew, &PushButton::clicked, this, &Preferences::ButLibNew_Action);
    connect(butLibModif, &PushButton::clicked, this, &Preferences::ButLibModif_Action);
    connect(butLibDel, &PushButton::clicked, this, &Preferences::ButLibDel_Action);

    connect(rectCredit, &ColourSwatch::MouseDown, this, &Preferences::RectCredit_MouseDown);
    connect(rectDebit, &ColourSwatch::MouseDown, this, &Preferences::RectDebit_MouseDown);
    connect(rectPaires, &ColourSwatch::MouseDown, this, &Preferences::RectPaires_MouseDown);
    connect(rectPointees, &ColourSwatch::MouseDown, this, &Preferences::RectPointees_MouseDown);
    // The keyboard and a screen reader press a swatch as the mouse does.
    connect(rectCredit, &ColourSwatch::clicked, this, [this] { RectCredit_MouseDown(0, 0); });
    connect(rectDebit, &ColourSwatch::clicked, this, [this] { RectDebit_MouseDown(0, 0); });
    connect(rectPaires, &ColourSwatch::clicked, this, [this] { RectPaires_MouseDown(0, 0); });
    connect(rectPointees, &ColourSwatch::clicked, this, [this] { RectPointees_MouseDown(0, 0); });
    // Each lambda captures its own pop-up, so Son_Change learns which sound slot changed.
    for (Son* member : son_)
        connect(member, &PopupMenu::Change, this, [this, member] { Son_Change(member); });
    connect(pushButton1, &PushButton::clicked, this, &Preferences::PushButton1_Action);
}

bool Preferences::eventFilter(QObject* watched, QEvent* event)
{
    // Only FocusIn on the debit and credit fields is acted on here; the event still goes on to
    // Window::eventFilter, whose result is returned, so nothing is swallowed.
    if (event->type() == QEvent::FocusIn) {
        if (watched == editDebit)
            EditDebit_GotFocus();
        else if (watched == editCredit)
            EditCredit_GotFocus();
    }
    return Window::eventFilter(watched, event);
}

// ---- Closing ----

void Preferences::ButtonAnnuler_Action()
{
    // Annuler does not set valide_, so Event_Close restores the colours held when the window
    // opened.
    Shared()->Close();
}

bool Preferences::_FileFermer_Action()
{
    // The menu command closes this window directly and returns false.
    Close();
    return false;
}

void Preferences::Event_Close()
{
    // A swatch changes its colour in the settings at once, so closing any way but OK puts back the
    // colours held at opening.
    if (!valide_)
        rendCouleurs();
    // The frame is stored on every close, whatever the way of closing.
    routines::gPrefsTop = Top();
    routines::gPrefsLeft = Left();
    routines::gPrefsWidth = Width();
    routines::gPrefsHeight = Height();
}

// ---- Controls ----

framework::PushButton* Preferences::ButtonOK() const
{
    return buttonOK;
}
framework::PushButton* Preferences::ButtonAnnuler() const
{
    return buttonAnnuler;
}
preferences::TabPanel* Preferences::TabPanel1() const
{
    return tabPanel1;
}
// The three list accessors give out their DraggableListView as its base ListView.
framework::ListView* Preferences::ListTypesView() const
{
    return listTypesView;
}
framework::TextField* Preferences::EditTypes() const
{
    return editTypes;
}
framework::PushButton* Preferences::ButTypeNew() const
{
    return butTypeNew;
}
framework::PushButton* Preferences::ButTypeModif() const
{
    return butTypeModif;
}
framework::PushButton* Preferences::ButTypeDel() const
{
    return butTypeDel;
}
framework::ListView* Preferences::ListCategoriesView() const
{
    return listCategoriesView;
}
framework::TextField* Preferences::EditCategories() const
{
    return editCategories;
}
framework::PushButton* Preferences::ButCatNew() const
{
    return butCatNew;
}
framework::PushButton* Preferences::ButCatModif() const
{
    return butCatModif;
}
framework::PushButton* Preferences::ButCatDel() const
{
    return butCatDel;
}
framework::ListView* Preferences::ListLibellesView() const
{
    return listLibellesView;
}
framework::TextField* Preferences::EditLibelles() const
{
    return editLibelles;
}
framework::PopupMenu* Preferences::MenuCategories() const
{
    return menuCategories;
}
framework::PopupMenu* Preferences::MenuTypes() const
{
    return menuTypes;
}
framework::TextField* Preferences::EditDebit() const
{
    return editDebit;
}
framework::TextField* Preferences::EditCredit() const
{
    return editCredit;
}
framework::PushButton* Preferences::ButLibNew() const
{
    return butLibNew;
}
framework::PushButton* Preferences::ButLibModif() const
{
    return butLibModif;
}
framework::PushButton* Preferences::ButLibDel() const
{
    return butLibDel;
}
preferences::ColourSwatch* Preferences::RectCredit() const
{
    return rectCredit;
}
preferences::ColourSwatch* Preferences::RectDebit() const
{
    return rectDebit;
}
preferences::ColourSwatch* Preferences::RectPaires() const
{
    return rectPaires;
}
preferences::ColourSwatch* Preferences::RectPointees() const
{
    return rectPointees;
}
framework::CheckBox* Preferences::CbNoPrintColor() const
{
    return cbNoPrintColor;
}
framework::CheckBox* Preferences::CbLignesHori() const
{
    return cbLignesHori;
}
framework::CheckBox* Preferences::CbLignesVerti() const
{
    return cbLignesVerti;
}
framework::CheckBox* Preferences::CbDateJour() const
{
    return cbDateJour;
}
// The accessor and its member differ in name: cbSaveAuto returns cbSaveAutoBox.
framework::CheckBox* Preferences::cbSaveAuto() const
{
    return cbSaveAutoBox;
}
QGroupBox* Preferences::GroupBox1() const
{
    return groupBox1;
}
QRadioButton* Preferences::rbDebutListe() const
{
    return rbDebutListeButton;
}
QRadioButton* Preferences::rbNonPointee() const
{
    return rbNonPointeeButton;
}
QRadioButton* Preferences::rbFinListe() const
{
    return rbFinListeButton;
}
QRadioButton* Preferences::rbDateJour() const
{
    return rbDateJourButton;
}
Preferences::Son* Preferences::SonPopup(int index) const
{
    // An index outside 0 to NombreSons minus one, such as -1 or 6, gives nullptr rather than
    // reading past son_.
    return index >= 0 && index < NombreSons ? son_[size_t(index)] : nullptr;
}
framework::TextField* Preferences::efMusiqueIntro() const
{
    return efMusiqueIntroField;
}
framework::PushButton* Preferences::PushButton1() const
{
    return pushButton1;
}
