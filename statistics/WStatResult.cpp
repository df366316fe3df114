/*
 * Builds and drives the statistics window: a list of per-category totals, a draggable strip below
 * it, and a canvas that draws a pie of the debit or credit column with its legend. The static
 * Calcule runs the statistics with a progress display, then Get copies the results, totals and
 * period indexes into this window and repaints. The chart and its screen-reader description are
 * both read from ListResultat through Camembert::Parts, so sorting the list reorders the slices.
 * An event filter on the strip turns press and drag into a splitter that resizes the list and
 * moves the strip and chart. Détail and double-click open DetailStat for the selected category,
 * using pCompte and the stored period.
 */
#include "statistics/WStatResult.h"

#include "framework/core/Contrast.h"
#include "framework/core/LocalizedStrings.h"
#include "framework/gui/AccessLetter.h"
#include "framework/gui/Canvas.h"
#include "framework/gui/Fonts.h"
#include "framework/gui/ListView.h"
#include "framework/gui/LongWorkProgress.h"
#include "framework/gui/MenuItem.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/QtColor.h"
#include "framework/gui/Resources.h"
#include "framework/gui/SharedWindow.h"
#include "register_window/Fenetre1.h"
#include "settings/Settings.h"
#include "statistics/Camembert.h"
#include "statistics/DetailStat.h"
#include "statistics/ListeResultat.h"
#include "statistics/StatistiquesCategories.h"
#include "text/AmountText.h"
#include "text/Erreurs.h"
#include "text/ErreursTexts.h"
#include "text/MenuItems.h"
#include "text/mDialogs.h"
#include "text/mFenetre1.h"
#include "text/mSaisie.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>

namespace {

// The list's design height: hauteurListe never returns less, and the window's height and the
// chart's top are shifted by however much the measured list exceeds it.
constexpr int HauteurListe = 95;
constexpr int HauteurSeparation = 10;
constexpr int MargeGraphique = 4;
// 24 pixels narrower than LargeurDessin (660 - 636), a difference resizeEvent keeps when the
// window is widened or narrowed.
constexpr int LargeurGraphique = 636;
constexpr int HauteurGraphique = 370;
constexpr int LignesVisibles = 8;
// The window's frame, unknown before it is shown.
constexpr int MargeCadre = 40;

// The list's height that shows LignesVisibles rows under the headings,
// within what the screen leaves above the chart, and never below that of
// the design.
int hauteurListe(const framework::ListView& liste)
{
    // Heading plus eight rows plus the frame on both sides; for example a 20-pixel heading,
    // 16-pixel rows and a 1-pixel frame give 20 + 128 + 2 = 150.
    const int voulue = liste.horizontalHeader()->sizeHint().height() + LignesVisibles * liste.RowHeight()
                       + 2 * liste.frameWidth();
    const QScreen* ecran = QGuiApplication::primaryScreen();
    // What the screen leaves for the list once the frame and everything the design puts below the
    // list (505 - 95 = 410) are taken off; an 800-pixel screen leaves 800 - 40 - 410 = 350. With
    // no screen, the wanted height stands.
    const int permise = ecran ? ecran->availableGeometry().height() - MargeCadre
                                    - (WStatResult::HauteurDessin - HauteurListe)
                              : voulue;
    // With 150 wanted and 350 permitted the list gets 150; on a screen that permits only 60 it
    // still gets 95.
    return std::max(HauteurListe, std::min(voulue, permise));
}

// The progress line, from the localized strings with a French fallback; both counts are formatted
// by routines::Nombre.
QString texteProgression(qint64 operation, qint64 operations)
{
    return framework::GetLocalizedString(QStringLiteral("Statistiques.Progression"),
                                         QStringLiteral("Statistiques\u2026 opération %1 sur %2"))
        .arg(routines::Nombre(operation), routines::Nombre(operations));
}

} // namespace

