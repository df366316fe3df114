#pragma once

#include "framework/core/ListBoxModel.h"
#include "framework/gui/Window.h"
#include "statistics/StatistiquesCategories.h"

#include <QAccessible>
#include <QPointer>
#include <QRect>
#include <QtGlobal>

class Fenetre1;
class QGroupBox;
class QPainter;
class QRadioButton;

namespace framework {
class Canvas;
class ListView;
class PushButton;
} // namespace framework

// The statistics window: the totals by category of one register window
// over the statistics period, above a splitter strip and the pie chart of
// the debits or of the credits. One window serves every register window;
// closing it destroys it and the next run builds a fresh one.
class WStatResult : public framework::Window
{
    Q_OBJECT

public:
    static constexpr int LargeurDessin = 660;
    static constexpr int HauteurDessin = 505;

    WStatResult();
    ~WStatResult() override;

    // The shared window, created when there is none.
    static WStatResult* Shared();

    // Statistics of this many operations or more take about half a second
    // or more: they show their progress over the register window, with
    // "Annuler".
    static constexpr qint64 OperationsSansProgression = 500'000;

    // Computes the statistics of compte over the period of the settings
    // into liste, from the period's rows of an open window when the
    // register is empty. Arretee when the user stopped them.
    static StatistiquesCategories::Issue Calcule(Fenetre1& compte, StatistiquesCategories& statistiques,
                                                 framework::ListBoxModel& liste);
    // Shows statistics computed for compte in the list; a period without
    // operations is reported over this window and leaves the list empty.
    void Get(Fenetre1& compte, const StatistiquesCategories& statistiques, StatistiquesCategories::Issue issue,
             const framework::ListBoxModel& liste);

    framework::ListBoxModel ListResultat;
    // The register window the statistics were computed for; null once it
    // is gone.
    QPointer<Fenetre1> pCompte;
    double TotalDebit = 0;
    double TotalCredit = 0;
    qint32 indexDebut = 0;
    qint32 indexFin = 0;
    // Where the last press on the splitter strip fell, in its coordinates.
    int yy = 0;

    framework::ListView* ListResultatView() const;
    framework::Canvas* Canvas1() const;
    framework::Canvas* Graphique() const;
    QGroupBox* GroupBox1() const;
    QRadioButton* RadioBtnDebit() const;
    QRadioButton* RadioBtnCredit() const;
    framework::PushButton* BtnDetail() const;

    std::optional<framework::Color> ListResultat_CellBackgroundColor(int row, int column);
    void ListResultat_DoubleClick();
    void ListResultat_Change();
    bool ListResultat_HeaderPressed(int column);
    bool ListResultat_CompareRows(int row1, int row2, int column, int& result);
    void Graphique_Paint(QPainter& g);
    // What a screen reader is told of the chart: the pie shown, and each
    // slice's name and share.
    QString Graphique_Text(QAccessible::Text text) const;
    void RadioBtnDebit_Action();
    void RadioBtnCredit_Action();
    void BtnDetail_Action();
    bool Canvas1_MouseDown(int x, int y);
    void Canvas1_MouseDrag(int x, int y);
    void Canvas1_MouseEnter();

    void AddMenuHandlers();
    void Event_EnableMenuItems() override;
    void Event_Open() override;
    bool _EditCopy_Action();
    bool _FileFermer_Action();
    bool _FileSave_Action();

    // The pie of an amount column (1 debits, 2 credits) over its total.
    void DrawGraph(QPainter& g, int column, double total);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createControls();
    void connectHandlers();
    void ouvreDetail();

    framework::ListView* listResultat_ = nullptr;
    framework::Canvas* canvas1_ = nullptr;
    framework::Canvas* graphique_ = nullptr;
    // What the chart is drawn on, for its texts to read there.
    framework::Color papier_;
    QGroupBox* groupBox1_ = nullptr;
    QRadioButton* radioBtnDebit_ = nullptr;
    QRadioButton* radioBtnCredit_ = nullptr;
    framework::PushButton* btnDetail_ = nullptr;
};
