/*
 * Shared fixture for the entry-window tests: each test gets a hidden register window and an entry
 * window bound to it. SetUp first fixes the process-wide state: French locale, known settings, a
 * recording sound player, an error reporter that collects messages, and a fixed today. Only then
 * does it set the account fields the entry window reads, and create, bind, show and reset that
 * window. The helpers fill the form, press OK and read the register rows back as text, so whole
 * states are compared at once.
 */
#pragma once

#include "entry/EFCompletion.h"
#include "entry/wSaisie.h"
#include "framework/core/Clock.h"
#include "framework/core/SoundPlayer.h"
#include "framework/gui/CheckBox.h"
#include "framework/gui/PopupMenu.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/TextField.h"
#include "framework/gui/Window.h"
#include "register/Compte.h"
#include "register_window/Fenetre1.h"
#include "settings/Settings.h"
#include "tests/support/KnownSettings.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/RegistreDeTest.h"
#include "text/AmountText.h"
#include "text/Erreurs.h"

#include <QLocale>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace entry_test {

// A register window, hidden.
class Registre : public Fenetre1
{
public:
    // Hidden at creation so the register never shows during a test.
    Registre() { SetVisibleAtCreation(false); }
};

class RecordingSounds : public framework::SoundPlayer
{
public:
    // Keeps each requested sound file name instead of playing it, so tests can check whether any
    // sound was asked for.
    void Play(const QString& fileName) override { played << fileName; }
    QStringList played;
};

// A register window with its entry window, French number settings, known
// settings lists, recorded sounds and errors, and a fixed today.
class EntryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        test_support::known_settings::saisie();
        framework::SoundPlayer::Install(&sounds);
        // Messages go into errors instead of being shown, so tests compare the exact texts.
        Erreurs::SetReporter([this](const QString& message, QObject*) { errors << message; });
        framework::Clock::SetTodaySource([] { return QDate(2024, 3, 7); });

        registre = framework::Window::Create<Registre>();
        // A new operation shows these values: day 7, month 3, year 2024 and cheque number 123456.
        RegistreDeTest::joursaisie(registre->account()) = "7";
        RegistreDeTest::moissaisie(registre->account()) = "3";
        RegistreDeTest::anneesaisie(registre->account()) = "2024";
        RegistreDeTest::numerocheque(registre->account()) = "123456";
        RegistreDeTest::FieldSoldeInit(registre->account()) = "1000,00";
        RegistreDeTest::gDateAuto(registre->account()) = 202402;
        // Where the entry window is placed when bound to this register. The placement test expects
        // 650 and 50.
        RegistreDeTest::SaisieLeft(registre->account()) = 650;
        RegistreDeTest::SaisieTop(registre->account()) = 50;
        RegistreDeTest::Descriptions(registre->account()).Change("Loyer", 1);
        RegistreDeTest::Descriptions(registre->account()).Change("Lotissement", 1);
        // Order matters: Set binds the window to the register before Show, and Get(-1) then opens
        // a blank new operation.
        saisie = framework::Window::Create<wSaisie>();
        saisie->Set(*registre);
        saisie->Show();
        saisie->Get(-1);
    }

    void TearDown() override
    {
        // The entry window goes before its register. A QPointer cleared by a test yields nullptr,
        // and deleting nullptr does nothing.
        delete saisie.data();
        delete registre.data();
        // Restores the C locale so later tests do not inherit French number formatting.
        QLocale::setDefault(QLocale::c());
    }

    // Fills the form as a user would leave it; nature and category by text
    // ("" for none).
    // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the fields in the order of the form
    void remplit(const QString& jour, const QString& mois, const QString& annee, const QString& nature,
                 const QString& description, const QString& categorie, const QString& debit,
                 const QString& credit = QString())
    {
        saisie->FieldJour()->setText(jour);
        saisie->FieldMois()->setText(mois);
        saisie->FieldAnnee()->setText(annee);
        // Nature and category are chosen in their menus by text, not by row index.
        saisie->SelType(nature);
        saisie->FieldLibelle()->SetText(description);
        saisie->SelCategorie(categorie);
        saisie->FieldDebit()->setText(debit);
        saisie->FieldCredit()->setText(credit);
    }

    void ok() { saisie->BouttonOK()->click(); }

    // "dd/mm/yyyy description debit credit balance #rank" of every row.
    QStringList lignes() const
    {
        // Nine cells per row, joined with '|': mark, date, nature, description, category, debit,
        // credit, balance, then '#' and the day rank.
        QStringList rows;
        const framework::ListBoxModel& list = registre->account().ListOperation;
        for (int row = 0; row < list.ListCount(); ++row)
            rows << QStringList{list.Cell(row, Compte::ColPointage),      list.Cell(row, Compte::ColDate),
                                list.Cell(row, Compte::ColNature),        list.Cell(row, Compte::ColDescription),
                                list.Cell(row, Compte::ColCategorie),     list.Cell(row, Compte::ColDebit),
                                list.Cell(row, Compte::ColCredit),        list.Cell(row, Compte::ColSolde),
                                "#" + list.Cell(row, Compte::ColRangJour)}
                        .join(u'|');
        return rows;
    }

    static QString montant(double value) { return routines::Dble2Util(value); }

    RecordingSounds sounds;
    QStringList errors;
    // QPointer, so a window destroyed during a test reads as null here.
    QPointer<Registre> registre;
    QPointer<wSaisie> saisie;
};

} // namespace entry_test