// createControls must run before connectHandlers, whose connections and paint handler use the
// controls it creates.
WStatResult::WStatResult() : framework::Window(Kind::Document, LargeurDessin, HauteurDessin)
{
    SetTitle(mDialogs::TitreStatistiques());
    SetResizable(true);
    SetMinimumContentSize(400, 300);
    SetMaximumContentSize(LargeurDessin, 32000);
    createControls();
    connectHandlers();
    AddMenuHandlers();
}

WStatResult::~WStatResult()
{
    // The view goes before the list it shows.
    delete listResultat_;
}

WStatResult* WStatResult::Shared()
{
    return framework::SharedWindow<WStatResult>::Get();
}

void WStatResult::createControls()
{
    QWidget* content = Content();
    // The model has as many columns as StatistiquesCategories lays out, and the heading must name
    // each of them.
    ListResultat.SetColumnCount(StatistiquesCategories::NbColonnes);
    // The catalogue's heading names three columns; the fourth is the budget.
    ListResultat.SetHeading(mDialogs::efEnteteStat() + u'\t' + mFenetre1::Budget());
    listResultat_ = new framework::ListView(ListResultat, content);
    listResultat_->setObjectName(QStringLiteral("ListResultat"));
    listResultat_->setAccessibleName(mDialogs::TitreStatistiques());
    listResultat_->setGeometry(0, 0, LargeurDessin, HauteurListe);
    listResultat_->SetColumnWidths(QStringLiteral("1*,15%,15%,15%"));
    listResultat_->setFont(framework::Fonts::Named(QStringLiteral("Courrier"), 12));
    listResultat_->SetHasHeading(true);
    listResultat_->SetMultipleSelection(true);
    listResultat_->SetGridLinesVertical(framework::ListView::GridThinDotted);
    listResultat_->SetGridLinesHorizontal(framework::ListView::GridThinDotted);
    listResultat_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The user does not resize these columns.
    listResultat_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Everything below the list is placed from this measured height rather than from HauteurListe.
    const int hauteur = hauteurListe(*listResultat_);
    listResultat_->resize(LargeurDessin, hauteur);

    // The splitter strip sits right under the list; the event filter installed on it gives it its
    // dragging.
    canvas1_ = new framework::Canvas(content, QRect(0, hauteur, LargeurDessin, HauteurSeparation));
    canvas1_->setObjectName(QStringLiteral("Canvas1"));
    canvas1_->SetBackdrop(framework::Resources::poignee());
    canvas1_->installEventFilter(this);

    graphique_ = new framework::Canvas(content, QRect(MargeGraphique, hauteur + HauteurSeparation, LargeurGraphique,
                                                      HauteurGraphique));
    graphique_->setObjectName(QStringLiteral("Graphique"));
    graphique_->SetBackdrop(framework::Resources::Papierhell());
    graphique_->setFocusPolicy(Qt::NoFocus);
    // The texts on the paper, the choice of pie's among them, are in a
    // colour that reads on it, not in the palette's, which goes with the
    // palette's background.
    papier_ = graphique_->BackdropColor();
    // Only the chart's palette is changed, so its children, the group box and radio buttons,
    // inherit text readable on the paper.
    QPalette surPapier = graphique_->palette();
    surPapier.setColor(QPalette::WindowText, framework::ToQColor(framework::Contrast::TextOn(papier_)));
    graphique_->setPalette(surPapier);
    // The window grows by what the list gained: a list of 150 gives 505 + 150 - 95 = 560.
    SetHeight(HauteurDessin + hauteur - HauteurListe);

    // The pie choice and the detail button lie on the chart, in its
    // coordinates, and follow it when the splitter moves it. Their places
    // are those of the design, whatever the list's height.
    const QPoint origine(MargeGraphique, HauteurListe + HauteurSeparation);
    groupBox1_ = new QGroupBox(mDialogs::efChoixGraphique(), graphique_);
    // Design coordinates minus the chart's design origin (4, 105): the group box lands at (251, 0)
    // on the chart.
    groupBox1_->setGeometry(QRect(QPoint(255, 105) - origine, QSize(185, 42)));
    groupBox1_->setFont(framework::Fonts::System(12));
    radioBtnCredit_ = new QRadioButton(mSaisie::efCredit(), groupBox1_);
    // The credit button is a child of the group box, so the group's own position is taken off as
    // well: (349 - 4 - 251, 122 - 105 - 0) gives (94, 17).
    radioBtnCredit_->setGeometry(QRect(QPoint(349, 122) - origine - groupBox1_->pos(), QSize(82, 20)));
    radioBtnDebit_ = new QRadioButton(mSaisie::efDebit(), graphique_);
    // The debit button is a child of the chart itself: (262 - 4, 122 - 105) gives (258, 17).
    radioBtnDebit_->setGeometry(QRect(QPoint(262, 122) - origine, QSize(75, 20)));
    // The two buttons live in different containers: the group keeps them
    // exclusive, so that they are the one choice, arrows included, that a
    // screen reader tells as radio buttons.
    auto* choix = new QButtonGroup(this);
    for (QRadioButton* radio : {radioBtnDebit_, radioBtnCredit_}) {
        choix->addButton(radio);
        radio->setFont(framework::Fonts::System(12));
    }
    // The chart first shows debits, since Graphique_Paint reads this button.
    radioBtnDebit_->setChecked(true);
    btnDetail_ = new framework::PushButton(graphique_, QRect(QPoint(48, 113) - origine, QSize(69, 20)),
                                           QStringLiteral("Détail"));
    btnDetail_->setFont(framework::Fonts::System(12));
    // Stays disabled until ListResultat_Change finds a row selected.
    btnDetail_->setEnabled(false);
    framework::AccessLetter::Give(*radioBtnDebit_, u'b');
    framework::AccessLetter::Give(*radioBtnCredit_, u'r');
    framework::AccessLetter::Give(*btnDetail_, u'd');
}

