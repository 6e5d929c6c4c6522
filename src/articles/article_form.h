#pragma once

#include "articles/price_panel.h"
#include "articles/size_panel.h"

namespace tarvelo {

/// The controls that show and edit one article. ArticleScreen decides what they hold and when.
class ArticleForm : public QWidget {
    Q_OBJECT

public:
    /// An entry that GUARDAR demands.
    struct Requirement {
        bool met;
        QWidget* control;
        QString message;
    };

    ArticleForm(Store& store, Kind kind, Button* supplierButton);

    /// Lays out the gender's sizes and bands, on the first of each, and shows the cost again.
    /// An accessory's controls are the same for every gender.
    void layOut(Gender gender);
    /// The article must be of the gender laid out.
    void showArticle(const Article& article);
    /// Only its stock and prices.
    void showFigures(const Article& article);
    void clear();
    /// Takes over all that the user can type or choose, but for the gender.
    void readInto(Article& article) const;
    /// In the order in which they are checked.
    std::vector<Requirement> requirements() const;
    void setEditable(bool editable);

    void showSupplier(SupplierCode code);
    bool showsSupplierNif() const { return !m_nif->isBlank(); }

    QWidget* firstBox() const { return m_codFisic; }
    QWidget* firstStockBox() const { return m_sizes ? m_sizes->firstBox() : m_esist; }
    PictureBox* photo() const { return m_photo; }
    PricePanel* prices() const { return m_prices; }
    /// Null for accessories.
    SizePanel* sizes() const { return m_sizes; }
    /// The controls in the order in which Tab visits them.
    QWidgetList tabOrder() const;

Q_SIGNALS:
    void genderChosen(tarvelo::Gender gender);

private:
    QWidget* detailsCard();
    QWidget* supplierCard();
    QWidget* figuresCard();
    QWidgetList details() const;
    void fillLists();

    Store& m_store;
    const Kind m_kind;
    TextBox* m_codFisic = new TextBox(9);
    TextBox* m_descrip = new TextBox(40);
    DateBox* m_fechAlt = new DateBox;
    ChoiceBox* m_brand = new ChoiceBox;
    ChoiceBox* m_family = new ChoiceBox;
    ChoiceBox* m_gender = new ChoiceBox;
    ChoiceBox* m_season = new ChoiceBox;
    ChoiceBox* m_colour = new ChoiceBox;
    TextBox* m_nif = new TextBox(14);
    TextBox* m_phone = new TextBox(14);
    TextBox* m_supplierName = new TextBox(30);
    Button* m_supplierButton;
    PictureBox* m_photo = new PictureBox("FOTO", "132mm X 132mm  ");
    PricePanel* m_prices = new PricePanel(m_kind);
    // One or the other.
    SizePanel* m_sizes;
    NumberBox* m_esist;
};

} // namespace tarvelo
