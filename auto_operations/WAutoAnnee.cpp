/*
 * Shows an account's yearly automatic operations as a list sorted by month and then day, with a
 * date column that holds the day followed by twelve month marks. get refills the list from the
 * account's yearly store. Each line goes through AjouteOperation, which uses CalIndex to
 * binary-search the month-and-day key of each row (cle) and then inserts through classement.
 * EcritOperation writes a line's cells into a row. Rows and new lines open in the shared yearly
 * entry window through ouvreSaisie, and CopyOpAuto writes the list back and then hides that
 * window.
 */
#include "auto_operations/WAutoAnnee.h"

#include "auto_operations/SaisieAutoAnnee.h"
#include "framework/core/NumberText.h"
#include "framework/gui/DraggableListView.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/SharedWindow.h"
#include "register/Compte.h"
#include "register/oLigne.h"
#include "register_window/Fenetre1.h"
#include "register_window/Fenetre1Services.h"
#include "register_window/Suppression.h"
#include "text/DateText.h"
#include "text/MenuItems.h"
#include "text/RoutinesTexts.h"
#include "text/mDialogs.h"
#include "text/mSaisie.h"

#include <QFontMetrics>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <array>
#include <optional>

namespace {

ListeOpAutos::Dessin dessinListeAnnuelle()
{
    ListeOpAutos::Dessin form;
    form.title = mSaisie::TitreWAutoAnnee();
    form.height = WAutoAnnee::Hauteur;
    form.listOperation = QRect(-1, 93, 745, 236);
    form.columns = Compte::NbColonnesOpAutoAnnee;
    form.columnWidths = QStringLiteral("2%,10%,9%,1*,13%,10%,10%,0,0");
    form.heading = mDialogs::efenteteOpAutoAnnuelles();
    form.boutonsaisie = QRect(7, 53, 101, 20);
    form.buttonModif = QRect(120, 53, 71, 20);
    form.buttonSup = QRect(209, 53, 88, 20);
    form.menuItem = MenuItems::OpAutoAnnee;
    return form;
}

qint32 nombre(const QString& text)
{
    return framework::ToInt32(framework::CDbl(text));
}

} // namespace

WAutoAnnee::WAutoAnnee() : ListeOpAutos(dessinListeAnnuelle())
{
    // The month marks are read letter by letter: the date column takes the
    // width they need in the list's fixed-pitch font, where a share of the
    // list's width would cut them.
    const QFontMetrics metrics = ListOperationView()->fontMetrics();
    // The width is that of "00" followed by a blank and twelve marks, plus two average characters
    // of margin.
    const int date = metrics.horizontalAdvance(DateMarquee(QStringLiteral("00"), QString()))
                     + metrics.averageCharWidth() * 2;
    ListOperationView()->SetColumnWidths(QStringLiteral("2%,%1,9%,1*,13%,10%,10%,0,0").arg(date));
    // A screen reader would read the marks as letters and dots.
    ListOperation.SpokenCell = [this](int row, int column) -> std::optional<QString> {
        // Only the date column gets its own spoken text; other columns return nullopt.
        if (column != Compte::ColAutoJour)
            return std::nullopt;
        return DateDite(ListOperation.CellRef(row, Compte::ColAutoJour),
                        ListOperation.CellRef(row, Compte::ColAutoMoisChoisis));
    };
}

WAutoAnnee* WAutoAnnee::Shared()
{
    return framework::SharedWindow<WAutoAnnee>::Get();
}

WAutoAnnee* WAutoAnnee::Existing()
{
    return framework::SharedWindow<WAutoAnnee>::Existing();
}

void WAutoAnnee::Installe(Fenetre1Services& services)
{
    services.OpAutoAnnee = [](Fenetre1& fenetre) {
        WAutoAnnee* window = Shared();
        // The window is shown before get fills it.
        window->Show();
        window->get(fenetre);
    };
}

void WAutoAnnee::get(Fenetre1& registre)
{
    lie(registre);
    const framework::ListBoxModel& source = compte()->FieldOpAutoAnnee();
    // The list is cleared and refilled line by line through AjouteOperation, so it comes out
    // sorted whatever the order of the store.
    ListOperation.DeleteAllRows();
    for (int row = 0; row < source.ListCount(); ++row) {
        oLigne ligne = Compte::OpAutoDeLigne(source, row);
        ligne.mois = source.Cell(row, Compte::ColAutoMoisChoisis);
        AjouteOperation(ligne);
    }
}

void WAutoAnnee::AjouteOperation(oLigne& ligne)
{
    // Only the first two characters of the day are kept and formatted, since the day cell may hold
    // the month marks after them.
    ligne.jour = routines::formatagedate(ligne.jour.left(2), 2);
    classement(CalIndex(ligne.jour, ligne.mois.left(2)), ligne);
}

qint32 WAutoAnnee::cle(int row) const
{
    // The key is month × 100 + day, using only the first chosen month. For example, a day of 15
    // with months "0312" gives 315.
    return nombre(ListOperation.Cell(row, Compte::ColAutoMoisChoisis).left(2)) * 100
           + nombre(ListOperation.Cell(row, Compte::ColAutoJour).left(2));
}