void WStatResult::connectHandlers()
{
    // The model's callbacks are routed to this window's handlers through lambdas that capture
    // this.
    ListResultat.CellBackgroundColor = [this](int row, int column) {
        return ListResultat_CellBackgroundColor(row, column);
    };
    ListResultat.DoubleClick = [this] { ListResultat_DoubleClick(); };
    ListResultat.Change = [this] { ListResultat_Change(); };
    ListResultat.HeaderPressed = [this](int column) { return ListResultat_HeaderPressed(column); };
    ListResultat.CompareRows = [this](int row1, int row2, int column, int& result) {
        return ListResultat_CompareRows(row1, row2, column, result);
    };
    // The chart's paint and its accessible texts are both computed on demand from the current list
    // and radio choice.
    graphique_->SetPaintHandler([this](QPainter& g) { Graphique_Paint(g); });
    graphique_->SetAccessibleTexts(QAccessible::Chart, [this](QAccessible::Text text) { return Graphique_Text(text); });
    connect(radioBtnDebit_, &QRadioButton::clicked, this, &WStatResult::RadioBtnDebit_Action);
    connect(radioBtnCredit_, &QRadioButton::clicked, this, &WStatResult::RadioBtnCredit_Action);
    connect(btnDetail_, &QPushButton::clicked, this, &WStatResult::BtnDetail_Action);
}

framework::ListView* WStatResult::ListResultatView() const
{
    return listResultat_;
}

framework::Canvas* WStatResult::Canvas1() const
{
    return canvas1_;
}

framework::Canvas* WStatResult::Graphique() const
{
    return graphique_;
}

QGroupBox* WStatResult::GroupBox1() const
{
    return groupBox1_;
}

QRadioButton* WStatResult::RadioBtnDebit() const
{
    return radioBtnDebit_;
}

QRadioButton* WStatResult::RadioBtnCredit() const
{
    return radioBtnCredit_;
}

framework::PushButton* WStatResult::BtnDetail() const
{
    return btnDetail_;
}

// ---- The statistics ----

