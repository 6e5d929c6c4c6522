#pragma once

class QLineEdit;
class QWidget;

namespace tarvelo {

/// Keys for a touch screen. They type into the box that has the focus, or else into `fallback`.
/// Without `fallback` the keys are off: the pad only keeps its place, so that a form in which nothing
/// is typed looks like its neighbours.
QWidget* numberPad(QLineEdit* fallback);

} // namespace tarvelo
