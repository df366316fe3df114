// Amounts typed in every window that takes one, under French, American and
// C number settings: each window takes the amount as written, or refuses it
// with its own message and takes nothing; none takes another value.
#include "tests/program/ProgramWindows.h"

#include "framework/core/ListBoxModel.h"
#include "framework/gui/Beep.h"
#include "framework/gui/CheckBox.h"
#include "tests/support/ListColumn.h"
#include "tests/support/ScopedDefaultLocale.h"
#include "tests/support/TestLocales.h"
#include "tests/support/WholeText.h"

#include <QLatin1Char>
#include <QList>
#include <QLocale>
#include <QStringList>
#include <optional>
#include <vector>

namespace program_test {
namespace {

using namespace test_support;
using namespace test_support::locales;

constexpr std::nullopt_t Refuse = std::nullopt;

struct AmountCase
{
    const char16_t* typed;
    // The amount taken under fr_FR, en_US and C; Refuse when the text is no
    // amount as written.
    std::optional<double> taken[3];
};

// The marks say which one is the decimal one whatever the settings, as an
// import reads them; "12.50" stays twelve and a half under French settings.
const AmountCase montantsTapes[] = {
    {u"1,234.50", {1234.5, 1234.5, 1234.5}},
    {u"12,5", {12.5, 12.5, 12.5}},
    {u"12.50", {12.5, 12.5, 12.5}},
    {u"1.234,50", {1234.5, 1234.5, 1234.5}},
    {u"1 234,50", {1234.5, 1234.5, 1234.5}},
    {u"1\u202F234,50", {1234.5, 1234.5, 1234.5}},
    {u"1,234", {Refuse, 1234, 1234}},
    {u"1.234", {1234, Refuse, Refuse}},
    // The system's decimal mark alone before three digits is five to one
    // reader and five thousand to another: refused, whatever the digits.
    {u"5,000", {Refuse, 5000, 5000}},
    {u"5.000", {5000, Refuse, Refuse}},
    {u"12,500", {Refuse, 12500, 12500}},
    {u"12,345", {Refuse, 12345, 12345}},
    {u"5,00", {5, 5, 5}},
    {u"5 000", {5000, 5000, 5000}},
    {u"0,500", {0.5, Refuse, Refuse}},
    {u",5", {0.5, 0.5, 0.5}},
    // Texts met while typing: a decimal mark still alone, a sign alone.
    {u"12,", {12, 12, 12}},
    {u"-", {Refuse, Refuse, Refuse}},
    {u" -12,50 ", {-12.5, -12.5, -12.5}},
    {u"1,2,3", {Refuse, Refuse, Refuse}},
    {u"1.2.3", {Refuse, Refuse, Refuse}},
    {u"12 \u20AC", {Refuse, Refuse, Refuse}},
    {u"abc", {Refuse, Refuse, Refuse}},
};

class TypedAmounts : public ProgramTest, public ::testing::WithParamInterface<Settings>
{
public:
    void SetUp() override
    {
        ProgramTest::SetUp();
        locale.emplace(LocaleOf(GetParam()));
        framework::SetBeepHandler([this] { ++beeps; });
        Erreurs::SetReporter([this](const QString& message, QObject*) { messages << message; });
        framework::Clock::SetTicksSource([this] { return ticks; });
        capp->ChooseMenuItem(Menu::Shared()->Item(MenuItems::FileNew));
        fenetre = registre();
        ASSERT_TRUE(fenetre);
        active(fenetre);
    }

    void TearDown() override
    {
        ProgramTest::TearDown();
        locale.reset();
    }

    static void choisitDans(framework::PopupMenu* menu, const QString& text)
    {
        const int row = static_cast<int>(menu->Rows().indexOf(text));
        ASSERT_GE(row, 0) << text.toStdString();
        menu->SetListIndex(row);
    }

    // The debit of the row whose description is description, as its cell
    // reads; nothing without such a row.
    static std::optional<double> debitDe(const framework::ListBoxModel& list, const QString& description)
    {
        for (int row = 0; row < list.ListCount(); ++row) {
            if (list.Cell(row, Compte::ColDescription) == description)
                return routines::Util2Dble(list.Cell(row, Compte::ColDebit));
        }
        return std::nullopt;
    }

