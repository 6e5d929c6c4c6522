#pragma once

#include "ui/screen.h"

#include <optional>

namespace tarvelo {

class ChoicePanel;

struct Choice {
    Face face;
    /// The panel stays open unless the action calls its accept(). Without an action the button is disabled.
    std::function<void(ChoicePanel&)> action;
    /// Typically `context.login.may(Right::...)`.
    bool enabled = true;
};

struct PanelText {
    /// The object name.
    QString name;
    QString heading;
    /// A question or hint above the buttons.
    QString prompt;
    /// The button that leaves without a choice, which Esc presses.
    std::optional<Face> back = faces::Volver;
    /// What the system calls the window, when that is not the product's name.
    QString windowTitle;
};

/// A few large buttons under a heading: every navigation panel and small chooser.
class ChoicePanel : public Screen {
public:
    ChoicePanel(QWidget* parent, const PanelText& text, const std::vector<Choice>& choices);
};

template <class Value>
struct Option {
    Face face;
    Value value;
    bool enabled = true;
};

/// A panel that closes at the first press and answers with that button's value.
template <class Value>
std::optional<Value> choose(QWidget* parent, const PanelText& text, const std::vector<Option<Value>>& options)
{
    std::optional<Value> answer;
    std::vector<Choice> choices;
    for (const Option<Value>& option : options) {
        const auto take = [&answer, &option](ChoicePanel& panel) {
            answer = option.value;
            panel.accept();
        };
        choices.push_back({option.face, take, option.enabled});
    }
    ChoicePanel(parent, text, choices).exec();
    return answer;
}

} // namespace tarvelo
