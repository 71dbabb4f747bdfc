#pragma once
// Runs a gallery script in this process through the headless driver: its
// `shot NAME.png` lines write into the gallery directory, and each shot is
// paired with the `dump nodes` line just before it.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "shot_checks.h"

namespace gallery {

struct Shot {
    std::string name;      // NAME.png as the script gives it
    std::string path;      // where it was written
    nlohmann::json nodes;  // the dump taken just before it
};

struct GalleryRun {
    int exitCode = -1;
    std::string errors;                // the driver's messages and the gallery's own
    std::vector<nlohmann::json> json;  // every JSON line printed
    std::vector<Shot> shots;
};

// <build>/gallery/ for English, <build>/gallery/LANG/ for the other
// languages, created if missing; drawn through a GPU renderer
// (SDL_RENDER_DRIVER), <build>/gallery/DRIVER/ and below.
std::string galleryDirectory();

// The language this run shows and the pack's folder for it.
RunLanguage galleryLanguage();

// How many `dump nodes` (or `dump all`) lines a script has.
int nodeDumpLines(const std::vector<std::string>& script);

// The lines of a script file below tests/gallery/.
std::vector<std::string> readGalleryScript(const std::string& name);

// Writes the save files of the script's "# fixture: NAME=VALUE ..." line
// into dataDir through the game's writers (an empty directory without one).
bool writeFixture(const std::vector<std::string>& script, const std::string& dataDir);

// Runs the script on dataDir from a fixed random seed, so that the same
// script and fixture replay the same game.
GalleryRun runGallery(const std::vector<std::string>& script, const std::string& dataDir);

// The script line of the legal exchange on the play board of a `dump board`
// that lines up the most pieces (a drag from one piece onto its neighbour),
// if there is one.
std::optional<std::string> exchangeDrag(const nlohmann::json& board);

}  // namespace gallery