    std::optional<ScopedDefaultLocale> locale;
    Fenetre1* fenetre = nullptr;
    int beeps = 0;
    QStringList messages;
    qint64 ticks = 600;
};

// How a window tells that it refuses an amount.
enum class Refus { Erreur10, Bip };

struct FenetreMontant
{
    const char* name;
    Refus refus;
    // Types amount into the window with description as the rest of the
    // form needs it, and returns the amount the account or the settings
    // then hold for it; nothing when nothing was taken.
    std::optional<double> (*saisit)(TypedAmounts& test, const QString& amount, const QString& description);
    // Opens the window and returns the fields it shows amounts in.
    QList<framework::TextField*> (*champs)(TypedAmounts& test);
};

wSaisie* ouvreLaFenetreDeSaisie(TypedAmounts& test)
{
    clique(test.fenetre->Boutonsaisie());
    auto* saisie = qobject_cast<wSaisie*>(test.fenetre->myWsaisie.data());
    if (!saisie || !saisie->isVisible()) {
        ADD_FAILURE() << "no entry window";
        return nullptr;
    }
    return saisie;
}

QList<framework::TextField*> champsDeLaFenetreDeSaisie(TypedAmounts& test)
{
    wSaisie* saisie = ouvreLaFenetreDeSaisie(test);
    if (!saisie)
        return {};
    return {saisie->FieldDebit(), saisie->FieldCredit()};
}

std::optional<double> parLaFenetreDeSaisie(TypedAmounts& test, const QString& amount, const QString& description)
{
    wSaisie* saisie = ouvreLaFenetreDeSaisie(test);
    if (!saisie)
        return std::nullopt;
    saisie->FieldJour()->setText(QStringLiteral("05"));
    saisie->FieldMois()->setText(QStringLiteral("03"));
    saisie->FieldAnnee()->setText(QStringLiteral("2024"));
    saisie->SelType(QStringLiteral("Carte"));
    saisie->FieldLibelle()->SetText(description);
    saisie->SelCategorie(QStringLiteral("Voiture"));
    saisie->FieldDebit()->setText(amount);
    saisie->FieldCredit()->clear();
    clique(saisie->BouttonOK());
    return TypedAmounts::debitDe(test.fenetre->account().ListOperation, description);
}

// The form both automatic entry windows share, filled and validated.
void remplitOpAuto(SaisieOpAuto& saisie, const QString& amount, const QString& description)
{
    saisie.FieldJour()->setText(QStringLiteral("15"));
    saisie.FieldLibelle()->setText(description);
    TypedAmounts::choisitDans(saisie.MenuType(), QStringLiteral("Virement"));
    TypedAmounts::choisitDans(saisie.MenuCategorie(), QStringLiteral("Maison"));
    saisie.FieldDebit()->setText(amount);
    saisie.FieldCredit()->clear();
}

QList<framework::TextField*> champsDeLOpAuto(SaisieOpAuto* saisie)
{
    if (!saisie)
        return {};
    return {saisie->FieldDebit(), saisie->FieldCredit()};
}

SaisieAutoMois* ouvreLaSaisieMensuelle(TypedAmounts& test)
{
    WAutoMois* liste = WAutoMois::Existing();
    if (!liste || !liste->isVisible()) {
        active(test.fenetre);
        EXPECT_TRUE(ProgramTest::choisit(test.fenetre, MenuItems::OpAutoMois));
        liste = WAutoMois::Existing();
    }
    if (!liste) {
        ADD_FAILURE() << "no monthly list";
        return nullptr;
    }
    clique(liste->Boutonsaisie());
    SaisieAutoMois* saisie = SaisieAutoMois::Existing();
    if (!saisie || !saisie->isVisible()) {
        ADD_FAILURE() << "no monthly entry window";
        return nullptr;
    }
    return saisie;
}

QList<framework::TextField*> champsDeLaSaisieMensuelle(TypedAmounts& test)
{
    return champsDeLOpAuto(ouvreLaSaisieMensuelle(test));
}

std::optional<double> parLaSaisieMensuelle(TypedAmounts& test, const QString& amount, const QString& description)
{
    SaisieAutoMois* saisie = ouvreLaSaisieMensuelle(test);
    if (!saisie)
        return std::nullopt;
    remplitOpAuto(*saisie, amount, description);
    clique(saisie->PushButton1());
    return TypedAmounts::debitDe(test.fenetre->account().FieldOpAutoMois(), description);
}

SaisieAutoAnnee* ouvreLaSaisieAnnuelle(TypedAmounts& test)
{
    WAutoAnnee* liste = WAutoAnnee::Existing();
    if (!liste || !liste->isVisible()) {
        active(test.fenetre);
        EXPECT_TRUE(ProgramTest::choisit(test.fenetre, MenuItems::OpAutoAnnee));
        liste = WAutoAnnee::Existing();
    }
    if (!liste) {
        ADD_FAILURE() << "no yearly list";
        return nullptr;
    }
    clique(liste->Boutonsaisie());
    SaisieAutoAnnee* saisie = SaisieAutoAnnee::Existing();
    if (!saisie || !saisie->isVisible()) {
        ADD_FAILURE() << "no yearly entry window";
        return nullptr;
    }
    return saisie;
}

QList<framework::TextField*> champsDeLaSaisieAnnuelle(TypedAmounts& test)
{
    return champsDeLOpAuto(ouvreLaSaisieAnnuelle(test));
}

std::optional<double> parLaSaisieAnnuelle(TypedAmounts& test, const QString& amount, const QString& description)
{
    SaisieAutoAnnee* saisie = ouvreLaSaisieAnnuelle(test);
    if (!saisie)
        return std::nullopt;
    remplitOpAuto(*saisie, amount, description);
    saisie->cb(6)->SetValue(true);
    clique(saisie->PushButton1());
    return TypedAmounts::debitDe(test.fenetre->account().FieldOpAutoAnnee(), description);
}

// The monthly amount of the category "Voiture", from an empty budget, as
// the statistics read the budget line.
// The budget window from an empty budget, "Voiture" chosen.
WBudget* ouvreLeBudget(TypedAmounts& test)
{
    test.fenetre->account().ChangeBudget({});
    active(test.fenetre);
    EXPECT_TRUE(ProgramTest::choisit(test.fenetre, MenuItems::CalculBudget));
    WBudget* budget = framework::SharedWindow<WBudget>::Existing();
    if (!budget || !budget->isVisible()) {
        ADD_FAILURE() << "no budget window";
        return nullptr;
    }
    const int voiture = static_cast<int>(colonne(budget->ListCategories, 0).indexOf(QStringLiteral("Voiture")));
    EXPECT_GE(voiture, 0);
    budget->ListCategories.SetListIndex(voiture);
    return budget;
}

QList<framework::TextField*> champsDuBudget(TypedAmounts& test)
{
    WBudget* budget = ouvreLeBudget(test);
    if (!budget)
        return {};
    return {budget->efMensuel(), budget->efAnnuel()};
}

std::optional<double> parLeBudget(TypedAmounts& test, const QString& amount, const QString&)
{
    WBudget* budget = ouvreLeBudget(test);
    if (!budget)
        return std::nullopt;
    budget->efMensuel()->setText(amount);
    budget->efAnnuel()->clear();
    clique(budget->ButBudgetModif());
    clique(budget->PushButton1());
    for (const QString& ligne : test.fenetre->account().LignesBudget()) {
        if (ligne.startsWith(QStringLiteral("Voiture\t")))
            return routines::Asc2Dble(ligne.section(QLatin1Char('\t'), 1, 1));
    }
    return std::nullopt;
}

// The debit of a new libelle as the preferences keep it.
// The preferences on their libelles' page.
Preferences* ouvreLesLibelles(TypedAmounts& test)
{
    active(test.fenetre);
    EXPECT_TRUE(ProgramTest::choisit(test.fenetre, MenuItems::OptPrefs));
    Preferences* preferences = framework::SharedWindow<Preferences>::Existing();
    if (!preferences || !preferences->isVisible()) {
        ADD_FAILURE() << "no preferences window";
        return nullptr;
    }
    preferences->TabPanel1()->SetValue(Preferences::PageLibelles);
    return preferences;
}

QList<framework::TextField*> champsDesLibelles(TypedAmounts& test)
{
    Preferences* preferences = ouvreLesLibelles(test);
    if (!preferences)
        return {};
    return {preferences->EditDebit(), preferences->EditCredit()};
}

std::optional<double> parLesLibelles(TypedAmounts& test, const QString& amount, const QString& description)
{
    Preferences* preferences = ouvreLesLibelles(test);
    if (!preferences)
        return std::nullopt;
    preferences->EditLibelles()->setText(description);
    preferences->EditDebit()->setText(amount);
    preferences->EditCredit()->clear();
    clique(preferences->ButLibNew());
    clique(preferences->ButtonOK());
    for (const QString& libelle : routines::ListeLibelles.mid(0, routines::NbLibelles)) {
        if (libelle.startsWith(description + u'\t'))
            return routines::File2Dble(libelle.section(QLatin1Char('\t'), 3, 3));
    }
    return std::nullopt;
}

// The initial balance field unlocked by two clicks, typed into and
// confirmed with Return.
std::optional<double> parLeSoldeInitial(TypedAmounts& test, const QString& amount, const QString&)
{
    Compte& compte = test.fenetre->account();
    const QString before = routines::Dble2UtilSple(-999999.99);
    compte.ChangeSoldeInit(before);
    framework::TextField* field = test.fenetre->FieldSoldeInitEdit();
    field->setText(before);
    for (const qint64 step : {1000, 5}) {
        test.ticks += step;
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, field->rect().center());
    }
    EXPECT_FALSE(field->isReadOnly());
    test.beeps = 0;
    field->setFocus();
    field->selectAll();
    // Inserted as typed: the test's key events know no character beyond ASCII.
    field->insert(amount);
    QTest::keyClick(field, Qt::Key_Return);
    if (compte.FieldSoldeInit() == before) {
        EXPECT_FALSE(field->isReadOnly()) << "a refused balance stays open to be corrected";
        return std::nullopt;
    }
    EXPECT_TRUE(field->isReadOnly());
    EXPECT_EQ(field->text(), compte.FieldSoldeInit());
    return routines::Util2Dble(compte.FieldSoldeInit());
}

QList<framework::TextField*> champDuSoldeInitial(TypedAmounts& test)
{
    return {test.fenetre->FieldSoldeInitEdit()};
}

const FenetreMontant fenetresMontant[] = {
    {"entry window", Refus::Erreur10, parLaFenetreDeSaisie, champsDeLaFenetreDeSaisie},
    {"monthly automatic entry", Refus::Erreur10, parLaSaisieMensuelle, champsDeLaSaisieMensuelle},
    {"yearly automatic entry", Refus::Erreur10, parLaSaisieAnnuelle, champsDeLaSaisieAnnuelle},
    {"budget", Refus::Bip, parLeBudget, champsDuBudget},
    {"libelles of the preferences", Refus::Bip, parLesLibelles, champsDesLibelles},
    {"initial balance", Refus::Bip, parLeSoldeInitial, champDuSoldeInitial},
};

TEST_P(TypedAmounts, AreTakenAsWrittenOrRefusedByEveryWindow)
{
    for (const FenetreMontant& window : fenetresMontant) {
        int number = 0;
        for (const AmountCase& test : montantsTapes) {
            const QString typed = QString::fromUtf16(test.typed);
            SCOPED_TRACE(std::string(window.name) + " « " + typed.toStdString() + " »");
            const QString description = QStringLiteral("Cas %1").arg(++number);
            beeps = 0;
            messages.clear();
            const std::optional<double> taken = window.saisit(*this, typed, description);
            const std::optional<double> expected = test.taken[GetParam()];
            EXPECT_EQ(taken, expected);
            const bool refused = !expected;
            EXPECT_EQ(messages,
                      refused && window.refus == Refus::Erreur10 ? QStringList(Erreurs::erreur10()) : QStringList());
            EXPECT_EQ(beeps, refused && window.refus == Refus::Bip ? 1 : 0);
        }
    }
}

// However many digits, an amount typed or shown in any of these fields
// keeps its sign and its cents in sight, where the field would scroll it.
TEST_P(TypedAmounts, LongOnesShowWholeInEveryField)
{
    for (const FenetreMontant& window : fenetresMontant) {
        const QList<framework::TextField*> champs = window.champs(*this);
        EXPECT_FALSE(champs.isEmpty()) << window.name;
        for (framework::TextField* champ : champs) {
            SCOPED_TRACE(std::string(window.name) + ", " + champ->accessibleName().toStdString());
            champ->setFocus();
            champ->selectAll();
            champ->insert(QStringLiteral("-1234567890") + QLocale().decimalPoint() + QStringLiteral("12"));
            EXPECT_TRUE(texteEntier(*champ)) << "typed « " << champ->text().toStdString() << " »";
            champ->setText(routines::Dble2Util(-1234567890.12));
            EXPECT_TRUE(texteEntier(*champ)) << "shown « " << champ->text().toStdString() << " »";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, TypedAmounts, ::testing::Values(French, American, Plain), NameOf);

} // namespace
} // namespace program_test
