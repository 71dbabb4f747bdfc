#pragma once
// A line (or block) of text in a TTF font. Its size comes from the font's
// metrics, measured when the size is first needed after a change of text,
// size or alignment (to lay it out, draw it, hit-test or dump it); the text
// is rasterised when it is first drawn after such a change, and cached in
// its own texture. So text whose size nobody asks for costs no measuring,
// and text that is never shown (headless, hidden) costs no rasterising.

#include <memory>
#include <string>

#include "engine/node.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

class Texture;
struct TextRequest;

class Label : public Node {
public:
    // fontPath is an asset path ("fonts/GodoB.ttf"); empty = the default font.
    static std::unique_ptr<Label> create(const std::string& text, const std::string& fontPath,
                                         float fontSize);
    // Text wrapped inside a box of the given width (height 0 = as tall as needed).
    static std::unique_ptr<Label> create(const std::string& text, const std::string& fontPath, float fontSize,
                                         Size dimensions, TextAlignment alignment);
    Label(std::string text, std::string fontPath, float fontSize, Size dimensions, TextAlignment alignment);
    ~Label() override;

    void setString(const std::string& text);
    const std::string& string() const { return m_text; }
    void setFontSize(float fontSize);
    float fontSize() const { return m_fontSize; }
    const std::string& fontPath() const { return m_fontPath; }
    void setAlignment(TextAlignment alignment);
    TextAlignment alignment() const { return m_alignment; }

    void draw(Renderer& renderer, const DrawState& state) override;

protected:
    Size measureContentSize() const override;

private:
    TextRequest request() const;
    // New text: its size waits until it is needed, its texture for the next draw.
    void textChanged();
    std::string m_text;
    std::string m_fontPath;
    float m_fontSize;
    Size m_dimensions;
    TextAlignment m_alignment;
    std::unique_ptr<Texture> m_texture;
    bool m_rasterPending = false;
};

}  // namespace engine
