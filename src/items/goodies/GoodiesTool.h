#pragma once

#include "catalogues/GoodiesCollection.h"
#include "controls/lists/ThumbLabelEntry.h"
#include "items/ItemTool.h"
#include "items/goodies/GoodiesSettings.h"

/// The sticker tool: a strip of categories, the grid of the chosen one, and the options of the active sticker.
class GoodiesTool : public ItemTool {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QList<ThumbLabelEntry> rows READ rows CONSTANT)
    /// The pictures of the chosen category's stickers.
    Q_PROPERTY(QStringList tiles READ tiles NOTIFY categoryChosen)

public:
    GoodiesTool(const ItemScreen& screen, FreeItemLayer& layer);

    HostedView strip() override { return {"Items/goodies/GoodiesToolView", this}; }
    /// From a sticker's options the way back leads to the grid, while a category is chosen.
    bool backFromPanel(SettingsState state) override;
    void listClearIndex() override;

    QList<ThumbLabelEntry> rows() const;
    QStringList tiles() const;
    Q_INVOKABLE void chooseCategory(int row);
    Q_INVOKABLE void chooseGoodie(int tile);

    /// Opens the options of the active sticker.
    void getGoodieParams();

signals:
    void categoryChosen();

private:
    void openGrid();
    void leaveOptions();
    void onGoodieDeleted();

    const Catalogue<GoodiePreset> m_categories = GoodiesCollection::getGoodies();
    const CatalogueCategory<GoodiePreset>* m_category = nullptr;
    GoodiesSettings m_goodieSettingsPanel;
};
