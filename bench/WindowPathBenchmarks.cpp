// What the user waits for in the real windows: each benchmark starts where
// the user's key, click or menu command starts, and ends once the result is
// painted (the window's event queue emptied, then the window repainted
// whole) or written. Dialogs are answered as the tests answer them; errors
// are reported to the benchmark instead of a sheet nobody would close.
#include "app/Menu.h"
#include "app/Startup.h"
#include "bench/BenchAccounts.h"
#include "entry/EFCompletion.h"
#include "entry/wSaisie.h"
#include "framework/gui/FileDialogs.h"
#include "framework/gui/ListView.h"
#include "framework/gui/MenuItem.h"
#include "framework/gui/PopupMenu.h"
#include "framework/gui/PrintDialogs.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/SharedWindow.h"
#include "framework/gui/TextField.h"
#include "register_window/Fenetre1.h"
#include "register_window/Fenetre1Services.h"
#include "register_window/OuvertureComptes.h"
#include "register_window/Suppression.h"
#include "settings/PreferencesFile.h"
#include "settings/Settings.h"
#include "statistics/DialStat.h"
#include "statistics/WStatResult.h"
#include "tests/robustness/RandomAccount.h"
#include "tests/support/RowColours.h"
#include "text/Erreurs.h"
#include "text/MenuItems.h"
#include "text/RoutinesTexts.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>

using namespace test_support;

using namespace Qt::StringLiterals;

namespace {

// The program's windows behind the register window's commands, and the
// errors they report, for one benchmark; the settings of a first start
// (another benchmark may have left them cleared or changed).
class WindowProgram
{
public:
    explicit WindowProgram(benchmark::State& state) : state_(state)
    {
        InstallDefaultSettings();
        startup::_InstallRegisterServices();
        Erreurs::SetReporter([this](const QString& message, QObject*) {
            if (!state_.error_occurred())
                state_.SkipWithError(qPrintable(u"error reported: "_s + message));
        });
    }
    ~WindowProgram()
    {
        Erreurs::SetReporter({});
        Fenetre1Services::Installed() = {};
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        InstallDefaultSettings();
    }
    WindowProgram(const WindowProgram&) = delete;
    WindowProgram& operator=(const WindowProgram&) = delete;

private:
    static void InstallDefaultSettings()
    {
        routines::ResetSettings();
        routines::PreferencesFile::InstallDefaults();
    }

    benchmark::State& state_;
};

// An account whose every operation the entry window can date before:
// its days start after 1 January 1900.
const bench::AccountDocument& EnterableDocument(int operations)
{
    const qint64 days = QDate(1900, 1, 2).daysTo(random_account::Today());
    return bench::Document(operations, int(std::max<qint64>(3, (operations + days - 1) / days)));
}

// The events the user's action left queued are handled, painting what
// they changed; then the window is painted whole.
// The register sorted by description from the date order, as a click on
// the heading leaves it.
void SortByDescription(Fenetre1* fenetre)
{
    fenetre->account().TriParDateUp();
    fenetre->account().TrieRegistre(Compte::ColDescription);
}

// The middle of a column's heading, where a person clicks to sort by it.
QPoint HeadingMiddle(const QHeaderView* heading, int column)
{
    return {heading->sectionViewportPosition(column) + heading->sectionSize(column) / 2, heading->height() / 2};
}

void PaintNow(QWidget* window)
{
    QApplication::processEvents();
    window->repaint();
}

Fenetre1* Open(benchmark::State& state, const QString& path)
{
    Fenetre1* fenetre = OuvertureComptes::OpenDocument(path);
    if (!fenetre)
        state.SkipWithError("the document did not open");
    else
        QApplication::processEvents();
    return fenetre;
}

void Close(Fenetre1* fenetre)
{
    fenetre->account().OublieModifications();
    fenetre->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The menu command chosen in the window's menu bar, as a person chooses it.
bool Choose(QWidget* window, const QString& name)
{
    const framework::MenuItem* item = Menu::Shared()->Item(name);
    auto* bar = window->findChild<QMenuBar*>();
    if (!item || !bar)
        return false;
    for (QAction* title : bar->actions()) {
        QMenu* menu = title->menu();
        if (!menu)
            continue;
        emit menu->aboutToShow();
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator() && action->text() == item->Text() && action->isEnabled()) {
                action->trigger();
                return true;
            }
        }
    }
    return false;
}

