#include "ui/choice_panel.h"

namespace tarvelo {

ChoicePanel::ChoicePanel(QWidget* parent, const PanelText& text, const std::vector<Choice>& choices)
    : Screen(parent, text.name, text.heading, Dialog)
{
    if (!text.windowTitle.isEmpty())
        setWindowTitle(text.windowTitle);
    std::vector<QWidget*> buttons;
    for (const Choice& choice : choices) {
        Button* tile = button(
            choice.face, [this, action = choice.action] { action(*this); }, Button::Large);
        tile->setMinimumWidth(144);
        tile->setEnabled(choice.enabled && choice.action);
        buttons.push_back(tile);
    }

    QVBoxLayout* body = vbox({}, theme::Margin);
    if (!text.prompt.isEmpty()) {
        QLabel* prompt = label(text.prompt, Look::Strong);
        prompt->setAlignment(Qt::AlignCenter);
        prompt->setMargin(theme::Gap);
        body->addWidget(prompt);
    }
    const int count = int(buttons.size());
    body->addLayout(evenGrid(buttons, count <= 5 ? count : 3));
    if (text.back) {
        Button* back = escapeButton(*text.back, {}, Button::Wide);
        back->setMinimumWidth(144);
        body->addLayout(hbox({spacer(), back}));
    }
    setBody(body);
    // No button starts with the focus, so a stray Enter chooses nothing.
    setFocus();
}

} // namespace tarvelo
