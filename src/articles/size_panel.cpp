#include "articles/size_panel.h"

#include "articles/kind_traits.h"
#include "data/settings.h"
#include "ui/boxes.h"
#include "ui/button.h"
#include "ui/layout.h"

#include <QGridLayout>

namespace tarvelo {
namespace {

constexpr int MostColumns = 16;

QLabel* centred(QLabel* text)
{
    text->setAlignment(Qt::AlignCenter);
    return text;
}

} // namespace

/// A run of sizes under its own row captions.
class SizePanel::Half : public QWidget {
public:
    struct Column {
        QLabel* usSize = centred(label({}, Look::Caption));
        QLabel* size = centred(label({}, Look::Strong));
        NumberBox* stock = new NumberBox(3);
    };

    explicit Half(Kind kind) : m_showsUsSizes(kind == Kind::Calzado)
    {
        m_grid->setContentsMargins({});
        m_grid->setHorizontalSpacing(4);
        m_grid->setVerticalSpacing(0);
        if (m_showsUsSizes)
            m_grid->addWidget(label("U.S.A :", Look::Caption), 0, 0);
        m_grid->addWidget(label(traitsOf(kind).sizeCaption, Look::Caption), 1, 0);
        m_grid->addWidget(m_actual, 2, 0);
        for (int position = 1; const Column& column : m_columns) {
            column.stock->setNarrow();
            m_grid->addWidget(column.usSize, 0, position);
            m_grid->addWidget(column.size, 1, position);
            m_grid->addWidget(column.stock, 2, position++);
        }
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    /// Shows a column per label, each as wide as one of `width` columns.
    void layOut(const QStringList& labels, const QStringList& usLabels, int width)
    {
        m_count = size_t(labels.size());
        for (int index = 0; index < MostColumns; ++index) {
            const auto& [usSize, size, stock] = m_columns[size_t(index)];
            const bool used = index < labels.size();
            usSize->setText(usLabels.value(index).trimmed());
            usSize->setVisible(used && m_showsUsSizes);
            size->setText(labels.value(index).trimmed());
            size->setVisible(used);
            stock->setAccessibleName("Actual : " + size->text());
            stock->clear();
            stock->setVisible(used);
            // A column short of the width keeps its room, so that the sizes of both halves line up.
            QSizePolicy policy = stock->sizePolicy();
            policy.setRetainSizeWhenHidden(index < width);
            stock->setSizePolicy(policy);
            m_grid->setColumnStretch(index + 1, index < width ? 1 : 0);
        }
    }

    std::span<const Column> allColumns() const { return m_columns; }
    std::span<const Column> columns() const { return allColumns().first(m_count); }
    void setTip(const QString& tip) { m_actual->setToolTip(tip); }

private:
    const bool m_showsUsSizes;
    QGridLayout* m_grid = new QGridLayout(this);
    QLabel* m_actual = label("Actual :", Look::Caption);
    std::array<Column, MostColumns> m_columns;
    size_t m_count = 0;
};

SizePanel::SizePanel(Kind kind)
    : m_kind(kind), m_halves{new Half(kind), new Half(kind)},
      m_atras(new Button({{}, "chevron-left", "ATRAS"})),
      m_adelante(new Button({{}, "chevron-right", "ADELANTE"}))
{
    QHBoxLayout* row = hbox({grow(vbox({m_halves[0], m_halves[1]}, 4))});
    for (int page = 0; Button * button : {m_atras, m_adelante}) {
        row->addWidget(button, 0, Qt::AlignBottom);
        connect(button, &Button::clicked, this, [this, page] {
            showPage(page);
            Q_EMIT turned();
        });
        ++page;
    }
    setLayout(row);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void SizePanel::layOut(Store& store, Gender gender)
{
    const QStringList labels = sizeLabels(store, m_kind, gender);
    const QStringList usLabels = m_kind == Kind::Calzado ? usSizeLabels(store, gender) : QStringList();
    const int count = int(labels.size());
    const int split = count > MostColumns ? (count + 1) / 2 : count;
    m_halves[0]->layOut(labels.first(split), usLabels, split);
    m_halves[1]->layOut(labels.mid(split), usLabels.mid(split), split);
    showPage(0);
}

void SizePanel::setStock(const std::vector<int>& stock)
{
    size_t slot = 0;
    for (const Half* half : m_halves) {
        for (const Half::Column& column : half->columns())
            slot < stock.size() ? column.stock->setValue(stock[slot++]) : column.stock->clear();
    }
}

std::vector<int> SizePanel::stock() const
{
    std::vector<int> stock;
    for (const Half* half : m_halves) {
        for (const Half::Column& column : half->columns())
            stock.push_back(column.stock->value());
    }
    return stock;
}

void SizePanel::setTotal(int units)
{
    // The children's shoes carry it on the first page only.
    const QString tip = QString("TOTAL = %1").arg(units);
    m_halves[0]->setTip(tip);
    m_halves[1]->setTip(m_kind == Kind::Textil ? tip : QString());
}

void SizePanel::setEditable(bool editable)
{
    for (const Half* half : m_halves) {
        for (const Half::Column& column : half->allColumns())
            column.stock->setEnabled(editable);
    }
}

QWidget* SizePanel::firstBox() const
{
    return m_halves[m_halves[0]->isHidden() ? 1 : 0]->allColumns().front().stock;
}

QWidgetList SizePanel::tabOrder() const
{
    // ATRAS comes first, so that the last size of the second page leads on to the prices.
    QWidgetList order{m_atras};
    for (const Half* half : m_halves) {
        for (const Half::Column& column : half->allColumns())
            order << column.stock;
    }
    return order << m_adelante;
}

bool SizePanel::isPaged() const
{
    return m_kind == Kind::Calzado && !m_halves[1]->columns().empty();
}

void SizePanel::showPage(int page)
{
    m_halves[0]->setVisible(page == 0);
    m_halves[1]->setVisible(isPaged() ? page == 1 : !m_halves[1]->columns().empty());
    m_atras->setVisible(isPaged());
    m_adelante->setVisible(isPaged());
    m_atras->setEnabled(page == 1);
    m_adelante->setEnabled(page == 0);
}

} // namespace tarvelo
