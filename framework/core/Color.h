#pragma once

namespace framework {

// A colour of three 8-bit channels. Channels given outside 0-255 are
// clamped, so a colour read from a damaged file is still a colour.
class Color
{
public:
    constexpr Color() = default;
    constexpr Color(int red, int green, int blue) : red_(Clamp(red)), green_(Clamp(green)), blue_(Clamp(blue)) {}

    static constexpr Color White() { return Color(255, 255, 255); }
    static constexpr Color Black() { return Color(0, 0, 0); }

    constexpr int red() const { return red_; }
    constexpr int green() const { return green_; }
    constexpr int blue() const { return blue_; }

    friend constexpr bool operator==(const Color&, const Color&) = default;

private:
    static constexpr int Clamp(int channel) { return channel < 0 ? 0 : (channel > 255 ? 255 : channel); }

    int red_ = 0;
    int green_ = 0;
    int blue_ = 0;
};

} // namespace framework
