#pragma once
// Pictures that code picks by name, not only draws: the buttons that the
// Esc key looks for and the item shop's purchase buttons. The layer that
// draws one, the code that looks for it and the scripts (an expect
// selection's value @buyButton reads the picture of kBuyButton) share the
// one name here.

#include <optional>
#include <string_view>

namespace asset {

// The buttons that take a screen back: the status bar's back, the OK of the
// help pages and the result, the game's pause and the pause box's continue.
inline constexpr char kBackButton[] = "mission/newmission/new_menu_094.png";
inline constexpr char kOkButton[] = "result/newresult/new_result_010.png";
inline constexpr char kPauseButton[] = "game/newgame/new_game_025.png";
inline constexpr char kContinueButton[] = "main/newmain/continue_end_btn_00.png";
// The item shop's purchase buttons, one shown at a time (itemBuyBtn_01 and
// itemBuyBtn_02 of its layer).
inline constexpr char kLevelUpButton[] = "item/newitem/new_menu_146.png";
inline constexpr char kBuyButton[] = "item/newitem/new_menu_144.png";

// The picture of a script's name ("buyButton"); none for an unknown name.
std::optional<std::string_view> pictureNamed(std::string_view name);

}  // namespace asset
