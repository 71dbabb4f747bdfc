/*
 * Defines the information page purely by configuration; InfoPageLayer does the building.
 */
#pragma once
// Screen 21, the information page.

#include <memory>

#include "tutorial/info_page_layer.h"
#include "ui/create_layer.h"

inline constexpr InfoPage kInformationPage{"pimoObotLayer", "obot", 13, 18};

class pimoObotLayer : public InfoPageLayer {
public:
    // The explicit template argument is needed: init() is inherited, so the pointer's type names
    // InfoPageLayer and not this class.
    static std::unique_ptr<pimoObotLayer> create() {
        return createLayer<pimoObotLayer>(&pimoObotLayer::init);
    }
    pimoObotLayer() : InfoPageLayer(kInformationPage) {}
};
