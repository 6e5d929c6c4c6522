#include "informes/report_layout.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace tarvelo {
namespace {

constexpr int DeepestNesting = 24;

class Reader {
public:
    Reader(QString folder, QString name)
        : m_folder(std::move(folder)), m_name(std::move(name)), m_root(readFile(m_name, 0))
    {}

    ReportLayout layout() const
    {
        const QJsonObject page = m_root["page"].toObject();
        ReportLayout layout{.name = m_name,
                            .pageWidth = length(page, "width").value_or(0),
                            .pageHeight = length(page, "height"),
                            .margins = margins(page["margin"])};
        const QSizeF inside =
            QSizeF(layout.pageWidth, layout.pageHeight.value_or(1000)).shrunkBy(layout.margins);
        if (inside.isEmpty())
            fail("falta el tamaño de la página");
        const QJsonObject values = m_root["values"].toObject();
        for (auto value = values.begin(); value != values.end(); ++value)
            layout.values.insert(value.key(), value->toString());
        if (m_root.contains("grid"))
            layout.grid = grid(m_root["grid"].toObject(), inside);

        const TextStyle base = style(m_root["style"].toObject(), {});
        layout.pageHeader = section(m_root["pageHeader"], base, 0);
        layout.header = section(m_root["header"], base, 0);
        layout.headings = section(m_root["headings"], base, 0);
        layout.detail = {.type = layout.grid ? Node::Place : Node::Stack,
                         .children = section(m_root["detail"], base, 0)};
        layout.summary = section(m_root["summary"], base, 0);
        layout.pageFooter = section(m_root["pageFooter"], base, 0);
        return layout;
    }

private:
    [[noreturn]] void fail(const QString& reason) const
    {
        throw LayoutError(QString("El informe \"%1\" no se puede imprimir: %2").arg(m_name, reason));
    }

    /// A file's keys replace those of the file that it extends; "values" are merged one by one.
    QJsonObject readFile(const QString& name, int depth) const
    {
        static const QRegularExpression plainName("^[A-Za-z0-9_-]+$");
        if (!plainName.match(name).hasMatch() || depth > DeepestNesting)
            fail(QString("no puede extender \"%1\"").arg(name));
        QFile file(QDir(m_folder).filePath(name + ".json"));
        const QString path = QDir::toNativeSeparators(file.fileName());
        if (!file.open(QIODevice::ReadOnly))
            fail("no se encuentra el archivo " + path);
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
        if (!document.isObject())
            fail(QString("el archivo %1 está dañado (posición %2)").arg(path).arg(error.offset));

        const QJsonObject own = document.object();
        QJsonObject merged =
            own.contains("extends") ? readFile(own["extends"].toString(), depth + 1) : QJsonObject();
        const QJsonObject values = overlaid(merged["values"].toObject(), own["values"].toObject());
        merged = overlaid(merged, own);
        merged["values"] = values;
        return merged;
    }

    static QJsonObject overlaid(QJsonObject base, const QJsonObject& over)
    {
        for (auto entry = over.begin(); entry != over.end(); ++entry)
            base[entry.key()] = entry.value();
        return base;
    }

    std::optional<double> length(const QJsonObject& object, const QString& key) const
    {
        if (!object.contains(key))
            return std::nullopt;
        const double value = object[key].toDouble(-1);
        if (value < 0 || value > 5000)
            fail(QString("la medida \"%1\" no es válida").arg(key));
        return value;
    }

    /// One number, [across, down] or [left, top, right, bottom].
    static QMarginsF margins(const QJsonValue& value)
    {
        const QJsonArray sides = value.isArray() ? value.toArray() : QJsonArray{value.toDouble()};
        const auto side = [&](int index) {
            return sides.isEmpty() ? 0 : sides[index % sides.size()].toDouble();
        };
        return {side(0), side(1), side(2), side(3)};
    }

    QColor colour(const QJsonObject& object, const QString& key, const QColor& otherwise = {}) const
    {
        if (!object.contains(key))
            return otherwise;
        const QColor colour(object[key].toString());
        if (!colour.isValid())
            fail(QString("el color \"%1\" no es válido").arg(object[key].toString()));
        return colour;
    }

