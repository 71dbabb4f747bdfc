#pragma once
// Colours of the pack. One palette for every screen: warm cream panels with
// cocoa outlines, and a few saturated accents.

#include <string>

namespace assetgen {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;

    Rgba withAlpha(double alpha) const { return {r, g, b, alpha}; }
    // t > 0 mixes toward white, t < 0 toward black.
    Rgba lighter(double t) const;
    Rgba mix(const Rgba& other, double t) const;
    Rgba gray() const;
};

// "#RRGGBB" or "#RRGGBBAA", or a palette name ("cocoa", "berry", ...).
Rgba parseColor(const std::string& text, const Rgba& fallback);

namespace palette {
inline constexpr Rgba kCocoa{0.40, 0.22, 0.11};      // outlines, dark text
inline constexpr Rgba kCocoaSoft{0.58, 0.38, 0.20};  // soft outlines
inline constexpr Rgba kCream{1.00, 0.96, 0.86};      // panel fill
inline constexpr Rgba kCreamDeep{0.98, 0.86, 0.66};  // panel shade
inline constexpr Rgba kWhite{1, 1, 1};
inline constexpr Rgba kBerry{0.91, 0.28, 0.33};      // red accent
inline constexpr Rgba kTangerine{1.00, 0.58, 0.12};  // orange accent
inline constexpr Rgba kSun{1.00, 0.82, 0.20};        // yellow accent
inline constexpr Rgba kLeaf{0.27, 0.72, 0.38};       // green accent
inline constexpr Rgba kSky{0.25, 0.58, 0.90};        // blue accent
inline constexpr Rgba kGrape{0.58, 0.38, 0.80};      // purple accent
inline constexpr Rgba kRose{1.00, 0.45, 0.70};       // pink accent
inline constexpr Rgba kMint{0.25, 0.78, 0.72};       // teal accent
inline constexpr Rgba kInk{0.16, 0.14, 0.20};        // bombs, night
inline constexpr Rgba kGold{1.00, 0.76, 0.15};       // coins
}  // namespace palette

}  // namespace assetgen
