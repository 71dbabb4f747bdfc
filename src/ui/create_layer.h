#pragma once
// The body of every layer's static create(): construct, run the layer's
// set-up, hand the layer to its new parent. Each class keeps its own
// create() and passes its (usually private) set-up step:
//
//     static std::unique_ptr<zumpelLogoLayer> create() { return createLayer(&zumpelLogoLayer::init); }

#include <memory>

template <class LayerType>
std::unique_ptr<LayerType> createLayer(void (LayerType::*setUp)()) {
    auto layer = std::make_unique<LayerType>();
    (layer.get()->*setUp)();
    return layer;
}
