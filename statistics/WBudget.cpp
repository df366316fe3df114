/*
 * The budget editor: a list of categories with monthly and annual amounts, three fields for the
 * selected row, and validate, OK and Cancel buttons. Init binds it to a register window and fills
 * the list through LignesBudget::Remplit. Selecting one row copies its cells into the fields, and
 * the validate button writes the checked amounts back into that row. OK stores the whole list into
 * the account through LignesBudget::Ecrit and hides the window; Cancel hides it without writing,
 * and the next Init refills the list from the account.
 */
#include "statistics/WBudget.h"

#include "framework/gui/AccessLetter.h"
#include "framework/gui/Beep.h"
#include "framework/gui/Fonts.h"
#include "framework/gui/ListView.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/SharedWindow.h"
#include "framework/gui/TextField.h"
#include "register_window/Fenetre1.h"
#include "statistics/LignesBudget.h"
#include "text/MenuItems.h"
#include "text/RoutinesTexts.h"
#include "text/mDialogs.h"
#include "text/mFenetre1.h"

#include <QHeaderView>
#include <optional>

WBudget::WBudget() : framework::Window(Kind::Document, LargeurDessin, HauteurDessin)
{
    SetTitle(mFenetre1::Budget());
    SetResizable(true);
    // Width stays at the drawing width; only the height changes, from 64 up.
    SetMinimumContentSize(LargeurDessin, 64);
    SetMaximumContentSize(LargeurDessin, 32000);
    // No maximize button, since the width cannot grow.
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    SetVisibleAtCreation(false);
    createControls();
    AddMenuHandlers();
}

WBudget::~WBudget()
{
    // The view goes before the list it shows.
    delete listCategories_;
}

WBudget* WBudget::Shared()
{
    return framework::SharedWindow<WBudget>::Get();
}

