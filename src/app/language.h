#pragma once
// The run's language: --lang when given, else the locale's; applied to the
// text catalogue and to the engine's asset lookup, so texts and pictures
// with words agree.

#include <string>
#include <string_view>

namespace app {

// The language code the run uses: `requested` (from --lang) when it is not
// empty, else the one the process's locale variables name.
std::string runLanguage(std::string_view requested);

// Makes every catalogue loaded and every asset looked up from now on use
// `code` (a shipped language).
void useLanguage(std::string_view code);

}  // namespace app