StatistiquesCategories::Issue WStatResult::Calcule(Fenetre1& compte, StatistiquesCategories& statistiques,
                                                   framework::ListBoxModel& liste)
{
    // Existing, not Shared: reading the open window's period must not create a window.
    if (const WStatResult* ouverte = framework::SharedWindow<WStatResult>::Existing()) {
        // An empty register leaves the period's rows as they were.
        statistiques.indexDebut = ouverte->indexDebut;
        statistiques.indexFin = ouverte->indexFin;
    }
    // The progress shows over the register window and carries an Annuler button.
    framework::LongWorkProgress progress(&compte, mDialogs::bAnnuler());
    return statistiques.Calcule(compte.account(), liste, [&progress](qint64 operation, qint64 operations) {
        // Below 500,000 operations the callback keeps the computation going without showing
        // anything.
        if (operations < OperationsSansProgression)
            return true;
        // The text counts from one: operation 0 of 600,000 reads as operation 1 of 600,000.
        if (operation < operations)
            return progress.Advance(int(operation), int(operations), texteProgression(operation + 1, operations));
        // Annuler pressed while the last operations were added still stops.
        return !progress.StopAsked();
    });
}

void WStatResult::Get(Fenetre1& compte, const StatistiquesCategories& statistiques, StatistiquesCategories::Issue issue,
                      const framework::ListBoxModel& liste)
{
    // Kept for Détail and Enregistrer, which act on this register window later.
    pCompte = &compte;
    TotalDebit = statistiques.TotalDebit;
    TotalCredit = statistiques.TotalCredit;
    indexDebut = statistiques.indexDebut;
    indexFin = statistiques.indexFin;
    // The rows are copied out of liste first, then the list is emptied and filled in one call.
    QList<QStringList> rows;
    for (int row = 0; row < liste.ListCount(); ++row)
        rows << liste.RowCells(row);
    ListResultat.DeleteAllRows();
    ListResultat.AddRowsCells(rows);
    // Détail's state is brought in line with the selection the new rows leave.
    ListResultat_Change();
    // The chart shows the rows just computed, not those of the last run.
    graphique_->update();
    // The empty-period error is shown only after the list has been refilled and the chart
    // repainted.
    if (issue == StatistiquesCategories::Issue::PeriodeVide)
        Erreurs::ErreurStr(Erreurs::erreur01(), this);
}

// ---- The list ----

std::optional<framework::Color> WStatResult::ListResultat_CellBackgroundColor(int row, int)
{
    // Selected rows show the selection, not a fill over it.
    if (row < 0 || row >= ListResultat.ListCount() || ListResultat.Selected(row))
        return std::nullopt;
    // Even rows, counting from 0, get the alternate colour; odd rows are white.
    return row % 2 == 0 ? routines::gColorPaires : routines::Couleur::White();
}

void WStatResult::ListResultat_DoubleClick()
{
    ouvreDetail();
}

void WStatResult::ListResultat_Change()
{
    // Enabled exactly when the model reports a current row.
    btnDetail_->setEnabled(ListResultat.ListIndex() >= 0);
}

bool WStatResult::ListResultat_HeaderPressed(int column)
{
    // Sorting changes only the rows' order, so the chart repaint is what the click still needs.
    ListResultat.SetSortedColumn(column);
    ListResultat.Sort();
    // The slices follow the rows' order.
    graphique_->update();
    return true;
}

bool WStatResult::ListResultat_CompareRows(int row1, int row2, int column, int& result)
{
    // The comparison and its result come from ListeResultat; this only passes the model along.
    return ListeResultat::CompareRows(ListResultat, row1, row2, column, result);
}

void WStatResult::BtnDetail_Action()
{
    ouvreDetail();
}

