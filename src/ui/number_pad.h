#pragma once

class QLineEdit;
class QWidget;

namespace tarvelo {

/// How wide the keys are: as a dialog gives them room, or down to a finger's width where the pad shares a
/// narrow column with boxes.
enum class PadKeys { Roomy, Narrow };

/// Keys for a touch screen. They type into the box that has the focus, when it is in the same form as the
/// pad and `fallback`, or else into `fallback`.
/// Without `fallback` the keys are off: the pad only keeps its place, so that a form in which nothing
/// is typed looks like its neighbours.
QWidget* numberPad(QLineEdit* fallback, PadKeys keys = PadKeys::Roomy);

} // namespace tarvelo
