/*
 * Binds the shared info page layer to the help page's constants.
 */
#pragma once
// Screen 20, the help page.

#include <memory>

#include "tutorial/info_page_layer.h"
#include "ui/create_layer.h"

inline constexpr InfoPage kHelpPage{"zumpelHelp", "help_text", 14, 30};

class zumpelHelp : public InfoPageLayer {
public:
    // The template argument is spelled out because init is inherited: deduction from
    // &zumpelHelp::init would give the base class.
    static std::unique_ptr<zumpelHelp> create() { return createLayer<zumpelHelp>(&zumpelHelp::init); }
    zumpelHelp() : InfoPageLayer(kHelpPage) {}
};