// "Saisie" pressed: the register's entry window, ready for a new operation.
wSaisie* OpenEntryWindow(benchmark::State& state, Fenetre1& fenetre)
{
    fenetre.Boutonsaisie()->click();
    auto* saisie = qobject_cast<wSaisie*>(fenetre.myWsaisie.data());
    if (!saisie)
        state.SkipWithError("no entry window");
    QApplication::processEvents();
    return saisie;
}

// A card payment at the baker's of 4,20 on 1 January 1900, the earliest day
// the form takes, so before every row of the register.
void FillForm(wSaisie& saisie)
{
    saisie.FieldJour()->setText(u"01"_s);
    saisie.FieldMois()->setText(u"01"_s);
    saisie.FieldAnnee()->setText(u"1900"_s);
    const QStringList natures = saisie.MenuType()->Rows();
    const auto card = std::find_if(natures.begin(), natures.end(),
                                   [](const QString& nature) { return !routines::EstNatureCheque(nature); });
    saisie.MenuType()->SetListIndex(int(card - natures.begin()));
    saisie.FieldLibelle()->SetText(u"Boulangerie"_s);
    saisie.MenuCategorie()->SetListIndex(0);
    saisie.FieldDebit()->setText(u"4,20"_s);
    saisie.FieldCredit()->clear();
    QApplication::processEvents();
}

// The form's operation is the register's first row, one row more.
void Inserted(benchmark::State& state, Fenetre1& fenetre, int rowsBefore)
{
    if (fenetre.account().ListOperation.ListCount() != rowsBefore + 1
        || fenetre.account().ListOperation.Cell(0, Compte::ColDate) != u"01/01/1900"_s)
        state.SkipWithError("the operation was not inserted before every row");
}

