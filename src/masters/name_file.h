#pragma once

#include "core/article_kind.h"
#include "masters/master_table.h"

namespace tarvelo {

/// A master file whose rows are only a name.
struct NameFile {
    MasterTable table;
    int nameLength = 0;
    /// Families and brands: the file is the rows of this kind.
    std::optional<Kind> kind;
    const char* nameColumn = "NOMBRE";
};

inline constexpr NameFile ColourFile{{"COLORES", "COD_CO"}, 20};
inline constexpr NameFile SeasonFile{{"TEMPORADAS", "COD_TEM"}, 10};
inline constexpr NameFile SupplierTypeFile{{"TIPPROVEEDOR", "COD_TIP"}, 30};
inline constexpr NameFile ShopFile{{"TIENDAS", "COD_TI"}, 20};
inline constexpr NameFile PaymentFormFile{{"DBFPAG", "IDS"}, 20, {}, "PAGNOMBRE"};

constexpr NameFile familyFile(Kind kind)
{
    return {{"FAMILIAS", "COD_FA"}, 15, kind};
}
constexpr NameFile brandFile(Kind kind)
{
    return {{"MARCAS", "COD_MA"}, 15, kind};
}

using NameCode = Code<struct NameTag>;

struct NameRecord {
    NameCode code;
    QString name;
};

std::optional<NameRecord> readName(Store& store, const NameFile& file, NameCode code);
/// The rows whose name begins with `prefix`, by name.
std::vector<NameRecord> findNames(Store& store, const NameFile& file, const QString& prefix);
/// Returns the key. Names may repeat.
int saveName(Store& store, const NameFile& file, const NameRecord& record);

} // namespace tarvelo
