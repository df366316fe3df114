#include "auto_operations/RattrapageOpAutos.h"

#include "framework/core/Clock.h"
#include "framework/core/LocalizedStrings.h"
#include "framework/gui/LongWorkProgress.h"
#include "register_window/Fenetre1.h"
#include "text/mDialogs.h"

using namespace Qt::StringLiterals;

namespace {

QString TexteMois(int mois, int moisDus)
{
    return framework::GetLocalizedString(u"OpAutos.ProgressionMois"_s,
                                         u"Opérations automatiques\u2026 mois %1 sur %2"_s)
        .arg(mois)
        .arg(moisDus);
}

QString TexteEcriture()
{
    return framework::GetLocalizedString(u"OpAutos.ProgressionEcriture"_s,
                                         u"Opérations automatiques\u2026 écriture dans le registre"_s);
}

} // namespace

bool RattrapageOpAutos::Ecrit(Fenetre1& registre)
{
    const qint64 operationsParMois = registre.account().FieldOpAutoMois().ListCount()
                                     + registre.account().FieldOpAutoAnnee().ListCount();
    const bool grandRegistre = registre.account().ListOperation.ListCount() >= RangeesSansProgression;
    framework::LongWorkProgress progress(&registre, mDialogs::bAnnuler());
    bool arrete = false;
    registre.account().AjouteOpAuto(Compte::CleMois(framework::Clock::Today()), [&](int mois, int moisDus) {
        // A yearly operation is counted in every month: a bound, not a count.
        if (!grandRegistre && operationsParMois * moisDus < OperationsSansProgression)
            return true;
        arrete = !progress.Advance(mois, moisDus, TexteMois(mois, moisDus));
        if (arrete || mois < moisDus)
            return !arrete;
        // Annuler pressed as the last month was made still stops: nothing is
        // written yet, and once the writing shows it no longer can.
        arrete = progress.StopAsked();
        if (!arrete)
            progress.Finish(TexteEcriture());
        return !arrete;
    });
    return !arrete;
}
