#pragma once

#include "staff/employee.h"
#include "ui/button.h"

namespace tarvelo {

/// Pages of touch buttons, one for each employee, with photograph and name.
class SalespersonPanel : public QWidget {
    Q_OBJECT

public:
    SalespersonPanel();

    /// Builds the buttons afresh and turns to the first page.
    void generar(std::vector<Employee> employees);
    /// Whether a page needs the room of the sale's lines too.
    bool isCrowded() const;

Q_SIGNALS:
    void chosen(tarvelo::EmployeeCode employee);

private:
    void turnTo(int page);
    Button* miboton(const Employee& employee);

    std::vector<Employee> m_employees;
    int m_page = 0;
    QWidget* m_buttons = new QWidget;
    Button* m_botonat = new Button({"<<", "", "ANTERIOR"}, Button::Key);
    Button* m_botonad = new Button({">>", "", "SIGUIENTE"}, Button::Key);
};

} // namespace tarvelo
