#pragma once

#include "ui/controls.h"

namespace tarvelo {

/// The sizes of one article. It drops open as soon as the keyboard reaches it.
class SizeList : public ChoiceBox {
public:
    SizeList();

    /// Takes the focus and drops open.
    void open();

protected:
    void focusInEvent(QFocusEvent* event) override;
};

} // namespace tarvelo
