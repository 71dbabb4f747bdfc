#pragma once
// Where the trophy screen puts its parts (480 x 800 canvas, centres). The
// grid of twenty trophies in rows of four scrolls: its parts take the
// scroll offset, which draws them that many points higher.

struct TrophyPoint {
    float x = 0;
    float y = 0;
};

namespace trophy_screen_layout {

inline constexpr int kColumns = 4;
// Shelf rows drawn behind the grid; more than the five rows of trophies so
// that the shelves go on while the grid is scrolled.
inline constexpr int kShelfRows = 9;

inline constexpr TrophyPoint kExplainPanel{240, 62};
inline constexpr TrophyPoint kPercentSign{445, 84};
inline constexpr TrophyPoint kTopEdge{240, 615};
inline constexpr TrophyPoint kTitle{240, 732};

inline constexpr float kNameFontSize = 30;
inline constexpr float kExplainFontSize = 18;

TrophyPoint shelfPosition(int row, int scroll);
TrophyPoint trophyPosition(int trophy, int scroll);
// The selection light: its column pitch is 112 points, the grid's 110.
TrophyPoint lightPosition(int trophy, int scroll);
// The detail picture of a trophy, offset by its picture type.
TrophyPoint detailPicturePosition(int trophy);
TrophyPoint namePosition(int trophy);
TrophyPoint explainPosition(int trophy);

}  // namespace trophy_screen_layout