    LabelGrid grid(const QJsonObject& object, QSizeF inside) const
    {
        const QSizeF size(length(object, "width").value_or(inside.width()),
                          length(object, "height").value_or(inside.height()));
        const LabelGrid grid{.columns = object["columns"].toInt(1),
                             .rows = object["rows"].toInt(1),
                             .size = size,
                             .pitch = {length(object, "pitchX").value_or(size.width()),
                                       length(object, "pitchY").value_or(size.height())}};
        if (qMin(grid.columns, grid.rows) < 1 || qMax(grid.columns, grid.rows) > 1000
            || !m_root["page"].toObject().contains("height"))
            fail("la rejilla de etiquetas no es válida");
        return grid;
    }

    TextStyle style(const QJsonObject& object, TextStyle style) const
    {
        static const QHash<QString, Qt::Alignment> Across{
            {"left", Qt::AlignLeft}, {"center", Qt::AlignHCenter}, {"right", Qt::AlignRight}};
        static const QHash<QString, Qt::Alignment> Down{
            {"top", Qt::AlignTop}, {"middle", Qt::AlignVCenter}, {"bottom", Qt::AlignBottom}};
        style.points = length(object, "size").value_or(style.points);
        style.bold = object["bold"].toBool(style.bold);
        style.struck = object["struck"].toBool(style.struck);
        style.colour = colour(object, "color", style.colour);
        style.alignment = Across.value(object["align"].toString(), style.alignment & Qt::AlignHorizontal_Mask)
                          | Down.value(object["valign"].toString(), style.alignment & Qt::AlignVertical_Mask);
        return style;
    }

    /// A list of nodes; a name in the list stands for the top-level list of that name, if there is one.
    Section section(const QJsonValue& list, const TextStyle& inherited, int depth) const
    {
        if (depth > DeepestNesting)
            fail("un bloque se contiene a sí mismo");
        Section nodes;
        for (const QJsonValue entry : list.isString() ? QJsonArray{list} : list.toArray()) {
            if (entry.isString())
                std::ranges::move(section(m_root[entry.toString()], inherited, depth + 1),
                                  std::back_inserter(nodes));
            else
                nodes.push_back(node(entry.toObject(), inherited, depth + 1));
        }
        return nodes;
    }

    Node node(const QJsonObject& object, const TextStyle& inherited, int depth) const
    {
        static const QStringList Keys =
            QString("text image barcode rule row stack place columns if each heads x y w h pad gap fill "
                    "border wrap turn size bold struck color align valign")
                .split(u' ');
        for (const QString& key : object.keys()) {
            if (!Keys.contains(key))
                fail(QString("no se conoce la propiedad \"%1\"").arg(key));
        }
        Node node{.style = style(object, inherited),
                  .condition = object["if"].toString(),
                  .each = object["each"].toString(),
                  .heads = object["heads"].toString(),
                  .x = length(object, "x").value_or(0),
                  .y = length(object, "y").value_or(0),
                  .width = length(object, "w"),
                  .height = length(object, "h"),
                  .padding = margins(object["pad"]),
                  .gap = length(object, "gap").value_or(0),
                  .fill = colour(object, "fill"),
                  .border = colour(object, "border"),
                  .wraps = object["wrap"].toBool(),
                  .turned = object["turn"].toBool()};
        for (const auto& [key, type] :
             {std::pair{"text", Node::Text}, {"image", Node::Image}, {"barcode", Node::Barcode}}) {
            if (object.contains(key)) {
                node.type = type;
                node.content = object[key].toString();
            }
        }
        for (const auto& [key, type] :
             {std::pair{"row", Node::Row}, {"stack", Node::Stack}, {"place", Node::Place}}) {
            if (object.contains(key)) {
                node.type = type;
                node.children = section(object[key], node.style, depth);
            }
        }
        if (object.contains("columns")) {
            node.type = Node::Row;
            node.children = section(cellsOfColumns(object["columns"].toString()), node.style, depth);
        }
        if (const auto thickness = length(object, "rule")) {
            node.type = Node::Rule;
            node.thickness = *thickness;
        }
        return node;
    }

    /// One cell per entry of the top-level "columns", showing its "heading", "text" or "total".
    QJsonArray cellsOfColumns(const QString& shown) const
    {
        QJsonArray cells;
        for (const QJsonValue column : m_root["columns"].toArray()) {
            QJsonObject cell = column.toObject();
            cell["text"] = cell.value(shown).toString();
            cell.remove("heading");
            cell.remove("total");
            cells.append(cell);
        }
        return cells;
    }

    QString m_folder;
    QString m_name;
    QJsonObject m_root;
};

} // namespace

ReportLayout ReportLayout::load(const QString& folder, const QString& name)
{
    return Reader(folder, name).layout();
}

} // namespace tarvelo