void WStatResult::ouvreDetail()
{
    // With multiple selection, the model's current index decides which row is detailed.
    const int row = ListResultat.ListIndex();
    if (row < 0)
        return;
    const QString name = ListResultat.Cell(row, StatistiquesCategories::ColNom);
    // A row whose name is not a category has no detail: the error is shown and nothing opens.
    if (!ListeResultat::EstCategorie(name)) {
        Erreurs::ErreurStr(Erreurs::erreur09(), this);
        return;
    }
    // The register window may have been closed since the statistics ran.
    if (!pCompte || pCompte->IsClosed())
        return;
    // The detail uses the period indexes of the run shown, not those the settings may hold now.
    DetailStat::Shared()->Get(pCompte, indexDebut, indexFin, name);
    DetailStat::Shared()->Show();
}

// ---- The pie chart ----

void WStatResult::Graphique_Paint(QPainter& g)
{
    // The checked radio button picks the column and its matching total.
    if (radioBtnDebit_->isChecked())
        DrawGraph(g, StatistiquesCategories::ColDebit, TotalDebit);
    else
        DrawGraph(g, StatistiquesCategories::ColCredit, TotalCredit);
}

void WStatResult::DrawGraph(QPainter& g, int column, double total)
{
    g.setRenderHint(QPainter::Antialiasing);
    // The chart's right edge bounds the legend whatever g draws on.
    const qreal place = graphique_->width() - Camembert::LegendeX;
    const QFontMetricsF metrics(g.fontMetrics());
    // One part per slice, taken from the list in its current order, at most routines::NbCategories
    // of them.
    for (const Camembert::Part& part : Camembert::Parts(ListResultat, column, total, routines::NbCategories)) {
        // The pen is saved and restored around each part, so each legend starts from the painter's
        // own pen.
        const QPen gardee = g.pen();
        // Each slice's hue comes from its part, at full saturation and value.
        const QColor couleur = QColor::fromHsvF(static_cast<float>(part.teinte), 1, 1);
        // The polygon is computed for the device's pixel ratio; a part with no polygon still gets
        // its legend line.
        const QList<QPointF> points = Camembert::Polygone(part, g.device()->devicePixelRatioF());
        if (!points.isEmpty()) {
            g.setPen(couleur);
            g.setBrush(couleur);
            g.drawPolygon(points.constData(), static_cast<int>(points.size()));
        }
        // The legend takes the slice's colour when one was drawn, otherwise the saved pen's,
        // either way adjusted to read on the paper.
        g.setPen(framework::ToQColor(framework::Contrast::ReadableOn(framework::FromQColor(g.pen().color()), papier_)));
        g.drawText(Camembert::LegendeX, Camembert::LegendeBaseline(part.index, g.fontMetrics().lineSpacing()),
                   Camembert::LegendeTenant(part, metrics, place));
        g.setPen(gardee);
        // The brush is cleared so the next part without a polygon fills nothing.
        g.setBrush(Qt::NoBrush);
    }
}

QString WStatResult::Graphique_Text(QAccessible::Text text) const
{
    const bool debits = radioBtnDebit_->isChecked();
    // Name tells which pie is shown; Description lists the slices; every other text is empty.
    if (text == QAccessible::Name)
        return debits ? mDialogs::NomGraphiqueDebits() : mDialogs::NomGraphiqueCredits();
    if (text != QAccessible::Description)
        return {};
    // The slices as they are drawn: in the list's order, each with its share.
    QStringList lines;
    for (const Camembert::Part& part :
         Camembert::Parts(ListResultat, debits ? StatistiquesCategories::ColDebit : StatistiquesCategories::ColCredit,
                          debits ? TotalDebit : TotalCredit, routines::NbCategories))
        lines << Camembert::LegendeDite(part);
    return lines.join(u'\n');
}

void WStatResult::RadioBtnDebit_Action()
{
    // Both buttons are set explicitly, since they live in different parents, before the chart is
    // repainted.
    radioBtnDebit_->setChecked(true);
    radioBtnCredit_->setChecked(false);
    graphique_->update();
}

void WStatResult::RadioBtnCredit_Action()
{
    radioBtnDebit_->setChecked(false);
    radioBtnCredit_->setChecked(true);
    graphique_->update();
}

// ---- The splitter ----

