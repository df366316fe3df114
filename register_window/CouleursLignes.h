#pragma once

#include "framework/core/Color.h"

#include <QColor>
#include <optional>

namespace framework {
class ListBoxModel;
}

// The colours of the register rows, read from the settings at every call so
// that a change made in the preferences shows at the next drawing.
namespace CouleursLignes {

// The blend of a row colour with a setting, channel by channel: c + p - 255.
// White leaves a channel as it is; a channel that would fall below 0 is 0.
framework::Color Melange(framework::Color couleur, framework::Color reglage);

// The background of register row r: white, the debit or the credit colour,
// blended with the even-row stripe (rows 0, 2, 4...) and then with the
// pointed colour. Nothing for a row the list does not have, and nothing for
// a selected row, which shows the selection.
std::optional<framework::Color> Fond(const framework::ListBoxModel& liste, int row);

// The text colour of register row r: the pointing red for rows marked "x"
// (pointed since the document was read, case matters); nothing otherwise.
std::optional<framework::Color> Texte(const framework::ListBoxModel& liste, int row);

QColor VersQColor(framework::Color couleur);

} // namespace CouleursLignes