qint32 WAutoAnnee::CalIndex(const QString& jour, const QString& mois) const
{
    const int count = ListOperation.ListCount();
    if (count == 0)
        return 0;
    const qint32 key = nombre(mois) * 100 + nombre(jour);
    // This is a binary search over 1-based positions that stops on an equal key or when low passes
    // high. For example, with keys 105, 315 and 1201, key 400 probes 315 and then 1201, ends with
    // middle 3, and returns 2 because 400 ≤ 1201; the line goes before 1201.
    qint32 low = 1;
    qint32 high = count;
    qint32 probe = 0;
    qint32 middle = 0;
    while (key != probe && low <= high) {
        middle = framework::ToInt32((double(low) + high) / 2);
        probe = cle(middle - 1);
        if (key < probe)
            high = middle - 1;
        else
            low = middle + 1;
    }
    // A key of 0 (a damaged row) ends the search before any row: first.
    return std::clamp(key <= probe ? middle - 1 : middle, 0, count);
}

void WAutoAnnee::classement(qint32 index, const oLigne& ligne)
{
    const int count = ListOperation.ListCount();
    // The index is clamped again, since any caller may pass one out of range.
    index = std::clamp(index, 0, count);
    if (index == count)
        ListOperation.AddRow(QStringLiteral(" "));
    else
        ListOperation.InsertRow(index, QStringLiteral(" "));
    // A blank row is made first, at the end or at index, then EcritOperation fills every column of
    // it.
    EcritOperation(index, ligne);
}

QString WAutoAnnee::DateMarquee(const QString& jour, const QString& moisChoisis)
{
    std::array<bool, 12> chosen{};
    for (qsizetype at = 0; at < moisChoisis.size(); at += 2) {
        const int month = framework::ToInt32(framework::Val(moisChoisis.mid(at, 2)));
        // A pair that names no month marks nothing.
        if (month >= 1 && month <= 12)
            chosen[month - 1] = true;
    }
    const QString letters = routines::kLettresMois();
    // For example, day "15" with months "0312" gives "15 " followed by the third and twelfth
    // letters of kLettresMois in their places and dots in the other ten.
    QString marks = jour.left(2) + QLatin1Char(' ');
    for (int month = 0; month < 12; ++month)
        marks += chosen[month] ? letters.mid(month, 1) : QStringLiteral(".");
    return marks;
}

QString WAutoAnnee::DateDite(const QString& date, const QString& moisChoisis)
{
    std::array<bool, 12> chosen{};
    for (qsizetype at = 0; at < moisChoisis.size(); at += 2) {
        const int month = framework::ToInt32(framework::Val(moisChoisis.mid(at, 2)));
        if (month >= 1 && month <= 12)
            chosen[month - 1] = true;
    }
    const QLocale french(QLocale::French);
    QStringList months;
    for (int month = 1; month <= 12; ++month) {
        if (chosen[month - 1])
            months << french.standaloneMonthName(month);
    }
    const int day = framework::ToInt32(framework::Val(date.left(2)));
    // French writes the first of the month as an ordinal.
    QString said = day == 1 ? QStringLiteral("1er") : QString::number(day);
    if (months.isEmpty())
        return said;
    const QString last = months.takeLast();
    said += u' ' + (months.isEmpty() ? last : months.join(QStringLiteral(", ")) + QStringLiteral(" et ") + last);
    return said;
}

void WAutoAnnee::EcritOperation(int row, const oLigne& ligne)
{
    // A row out of range is ignored, so nothing is written.
    if (row < 0 || row >= ListOperation.ListCount())
        return;
    ListOperation.SetCell(row, Compte::ColAutoMarque, ligne.pointage);
    ListOperation.SetCell(row, Compte::ColAutoJour, DateMarquee(ligne.jour, ligne.mois));
    ListOperation.SetCell(row, Compte::ColAutoNature, ligne.nature);
    ListOperation.SetCell(row, Compte::ColAutoDescription, ligne.description);
    ListOperation.SetCell(row, Compte::ColAutoCategorie, ligne.code);
    ListOperation.SetCell(row, Compte::ColAutoDebit, ligne.debit);
    ListOperation.SetCell(row, Compte::ColAutoCredit, ligne.credit);
    ListOperation.SetCell(row, Compte::ColAutoMoisChoisis, ligne.mois);
}

void WAutoAnnee::CopyOpAuto()
{
    ListeOpAutos::CopyOpAuto();
    if (SaisieAutoAnnee* saisie = SaisieAutoAnnee::Existing())
        saisie->Hide();
}

Compte::AutomaticOperations WAutoAnnee::store() const
{
    return Compte::AutomaticOperations::Yearly;
}

int WAutoAnnee::colonnesCopiees() const
{
    return Compte::NbColonnesOpAutoAnnee;
}

oLigne WAutoAnnee::ligneDe(int row) const
{
    oLigne ligne = champsCommuns(row);
    // The common fields come from champsCommuns; the yearly months are added from their own
    // column.
    ligne.mois = ListOperation.Cell(row, Compte::ColAutoMoisChoisis);
    return ligne;
}

void WAutoAnnee::ouvreSaisie(int row, const oLigne& ligne)
{
    SaisieAutoAnnee* saisie = SaisieAutoAnnee::Shared();
    // Placed before it shows, so that the window manager does not place it.
    saisie->Get(*this, row, ligne);
    // Kept above the register window whose operations it enters.
    saisie->ShowAbove(pWindow());
}

SaisieOpAuto* WAutoAnnee::saisieExistante() const
{
    return SaisieAutoAnnee::Existing();
}

QString WAutoAnnee::demandeSuppression()
{
    return Suppression::Shared()->Demande(this);
}
