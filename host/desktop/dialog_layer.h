#pragma once
// A yes/no question of the desktop host: a modal layer over the whole
// canvas that takes every touch and the back key while shown. Questions
// asked while one is shown wait, hidden, in the overlay and come up in turn.

#include <functional>
#include <memory>
#include <string>

#include "engine/layer.h"

namespace host {

class DialogLayer : public engine::Layer {
public:
    static constexpr int kTag = 0x4851;  // marks the host's questions in the overlay

    using Answer = std::function<void(bool yes)>;
    static std::unique_ptr<DialogLayer> create(const std::string& text, Answer answer);
    DialogLayer(const std::string& text, Answer answer);

    // A button takes a touch that began and ended on it.
    void onTouchesEnded(const engine::Touches& touches) override;
    // Back dismisses the question: the answer is no.
    void onBackKey() override;

private:
    void close(bool yes);

    engine::Node* m_yes = nullptr;
    engine::Node* m_no = nullptr;
    Answer m_answer;
    bool m_closed = false;
};

// Shows the oldest question waiting hidden in the overlay, if any.
void showNextQuestion(engine::Node& overlay);

}  // namespace host