// The first "OK" of the entry window after the account was read: nothing of
// the reading may be left for it to pay.
void BM_WindowFirstInsert(benchmark::State& state)
{
    WindowProgram program(state);
    const auto& document = EnterableDocument(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        Fenetre1* fenetre = Open(state, document.path);
        wSaisie* saisie = fenetre ? OpenEntryWindow(state, *fenetre) : nullptr;
        if (!saisie || state.error_occurred())
            break;
        FillForm(*saisie);
        const int rows = fenetre->account().ListOperation.ListCount();
        state.ResumeTiming();

        saisie->BouttonOK()->click();
        PaintNow(fenetre);
        // No timing is paused once an error was reported.
        if (state.error_occurred())
            break;

        state.PauseTiming();
        Inserted(state, *fenetre, rows);
        Close(fenetre);
        if (state.error_occurred())
            break;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WindowFirstInsert)->Arg(1000)->Unit(benchmark::kMillisecond);
// Each run opens its register afresh: a few runs.
BENCHMARK(BM_WindowFirstInsert)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Takes the inserted row out again, balances included.
void TakeBackFirstRow(Fenetre1& fenetre)
{
    fenetre.account().SelectionneOperation(0);
    fenetre.account().SupprimeSelection();
    fenetre.account().CalcSolde();
    fenetre.account().CalcSoldeBanque();
}

// The next "OK"s, each before every row; the operation is taken out again
// between runs, outside the timing.
void BM_WindowInsert(benchmark::State& state)
{
    WindowProgram program(state);
    Fenetre1* fenetre = Open(state, EnterableDocument(int(state.range(0))).path);
    wSaisie* saisie = fenetre ? OpenEntryWindow(state, *fenetre) : nullptr;
    if (!saisie)
        return;
    // The first insertion is the other benchmark's.
    FillForm(*saisie);
    saisie->BouttonOK()->click();
    TakeBackFirstRow(*fenetre);
    const int rows = fenetre->account().ListOperation.ListCount();
    for (auto _ : state) {
        state.PauseTiming();
        FillForm(*saisie);
        state.ResumeTiming();

        saisie->BouttonOK()->click();
        PaintNow(fenetre);
        if (state.error_occurred())
            break;

        state.PauseTiming();
        Inserted(state, *fenetre, rows);
        if (state.error_occurred())
            break;
        TakeBackFirstRow(*fenetre);
        state.ResumeTiming();
    }
    Close(fenetre);
}
BENCHMARK(BM_WindowInsert)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Ctrl+S in the register window of an account read from its file, to the
// file written and the title painted.
void BM_WindowSave(benchmark::State& state)
{
    WindowProgram program(state);
    const QString path = bench::ScratchPath(u"window-save.tvl"_s);
    QFile::remove(path);
    if (!QFile::copy(bench::Document(int(state.range(0))).path, path)) {
        state.SkipWithError("cannot copy the document");
        return;
    }
    Fenetre1* fenetre = Open(state, path);
    if (!fenetre)
        return;
    fenetre->activateWindow();
    QApplication::processEvents();
    fenetre->account().MarqueModifie();
    QTest::keyClick(fenetre->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    if (fenetre->account().bmodif)
        state.SkipWithError("Ctrl+S did not save");
    for (auto _ : state) {
        if (state.error_occurred())
            break;
        QTest::keyClick(fenetre->windowHandle(), Qt::Key_S, Qt::ControlModifier);
        PaintNow(fenetre);
    }
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
    Close(fenetre);
}
BENCHMARK(BM_WindowSave)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// "OK" of the statistics sheet with the period spanning every year of the
// register, to the painted results window.
void BM_WindowStatistics(benchmark::State& state)
{
    WindowProgram program(state);
    Fenetre1* fenetre = Open(state, bench::Document(int(state.range(0))).path);
    if (!fenetre)
        return;
    for (auto _ : state) {
        state.PauseTiming();
        // The results window of the last run closed, as a user closes it to
        // get back to the register: the command is the register's, and each
        // run builds its results window anew, as the first run does.
        if (WStatResult* last = framework::SharedWindow<WStatResult>::Existing())
            last->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fenetre->Show();
        QApplication::processEvents();
        if (!Choose(fenetre, MenuItems::CalculStatistiques) || !framework::SharedWindow<DialStat>::Existing()) {
            state.SkipWithError("the statistics sheet did not open");
            break;
        }
        DialStat* sheet = framework::SharedWindow<DialStat>::Existing();
        sheet->PopJourDeb()->SetListIndex(0);
        sheet->PopMoisDeb()->SetListIndex(0);
        sheet->PopAnneeDeb()->SetListIndex(0);
        sheet->PopJourFin()->SetListIndex(30);
        sheet->PopMoisFin()->SetListIndex(11);
        sheet->PopAnneeFin()->SetListIndex(sheet->PopAnneeFin()->ListCount() - 1);
        QApplication::processEvents();
        state.ResumeTiming();

        sheet->PushButton1()->click();
        WStatResult* results = framework::SharedWindow<WStatResult>::Existing();
        if (!results) {
            state.SkipWithError("no results window");
            break;
        }
        PaintNow(results);
        if (state.error_occurred())
            break;
    }
    if (WStatResult* results = framework::SharedWindow<WStatResult>::Existing()) {
        // The period's first and last rows, counted from 1.
        if (results->indexDebut > 1 || results->indexFin < fenetre->account().ListOperation.ListCount())
            state.SkipWithError("the statistics did not span the register");
        results->Close();
    }
    Close(fenetre);
}
BENCHMARK(BM_WindowStatistics)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// "Imprimer" of the whole register, the print dialog answering a PDF file,
// on every row colour as the model's printing benchmark.
void BM_WindowPrint(benchmark::State& state)
{
    WindowProgram program(state);
    UseEveryRowColour();
    const QString path = bench::ScratchPath(u"window-register.pdf"_s);
    PrintDialogs::SetPrintAnswer([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    });
    Fenetre1* fenetre = Open(state, bench::Document(int(state.range(0))).path);
    if (fenetre) {
        for (auto _ : state) {
            if (!Choose(fenetre, MenuItems::FilePrint)) {
                state.SkipWithError("no print command");
                break;
            }
            PaintNow(fenetre);
            if (state.error_occurred())
                break;
        }
        Close(fenetre);
    }
    PrintDialogs::SetPrintAnswer({});
    state.counters["bytes"] = double(QFile(path).size());
}
BENCHMARK(BM_WindowPrint)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A click on the "Description" heading of the register in date order, to
// the register painted in its new order.
void BM_WindowSortByDescription(benchmark::State& state)
{
    WindowProgram program(state);
    Fenetre1* fenetre = Open(state, bench::Document(int(state.range(0))).path);
    if (!fenetre)
        return;
    QHeaderView* heading = fenetre->ListOperationView()->horizontalHeader();
    const QPoint description = HeadingMiddle(heading, Compte::ColDescription);
    for (auto _ : state) {
        state.PauseTiming();
        fenetre->account().TriParDateUp();
        QApplication::processEvents();
        state.ResumeTiming();

        QTest::mouseClick(heading->viewport(), Qt::LeftButton, Qt::NoModifier, description);
        PaintNow(fenetre);
        if (fenetre->account().TriListOperation() == 1) {
            state.SkipWithError("the click did not sort");
            break;
        }
    }
    Close(fenetre);
}
BENCHMARK(BM_WindowSortByDescription)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// A click on the "Date" heading of the register sorted by description, to
// the register painted back in date order.
void BM_WindowSortBackByDate(benchmark::State& state)
{
    WindowProgram program(state);
    Fenetre1* fenetre = Open(state, bench::Document(int(state.range(0))).path);
    if (!fenetre)
        return;
    QHeaderView* heading = fenetre->ListOperationView()->horizontalHeader();
    const QPoint date = HeadingMiddle(heading, Compte::ColDate);
    for (auto _ : state) {
        state.PauseTiming();
        SortByDescription(fenetre);
        PaintNow(fenetre);
        state.ResumeTiming();

        QTest::mouseClick(heading->viewport(), Qt::LeftButton, Qt::NoModifier, date);
        PaintNow(fenetre);
        if (fenetre->account().TriListOperation() != 1) {
            state.SkipWithError("the click did not sort by date");
            break;
        }
    }
    Close(fenetre);
}
BENCHMARK(BM_WindowSortBackByDate)->Arg(1000)->Unit(benchmark::kMillisecond);
// Each run sorts the register twice beforehand: a few runs.
BENCHMARK(BM_WindowSortBackByDate)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(5);

// "Supprimer" answered on a row of the register sorted by description, to
// the register painted without it; the row is one of the middle's, where a
// shift of the rows after it costs the most.
void BM_WindowDeleteSortedByDescription(benchmark::State& state)
{
    WindowProgram program(state);
    Fenetre1* fenetre = Open(state, bench::Document(int(state.range(0))).path);
    if (!fenetre)
        return;
    for (auto _ : state) {
        // The first deletion after the click on the heading, as a person
        // deletes: the sort's own work is done outside the timing.
        state.PauseTiming();
        SortByDescription(fenetre);
        const int rows = fenetre->account().ListOperation.ListCount();
        fenetre->account().SelectionneOperation(rows / 2);
        PaintNow(fenetre);
        state.ResumeTiming();

        // The question answered as soon as it is shown.
        QTimer::singleShot(0, Suppression::Shared(), [] { Suppression::Shared()->Save()->click(); });
        fenetre->SupOperations();
        PaintNow(fenetre);
        if (fenetre->account().ListOperation.ListCount() != rows - 1) {
            state.SkipWithError("the row was not deleted");
            break;
        }
    }
    Close(fenetre);
}
BENCHMARK(BM_WindowDeleteSortedByDescription)->Arg(1000)->Unit(benchmark::kMillisecond);
// Each run sorts the register twice beforehand: a few runs.
BENCHMARK(BM_WindowDeleteSortedByDescription)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(5);

// "Ouvrir..." answered with the account's file, to its painted register
// window.
void BM_WindowOpen(benchmark::State& state)
{
    WindowProgram program(state);
    const QString path = bench::Document(int(state.range(0))).path;
    framework::FileDialogs::SetOpenAnswer([&](const QString&, const QString&) { return path; });
    for (auto _ : state) {
        Fenetre1* fenetre = OuvertureComptes::FichierOuvrir();
        if (!fenetre) {
            state.SkipWithError("the document did not open");
            break;
        }
        PaintNow(fenetre);

        state.PauseTiming();
        Close(fenetre);
        state.ResumeTiming();
    }
    framework::FileDialogs::SetOpenAnswer({});
}
BENCHMARK(BM_WindowOpen)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowOpen)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor under opening: a bare Qt window of the register window's size,
// shown and painted.
void BM_BareQtWindow(benchmark::State& state)
{
    for (auto _ : state) {
        auto window = std::make_unique<QWidget>();
        window->resize(Fenetre1::LargeurDessin, Fenetre1::HauteurDessin);
        window->show();
        PaintNow(window.get());

        state.PauseTiming();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
// A bare window holds no rows, so the row count is never read: it stands
// beside each size of BM_WindowOpen so that every open figure has its floor
// in the same run, and so that the quick pass over the /1000 sizes runs it
// too. Being quick, it takes as many runs as the library asks.
BENCHMARK(BM_BareQtWindow)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
