#pragma once

#include <QWidget>

namespace tarvelo {

class Grid;

/// "Subir" over "Bajar", to stand beside a list and move it by a row at each touch.
class ScrollButtons : public QWidget {
    Q_OBJECT

public:
    explicit ScrollButtons(Grid* grid);

Q_SIGNALS:
    void pressed();
};

} // namespace tarvelo
