/*
 * Lets engine code run without a window and leaves counts and draw calls for a test to check.
 * EngineFixture hands its backend to the shared director, which it resets before and after. A test
 * enters sizes in pictures before the code under test loads those paths, then reads the counters,
 * which add up over the backend's life, or the recorder's calls, which beginFrame empties.
 */
#pragma once
// A graphics backend for engine tests: pictures of known sizes by asset
// path, text a fixed width per character, and a renderer that records what
// was drawn.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/renderer.h"

namespace engine::testing {

class FakeTexture : public Texture {
public:
    FakeTexture(std::string path, Size size) : Texture(std::move(path), size) {}
};

struct DrawCall {
    std::string path;  // texture path, or "fill"
    Rect source;
    Rect destination;
    float opacity;
};

class RecordingRenderer : public Renderer {
public:
    void clear(Color4B) override {}
    // Tint and flip are not kept, so a mirrored sprite records the same call as a plain one.
    void drawTexture(Texture& texture, Rect source, Rect destination, float opacity, Color3B, bool) override {
        calls.push_back(DrawCall{texture.path(), source, destination, opacity});
    }
    void fillRect(Rect destination, Color4B color) override {
        calls.push_back(DrawCall{"fill", Rect{}, destination, color.a / 255.0f});
    }
    std::vector<DrawCall> calls;
};

class FakeBackend : public GraphicsBackend {
public:
    static constexpr float kCharWidth = 10;

    std::unique_ptr<Texture> loadTexture(const std::string&, const std::string& assetPath) override {
        auto found = pictures.find(assetPath);
        // A path not entered in pictures acts as a missing file and does not count in loads.
        if (found == pictures.end()) return nullptr;
        ++loads;
        return std::make_unique<FakeTexture>(assetPath, found->second);
    }
    std::unique_ptr<Texture> renderText(const TextRequest& request) override {
        if (request.text.empty()) return nullptr;
        ++textRenders;
        // Measuring here raises measures too, so one rendered text adds to both counters.
        return std::make_unique<FakeTexture>("text:" + request.text, measureText(request));
    }
    Size measureText(const TextRequest& request) override {
        ++measures;
        if (request.text.empty()) return Size{};
        // Five ASCII characters at font size 20 measure 50 x 20; size() counts bytes, so a
        // multi-byte UTF-8 character is wider.
        return Size{kCharWidth * static_cast<float>(request.text.size()), request.fontSize};
    }
    Renderer& renderer() override { return recorder; }
    void beginFrame() override {
        ++frames;
        recorder.calls.clear();
    }
    void endFrame() override {}
    bool saveFrame(const std::string&) override { return false; }
    void recreate() override { ++recreations; }

    std::map<std::string, Size> pictures;
    RecordingRenderer recorder;
    int loads = 0;
    int textRenders = 0;
    int measures = 0;
    int frames = 0;
    int recreations = 0;
};

// Installs a fresh backend and an empty running scene for each test.
class EngineFixture {
public:
    EngineFixture() {
        Director& director = Director::shared();
        director.reset();
        director.setBackend(&backend);
        director.setDesignResolution(Director::kDesignSize);
        auto scene = Scene::create();
        // The director takes ownership below, so this pointer is good only while it keeps the
        // scene.
        scene_ = scene.get();
        director.runWithScene(std::move(scene));
    }
    ~EngineFixture() {
        Director& director = Director::shared();
        director.reset();
        // The backend member dies right after this body, so the shared director must not keep
        // pointing to it.
        director.setBackend(nullptr);
    }
    Scene& scene() { return *scene_; }
    static void frames(int count, float dt) {
        for (int i = 0; i < count; ++i) Director::shared().stepFrame(dt);
    }

    FakeBackend backend;

private:
    Scene* scene_ = nullptr;
};

}  // namespace engine::testing
