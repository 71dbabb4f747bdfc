#pragma once
// What the desktop host says for each request, in the run's language: its
// own section "host" of the text catalogue, keyed by request name.

#include <array>
#include <string>
#include <string_view>

namespace host {

// The desktop host's own texts beside the requests' (keys of "host").
namespace desktop_text {
inline constexpr std::string_view kQuitGame = "quitGame";
inline constexpr std::string_view kSoundOn = "soundOn";
inline constexpr std::string_view kSoundOff = "soundOff";
inline constexpr std::string_view kSettingsTitle = "settingsTitle";
inline constexpr std::string_view kSettingsMusic = "settingsMusic";
inline constexpr std::string_view kSettingsEffects = "settingsEffects";
inline constexpr std::string_view kSettingsHint = "settingsHint";
inline constexpr std::string_view kSettingsLanguage = "settingsLanguage";
inline constexpr std::string_view kSettingsFullscreen = "settingsFullscreen";
inline constexpr std::string_view kSettingsOn = "settingsOn";
inline constexpr std::string_view kSettingsOff = "settingsOff";
inline constexpr std::string_view kSettingsLanguageNote = "settingsLanguageNote";
inline constexpr std::string_view kSettingsClose = "settingsClose";
inline constexpr std::string_view kSettingsToast = "settingsToast";
inline constexpr std::string_view kYes = "yes";
inline constexpr std::string_view kNo = "no";
// A language's own name: this prefix and its code.
inline constexpr std::string_view kLanguageNamePrefix = "language_";

inline constexpr std::array kAll = {
    kQuitGame,           kSoundOn,         kSoundOff,     kSettingsTitle,
    kSettingsMusic,      kSettingsEffects, kSettingsHint, kSettingsLanguage,
    kSettingsFullscreen, kSettingsOn,      kSettingsOff,  kSettingsLanguageNote,
    kSettingsClose,      kSettingsToast,   kYes,          kNo,
};
}  // namespace desktop_text

// One of the texts above in the run's language.
std::string desktopText(std::string_view key);

// The name of a shipped language, in the run's language.
std::string desktopLanguageName(std::string_view code);

// The text of the toast or dialog for a request (arg is the coin pack of
// doGoldPurchase); empty for a request the desktop host shows nothing for.
std::string desktopMessage(std::string_view request, int arg);

// The caption of a question's yes or no answer.
std::string desktopAnswerCaption(bool yes);

}  // namespace host
