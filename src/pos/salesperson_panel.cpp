#include "pos/salesperson_panel.h"

#include "ui/controls.h"
#include "ui/layout.h"

namespace tarvelo {
namespace {

constexpr int Columns = 8;
constexpr int PageSize = 5 * Columns;
constexpr QSize ButtonSize(56, 72);
constexpr QSize PhotoSize(192, 192);

} // namespace

SalespersonPanel::SalespersonPanel()
{
    setLayout(hbox({grow(m_buttons), vbox({m_botonat, m_botonad})}));
    connect(m_botonat, &Button::clicked, this, [this] { turnTo(m_page - 1); });
    connect(m_botonad, &Button::clicked, this, [this] { turnTo(m_page + 1); });
}

void SalespersonPanel::generar(std::vector<Employee> employees)
{
    m_employees = std::move(employees);
    std::erase_if(m_employees, [](const Employee& employee) { return employee.nombre.trimmed().isEmpty(); });
    turnTo(0);
}

bool SalespersonPanel::isCrowded() const
{
    return m_employees.size() > 2 * Columns;
}

void SalespersonPanel::turnTo(int page)
{
    m_page = page;
    const int count = int(m_employees.size());
    const int end = qMin(count, (page + 1) * PageSize);
    std::vector<QWidget*> buttons;
    for (int index = page * PageSize; index < end; ++index)
        buttons.push_back(miboton(m_employees[size_t(index)]));

    qDeleteAll(m_buttons->findChildren<Button*>());
    delete m_buttons->layout();
    m_buttons->setLayout(evenGrid(buttons, qBound(1, count, Columns)));
    setFocusProxy(buttons.empty() ? nullptr : buttons.front());
    m_botonat->setEnabled(page > 0);
    m_botonad->setEnabled(end < count);
}

Button* SalespersonPanel::miboton(const Employee& employee)
{
    auto* button = new Button({employee.nombre.trimmed().replace(u'&', "&&"), "person"});
    if (const QImage photo = readPicture(employee.foto.trimmed(), PhotoSize); !photo.isNull())
        button->setIcon(QPixmap::fromImage(photo));
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumSize(ButtonSize);
    button->setMaximumHeight(96);
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    connect(button, &Button::clicked, this, [this, code = employee.code] { Q_EMIT chosen(code); });
    return button;
}

} // namespace tarvelo
