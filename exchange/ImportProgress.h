#pragma once

#include "exchange/ExchangeImport.h"
#include "framework/gui/LongWorkProgress.h"

#include <QString>
#include <QtGlobal>

class QWidget;

// The progress of an import over its window, from the first byte read to
// the last row added: one bar across the stages (ExchangeImport::Stage),
// each moving it over its share, and « Annuler » in each, which leaves the
// account as it was. Only a file long enough to be waited for shows it.
class ImportProgress
{
public:
    // A file of this size or more takes a tenth of a second or more to
    // import, several seconds at the largest: its import shows its progress.
    static constexpr qint64 OctetsSansProgression = qint64{1} << 20;
    // The steps of the bar across the whole import.
    static constexpr int Etapes = 1000;

    ImportProgress(QWidget* window, qint64 fileSize);

    // As ExchangeImport::Avancement: false once « Annuler » was pressed.
    bool Avance(ExchangeImport::Stage stage, qint64 done, qint64 total);

    // The bar's step at done out of total of stage.
    static int Etape(ExchangeImport::Stage stage, qint64 done, qint64 total);

private:
    static QString texte(ExchangeImport::Stage stage, qint64 done, qint64 total);

    bool shown_;
    framework::LongWorkProgress progress_;
};
