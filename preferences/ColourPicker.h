#pragma once

#include "framework/core/Color.h"

#include <QString>
#include <functional>

namespace preferences {

// The system colour picker. Tests install an answer in its place.
class ColourPicker
{
public:
    // The colour given, the prompt -> true when accepted, the colour then
    // holding the choice.
    using Answer = std::function<bool(framework::Color& colour, const QString& prompt)>;

    // Shows the picker on the colour's value with the prompt; true when the
    // user accepts, colour then holding the chosen colour; false and colour
    // unchanged when the user cancels.
    static bool SelectColor(framework::Color& colour, const QString& prompt);

    // Nothing installed: the real picker.
    static void SetAnswer(Answer answer);
};

} // namespace preferences