void WBudget::createControls()
{
    ListCategories.SetColumnCount(LignesBudget::NbColonnes);
    ListCategories.SetHeading(mFenetre1::efentetebudget());
    listCategories_ = new framework::ListView(ListCategories, Content());
    listCategories_->setObjectName(QStringLiteral("ListCategories"));
    listCategories_->setAccessibleName(mFenetre1::Budget());
    listCategories_->setGeometry(31, 41, 588, 235);
    // Amounts show whole, as in the register: the names give up the room.
    listCategories_->SetColumnWidths(QStringLiteral("*,20%,20%"));
    // The monthly and annual columns are sized by their widest cell.
    for (int column : {LignesBudget::ColMensuel, LignesBudget::ColAnnuel})
        listCategories_->SetColumnWidestCell(column);
    listCategories_->setFont(framework::Fonts::System(12));
    listCategories_->SetHasHeading(true);
    listCategories_->SetMultipleSelection(false);
    listCategories_->SetGridLinesVertical(framework::ListView::GridThinDotted);
    listCategories_->SetGridLinesHorizontal(framework::ListView::GridThinDotted);
    listCategories_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The user does not resize these columns.
    listCategories_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Anchor(listCategories_, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    // Every selection change goes through ListCategories_Change, which keeps the fields and the
    // validate button in step.
    ListCategories.Change = [this] { ListCategories_Change(); };
    createFields();
    createButtons();
}

void WBudget::createFields()
{
    // Each field is named by the heading of the column above it.
    const QStringList headings = mFenetre1::efentetebudget().split(u'\t');
    const auto field = [this, &headings](const QRect& frame, int column) {
        auto* created = new framework::TextField(Content(), frame);
        // value gives an empty name when the heading has fewer tab-separated parts than the
        // column.
        created->setAccessibleName(headings.value(column));
        created->setFont(framework::Fonts::System(12));
        Anchor(created, Qt::LeftEdge | Qt::BottomEdge);
        return created;
    };
    efCategorie_ = field(QRect(31, 288, 337, 22), 0);
    efMensuel_ = field(QRect(388, 288, 100, 22), 1);
    efAnnuel_ = field(QRect(511, 288, 100, 22), 2);
    // Amounts keep their sign and cents in sight, however many digits.
    efMensuel_->SetShowsTextWhole();
    efAnnuel_->SetShowsTextWhole();
}

void WBudget::createButtons()
{
    const auto button = [this](const QRect& frame, const QString& text) {
        auto* created = new framework::PushButton(Content(), frame, text);
        created->setFont(framework::Fonts::System(12));
        Anchor(created, Qt::RightEdge | Qt::BottomEdge);
        return created;
    };
    // Return validates the selected row while one is, else presses OK.
    butBudgetModif_ = button(QRect(480, 317, 131, 20), mDialogs::bValidationModif());
    butBudgetModif_->SetDefault(true);
    // Disabled until exactly one row is selected.
    butBudgetModif_->setEnabled(false);
    pushButton1_ = button(QRect(543, 366, 100, 20), routines::bOK());
    pushButton1_->SetDefault(true);
    pushButton2_ = button(QRect(415, 365, 100, 20), mDialogs::bAnnuler());
    pushButton2_->SetCancel(true);
    // O is the Options menu's.
    framework::AccessLetter::Give(*butBudgetModif_, u'v');
    framework::AccessLetter::Give(*pushButton1_, u'k');
    framework::AccessLetter::Give(*pushButton2_, u'a');
    connect(butBudgetModif_, &QPushButton::clicked, this, &WBudget::ButBudgetModif_Action);
    connect(pushButton1_, &QPushButton::clicked, this, &WBudget::PushButton1_Action);
    connect(pushButton2_, &QPushButton::clicked, this, &WBudget::PushButton2_Action);
}

void WBudget::Init(Fenetre1& compte)
{
    pCompte = &compte;
    // The decimal alignment is set again on each Init.
    for (int column : {LignesBudget::ColMensuel, LignesBudget::ColAnnuel}) {
        listCategories_->SetColumnAlignment(column, framework::ListView::Alignment::Decimal);
        listCategories_->SetColumnAlignmentOffset(column, -20);
    }
    LignesBudget::Remplit(compte.account(), ListCategories);
    // No row is selected after a fill, so the fields start empty and validate starts disabled.
    ListCategories.SetListIndex(-1);
    videChamps();
    butBudgetModif_->setEnabled(false);
}

void WBudget::ListCategories_Change()
{
    // Zero rows or several rows selected leave nothing to edit.
    if (ListCategories.SelCount() != 1) {
        videChamps();
        butBudgetModif_->setEnabled(false);
        return;
    }
    const int row = ListCategories.ListIndex();
    efCategorie_->setText(ListCategories.Cell(row, LignesBudget::ColCategorie));
    efMensuel_->setText(ListCategories.Cell(row, LignesBudget::ColMensuel));
    efAnnuel_->setText(ListCategories.Cell(row, LignesBudget::ColAnnuel));
    butBudgetModif_->setEnabled(true);
}

void WBudget::ButBudgetModif_Action()
{
    const int row = ListCategories.ListIndex();
    // ListIndex is negative when no row is selected.
    if (row < 0)
        return;
    // Both amounts are checked before either is written, so a refusal leaves the row untouched;
    // two refused amounts beep twice.
    const std::optional<QString> mensuel = valide(efMensuel_->text());
    const std::optional<QString> annuel = valide(efAnnuel_->text());
    // A refused amount is no amount: the row keeps its own, and the fields
    // stay as typed to be corrected.
    if (!mensuel || !annuel)
        return;
    // Only the two amounts go back to the row; the category field's text is never read.
    ListCategories.SetCell(row, LignesBudget::ColMensuel, *mensuel);
    ListCategories.SetCell(row, LignesBudget::ColAnnuel, *annuel);
    videChamps();
    // Clearing the selection makes Return press OK again.
    ListCategories.SetListIndex(-1);
}

std::optional<QString> WBudget::valide(const QString& typed)
{
    bool refused = false;
    const QString amount = LignesBudget::Valide(typed, refused);
    if (!refused)
        return amount;
    // A refused amount beeps, and the caller keeps the row as it was.
    framework::Beep();
    return std::nullopt;
}

void WBudget::videChamps()
{
    efCategorie_->clear();
    efMensuel_->clear();
    efAnnuel_->clear();
}

void WBudget::PushButton1_Action()
{
    // The register window may have been closed while the editor was open.
    if (pCompte && !pCompte->IsClosed())
        LignesBudget::Ecrit(ListCategories, pCompte->account());
    // The window is only hidden, not closed, so the same instance is reused.
    Hide();
}

void WBudget::PushButton2_Action()
{
    Hide();
}

void WBudget::AddMenuHandlers()
{
    AddMenuHandler(MenuItems::FileFermer, [this] { _FileFermer_Action(); });
}

bool WBudget::_FileFermer_Action()
{
    // The menu's close command closes the window, while OK and Cancel only hide it.
    Close();
    return false;
}

framework::ListView* WBudget::ListCategoriesView() const
{
    return listCategories_;
}

framework::TextField* WBudget::efCategorie() const
{
    return efCategorie_;
}

framework::TextField* WBudget::efMensuel() const
{
    return efMensuel_;
}

framework::TextField* WBudget::efAnnuel() const
{
    return efAnnuel_;
}

framework::PushButton* WBudget::ButBudgetModif() const
{
    return butBudgetModif_;
}

framework::PushButton* WBudget::PushButton1() const
{
    return pushButton1_;
}

framework::PushButton* WBudget::PushButton2() const
{
    return pushButton2_;
}
