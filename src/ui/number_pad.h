#pragma once

class QLineEdit;
class QWidget;

namespace tarvelo {

/// Keys for a touch screen. They type into the box that has the focus, or else into `fallback`.
QWidget* numberPad(QLineEdit* fallback);

} // namespace tarvelo
