#pragma once

#include "framework/core/ListBoxModel.h"
#include "framework/gui/Window.h"
#include "statistics/LignesDetail.h"

#include <QPageLayout>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QtGlobal>

class Fenetre1;
class QPainter;

namespace framework {
class ListView;
}

// The category detail window: the operations of one category between two
// register rows, with a separator row, a total row and the category's
// running balance; sortable by heading, printable. One window serves every
// statistics run; closing it destroys it with its page setup.
class DetailStat : public framework::Window
{
    Q_OBJECT

public:
    static constexpr int LargeurDessin = 747;
    static constexpr int HauteurDessin = 297;
    static inline const QString LargeursColonnes = QStringLiteral("2%,10%,9%,1*,11%,11%,11%");

    DetailStat();
    ~DetailStat() override;

    // The shared window, created when there is none.
    static DetailStat* Shared();

    // Lists the rows first to last (counted from 1) of compte's register
    // whose category is categorie, and takes the category as title.
    void Get(Fenetre1* compte, qint32 first, qint32 last, const QString& categorie);
    void CalCumul();

    framework::ListBoxModel ListOpSel;
    QPointer<Fenetre1> pCompte;
    qint32 indexdebut = 0;
    qint32 indexFin = 0;
    QPageLayout PageSetup;

    std::optional<framework::Color> ListOpSel_CellBackgroundColor(int row, int column);
    bool ListOpSel_CompareRows(int row1, int row2, int column, int& result);
    bool ListOpSel_HeaderPressed(int column);

    void AddMenuHandlers();
    void Event_Open() override;
    void Event_EnableMenuItems() override;
    bool _FilePrint_Action();
    bool _FilePrintSetup_Action();
    bool _FileFermer_Action();
    bool _FileSave_Action();

    // The whole list on the printer chosen in the print dialog.
    void Print();
    void PrintSetup();

private:
    void createControls();

    framework::ListView* listOpSel_ = nullptr;
    LignesDetail::Etendues etendues_;
};
