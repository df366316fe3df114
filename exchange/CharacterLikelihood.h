#pragma once

#include <cstdint>

// How likely a character that is no ASCII is where it stands in a French
// (or other European) bank text, by its neighbours: a small language model
// by which the readings of a file of one byte a character are weighed. The
// sum over a file is a log-likelihood of sorts: a reading that gives
// « Café » earns points where one giving « CafŽ » loses them.
//
// Each character earns its prior (é is common, í rare in French, ∞ in no
// bank text) and the fit of its context: a small letter inside a word, a
// capital among capitals or starting a word, « ’ » between letters, « € »
// after a number, « « » before a word. A small letter among capitals
// (« OíBRIEN »), a capital after a small letter (« DÈpÙt »), an opening
// quote glued after a word (« l«ŽtŽ ») or a letter of another alphabet
// beside a Latin letter (« LՎcole ») lose points.
class CharacterLikelihood
{
public:
    // What stands beside a character, as its context sees it. The start
    // and end of a line are Blank.
    enum class Neighbour : std::uint8_t { Blank, Lower, Upper, Digit, Mark, Foreign };
    static constexpr int NeighbourCount = 6;

    static Neighbour Of(char32_t character);

    // The points of character (not ASCII) between before and after.
    static int Score(char32_t character, Neighbour before, Neighbour after);

    // Whether a French text may hold character there: false for controls,
    // spacing accents, the program's logo, letters French files hold only
    // misread (« Ž », « ƒ », « ǎ »)... A letter of another alphabet is held,
    // but never beside a Latin letter; a symbol past Latin-1 (« → », « ✔ »,
    // « ≥ ») only apart from letters.
    static bool Held(char32_t character, Neighbour before, Neighbour after);
};