bool WStatResult::eventFilter(QObject* watched, QEvent* event)
{
    // Events for anything but the strip go to the base class untouched.
    if (watched != canvas1_)
        return framework::Window::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Enter:
        // Entering only changes the cursor; the event still reaches the base class.
        Canvas1_MouseEnter();
        break;
    case QEvent::MouseButtonPress: {
        const QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
        // The press is consumed once its height on the strip is recorded for the drag.
        return Canvas1_MouseDown(point.x(), point.y());
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Moves without the left button fall through unconsumed.
        if (mouse->buttons() & Qt::LeftButton) {
            Canvas1_MouseDrag(mouse->position().toPoint().x(), mouse->position().toPoint().y());
            return true;
        }
        break;
    }
    default:
        break;
    }
    return framework::Window::eventFilter(watched, event);
}

void WStatResult::Canvas1_MouseEnter()
{
    canvas1_->setCursor(Qt::SplitVCursor);
}

bool WStatResult::Canvas1_MouseDown(int, int y)
{
    yy = y;
    return true;
}

void WStatResult::Canvas1_MouseDrag(int, int y)
{
    // The strip stays within the window: the list's height cannot go below
    // 0 and the strip cannot leave through the bottom.
    const int top = std::clamp(canvas1_->y() + y - yy, 0, std::max(0, Content()->height() - canvas1_->height()));
    canvas1_->move(canvas1_->x(), top);
    // The list's height equals the strip's new top, and the chart starts right below the strip.
    listResultat_->resize(listResultat_->width(), top);
    graphique_->move(graphique_->x(), top + canvas1_->height());
}

void WStatResult::resizeEvent(QResizeEvent* event)
{
    framework::Window::resizeEvent(event);
    // The list, the strip and the chart follow the window's width; their
    // heights and tops belong to the splitter.
    const int width = Content()->width();
    // A resize can arrive before createControls has built the list; it only reaches the base class
    // then.
    if (!listResultat_)
        return;
    listResultat_->resize(width, listResultat_->height());
    canvas1_->resize(width, canvas1_->height());
    // A window 700 wide gives a chart 676 wide; a very narrow one gives 0, never less.
    graphique_->resize(std::max(0, width - (LargeurDessin - LargeurGraphique)), graphique_->height());
}

// ---- Menus ----

void WStatResult::AddMenuHandlers()
{
    AddMenuHandler(MenuItems::EditCopy, [this] { _EditCopy_Action(); });
    AddMenuHandler(MenuItems::FileFermer, [this] { _FileFermer_Action(); });
    AddMenuHandler(MenuItems::FileSave, [this] { _FileSave_Action(); });
}

void WStatResult::Event_EnableMenuItems()
{
    // Enregistrer and Copier are always enabled for this window.
    for (const QString& name : {MenuItems::FileSave, MenuItems::EditCopy}) {
        if (framework::MenuItem* item = MenuBarItem(name))
            item->SetEnabled(true);
    }
}

void WStatResult::Event_Open()
{
    for (int column : {StatistiquesCategories::ColDebit, StatistiquesCategories::ColCredit}) {
        // The amount columns line up on their decimal point, 20 pixels in from the default.
        listResultat_->SetColumnAlignment(column, framework::ListView::Alignment::Decimal);
        listResultat_->SetColumnAlignmentOffset(column, -20);
    }
    // A row a category: few enough to measure whenever they change. The
    // categories' names give up the room.
    for (int column :
         {StatistiquesCategories::ColDebit, StatistiquesCategories::ColCredit, StatistiquesCategories::ColBudget})
        listResultat_->SetColumnWidestCell(column);
}

bool WStatResult::_EditCopy_Action()
{
    QApplication::clipboard()->setText(ListeResultat::TexteCopie(ListResultat));
    return false;
}

bool WStatResult::_FileFermer_Action()
{
    Close();
    return false;
}

bool WStatResult::_FileSave_Action()
{
    // Saving only happens while the register window the statistics came from is still open.
    if (pCompte && !pCompte->IsClosed())
        pCompte->SaveAccount(false);
    return false;
}
