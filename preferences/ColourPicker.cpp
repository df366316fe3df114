/*
 * SelectColor calls the answer SetAnswer installed, if any; otherwise it opens QColorDialog over
 * the active window on the colour's red, green and blue and copies the choice back only when it is
 * valid.
 */
#include "preferences/ColourPicker.h"

#include <QApplication>
#include <QColorDialog>

namespace preferences {
namespace {

ColourPicker::Answer& installedAnswer()
{
    static ColourPicker::Answer answer;
    return answer;
}

} // namespace

bool ColourPicker::SelectColor(framework::Color& colour, const QString& prompt)
{
    if (installedAnswer())
        return installedAnswer()(colour, prompt);
    const QColor chosen = QColorDialog::getColor(QColor(colour.red(), colour.green(), colour.blue()),
                                                 QApplication::activeWindow(), prompt);
    // A cancelled dialog gives an invalid colour, so colour is left as given.
    if (!chosen.isValid())
        return false;
    colour = framework::Color(chosen.red(), chosen.green(), chosen.blue());
    return true;
}

void ColourPicker::SetAnswer(Answer answer)
{
    installedAnswer() = std::move(answer);
}

} // namespace preferences
