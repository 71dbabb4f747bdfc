#include "engine/layer.h"

#include "engine/director.h"

namespace engine {

std::unique_ptr<Layer> Layer::create() { return std::make_unique<Layer>(); }

// Layers cover the canvas and keep their bottom-left corner at their position.
Layer::Layer() {
    setContentSize(Director::shared().designSize());
    setTouchRole(TouchRole::Layer);
}

void Layer::onTouchesBegan(const Touches&) {}
void Layer::onTouchesMoved(const Touches&) {}
void Layer::onTouchesEnded(const Touches&) {}
void Layer::onTouchesCancelled(const Touches&) {}
void Layer::onBackKey() {}

std::unique_ptr<Scene> Scene::create() {
    auto scene = std::make_unique<Scene>();
    scene->setContentSize(Director::shared().designSize());
    return scene;
}

}  // namespace engine
