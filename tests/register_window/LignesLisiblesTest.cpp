#include "FenetreFixture.h"

#include "framework/gui/Label.h"
#include "framework/gui/ListView.h"
#include "framework/gui/TextField.h"
#include "register_window/CouleursLignes.h"
#include "tests/support/Readability.h"
#include "tests/support/RegistreDeTest.h"
#include "tests/support/RowColours.h"

#include <QDir>
#include <functional>

using namespace test_support;

namespace {

using framework::Color;
using readability::ratio;

// Solid blocks: every pixel of a letter is in the text's colour.
const char* const Blocs = "\u2588\u2588\u2588\u2588\u2588\u2588";

struct Reglages
{
    const char* nom;
    std::function<void()> applique;
};

const Reglages ReglagesDeCouleurs[] = {
    {"white rows", [] {}},
    {"light colours", [] { UseEveryRowColour(); }},
    {"dark colours",
     [] {
         routines::gColorDebit = Color(90, 20, 20);
         routines::gColorCredit = Color(20, 70, 20);
         routines::gColorPaires = Color(205, 205, 205);
         routines::gColorPointees = Color(235, 235, 150);
     }},
};

using LignesLisiblesTest = FenetreTest;

// Every kind of row (debit, credit, neither, even and odd, read as pointed,
// pointed here in red, selected) under a light and a dark palette, with
// white, light and dark row colours: the text painted reads on the
// background painted, and the selection keeps the palette's own pair.
// NOLINTNEXTLINE(readability-function-cognitive-complexity): every kind of row under every palette, in one walk
TEST_F(LignesLisiblesTest, EveryKindOfRowReadsUnderEveryPalette)
{
    const struct
    {
        const char* pointage;
        double debit;
        double credit;
    } lignes[] = {
        {"X", 10, 0}, {"x", 0, 10}, {" ", 10, 0}, {" ", 0, 10}, {" ", 0, 0},
        {" ", 0, 0},  {"x", 10, 0}, {" ", 10, 0}, {"x", 0, 0},  {" ", 10, 10},
    };
    const int choisies[] = {6, 7};
    for (const readability::Theme& theme : readability::themes()) {
        const readability::ScopedPalette palette(theme.palette);
        for (const Reglages& reglages : ReglagesDeCouleurs) {
            SCOPED_TRACE(std::string(theme.name) + ", " + reglages.nom);
            reglages.applique();
            Fenetre1* fenetre = nouvelle();
            for (const auto& ligne : lignes)
                ajoute(fenetre->account(), {"01/03/2024", ligne.pointage, Blocs, ligne.debit, ligne.credit});
            fenetre->SetHeight(620);
            fenetre->account().SelectionneOperation(choisies[0]);
            fenetre->account().ChangeSelection(choisies[1], true);
            fenetre->account().DefileRegistre(0);
            QApplication::processEvents();

            framework::ListView* liste = fenetre->ListOperationView();
            const QImage image = liste->viewport()->grab().toImage();
            for (int row = 0; row < int(std::size(lignes)); ++row) {
                SCOPED_TRACE(row);
                const auto [fond,
                            texte] = readability::twoCommonestColours(image,
                                                                      liste->CellRect(row, Compte::ColDescription));
                const bool rouge = QString::fromLatin1(lignes[row].pointage) == QStringLiteral("x");
                if (fenetre->account().ListOperation.Selected(row)) {
                    EXPECT_EQ(fond, liste->palette().color(QPalette::Highlight));
                    if (!rouge) {
                        // The palette's own pair, however well it reads.
                        EXPECT_EQ(texte, liste->palette().color(QPalette::HighlightedText));
                        continue;
                    }
                } else {
                    EXPECT_EQ(fond,
                              CouleursLignes::VersQColor(*CouleursLignes::Fond(fenetre->account().ListOperation, row)));
                }
                EXPECT_GE(ratio(texte, fond), framework::Contrast::Readable)
                    << "text " << texte.name().toStdString() << " on " << fond.name().toStdString();
                if (rouge)
                    EXPECT_TRUE(texte.red() > texte.green() && texte.red() > texte.blue())
                        << "the pointing mark stays red: " << texte.name().toStdString();
            }
            if (std::string(theme.name) == "dark" && std::string(reglages.nom) == "light colours") {
                RegistreDeTest::FieldSoldeInit(fenetre->account()) = routines::Dble2UtilSple(1850.35);
                fenetre->AfficheSoldes();
                QDir().mkpath(QStringLiteral(TARVELIN_TEST_OUTPUT));
                EXPECT_TRUE(
                    fenetre->grab().toImage().save(QStringLiteral(TARVELIN_TEST_OUTPUT "/register_window_dark.png")));
            }
            fermeSansQuestion(fenetre);
        }
    }
}

// The balances stand on white fields of their own and the list's title on
// the palette's window: both read under either palette, also when the
// palette changes while the window is open.
TEST_F(LignesLisiblesTest, BalancesAndTitleReadUnderEveryPalette)
{
    const std::vector<readability::Theme> themes = readability::themes();
    Fenetre1* ouverte = nouvelle();
    for (const readability::Theme& theme : themes) {
        const readability::ScopedPalette palette(theme.palette);
        Fenetre1* nouvelleFenetre = nouvelle();
        for (Fenetre1* fenetre : {ouverte, nouvelleFenetre}) {
            SCOPED_TRACE(std::string(theme.name) + (fenetre == ouverte ? ", already open" : ", opened"));
            RegistreDeTest::FieldSoldeInit(fenetre->account()) = routines::Dble2UtilSple(1850.35);
            RegistreDeTest::FieldSoldeBanque(fenetre->account()) = routines::Dble2UtilSple(-1234.5);
            fenetre->AfficheSoldes();
            QApplication::processEvents();
            QWidget* const textes[] = {fenetre->FieldSoldeInitEdit(), fenetre->FieldSoldeBanqueEdit(),
                                       fenetre->StaticText1()};
            for (QWidget* widget : textes) {
                SCOPED_TRACE(widget == textes[2] ? "title" : "balance");
                const QImage image = widget->grab().toImage();
                const auto [fond, encre] = readability::backgroundAndInk(image, image.rect().adjusted(3, 3, -3, -3));
                EXPECT_GE(ratio(encre, fond), framework::Contrast::Readable)
                    << "text " << encre.name().toStdString() << " on " << fond.name().toStdString();
            }
            // The title keeps its own hue, a red.
            const QColor titre = fenetre->StaticText1()->palette().color(QPalette::WindowText);
            EXPECT_GT(titre.red(), titre.green());
        }
    }
}

} // namespace
