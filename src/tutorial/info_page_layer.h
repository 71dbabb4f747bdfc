#pragma once
// The two static text pages opened from the menu bar, zumpelHelp and
// pimoObotLayer, are one layer with two configurations: a column of
// catalogue lines, 40 points apart from y = 730 down, and an OK button that
// goes back to the screen the page was opened from.

#include <memory>

#include "engine/layer.h"
#include "ui/screen_layer.h"

struct InfoPage {
    const char* className;
    const char* section;  // catalogue element; its children "a1", "a2", ...
    int lines;
    float fontSize;
};

class InfoPageLayer : public ScreenLayer {
public:
    explicit InfoPageLayer(const InfoPage& page);

    void helpOk_Btn();

    // A canvas-sized colour layer with its corner at (x, y); addColorLayer
    // also shows it and adds it to the parent.
    static std::unique_ptr<engine::LayerColor> createColorLayer(engine::Color4B colour, float x, float y);
    static void addColorLayer(engine::Node& parent, engine::Color4B colour, float x, float y);

protected:
    void init();

private:
    InfoPage m_page;
};
