#include "exchange/ImportProgress.h"

#include "exchange/ExchangeMessages.h"
#include "text/mDialogs.h"

#include <array>

namespace {

// Where each stage starts on the bar, in thousandths, and where the last
// ends: about its share of the time of a million lines, so that the bar
// moves at an even pace. Reading the lines into rows is most of the work;
// adding rows of mostly distinct descriptions orders them, which takes
// nearly as long.
constexpr std::array<int, 6> Debuts = {0, 20, 100, 130, 730, ImportProgress::Etapes};

} // namespace

ImportProgress::ImportProgress(QWidget* window, qint64 fileSize)
    : shown_(fileSize >= OctetsSansProgression), progress_(window, mDialogs::bAnnuler())
{
}

bool ImportProgress::Avance(ExchangeImport::Stage stage, qint64 done, qint64 total)
{
    if (!shown_)
        return true;
    return progress_.Advance(Etape(stage, done, total), Etapes, texte(stage, done, total));
}

int ImportProgress::Etape(ExchangeImport::Stage stage, qint64 done, qint64 total)
{
    const auto index = size_t(stage);
    const qint64 share = Debuts.at(index + 1) - Debuts.at(index);
    return Debuts.at(index) + int(total > 0 ? share * qBound<qint64>(0, done, total) / total : 0);
}

QString ImportProgress::texte(ExchangeImport::Stage stage, qint64 done, qint64 total)
{
    switch (stage) {
    case ExchangeImport::Stage::Reading:
        return ExchangeMessages::ImportationLecture();
    case ExchangeImport::Stage::Decoding:
        return ExchangeMessages::ImportationDecodage();
    case ExchangeImport::Stage::Counting:
        return ExchangeMessages::ImportationComptage();
    case ExchangeImport::Stage::Parsing:
        return ExchangeMessages::ImportationLigne(qMin(done + 1, total), total);
    case ExchangeImport::Stage::Adding:
        break;
    }
    return ExchangeMessages::ImportationAjout();
}
