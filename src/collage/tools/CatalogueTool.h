#pragma once

#include "catalogues/CatalogueCategory.h"
#include "controls/Tool.h"
#include "controls/lists/ThumbLabelEntry.h"

/// A tool that offers a list of categories, each of which opens a grid of tiles.
class CatalogueTool : public Tool {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QList<ThumbLabelEntry> rows READ rows CONSTANT)
    /// The pictures of the chosen category. Its grid is made anew after every choice.
    Q_PROPERTY(QStringList tiles READ tiles CONSTANT)
    /// The tile of the chosen category that is in use; -1 for none.
    Q_PROPERTY(int chosenTile READ chosenTile NOTIFY chosenTileChanged)

public:
    virtual QList<ThumbLabelEntry> rows() const = 0;
    virtual QStringList tiles() const = 0;
    Q_INVOKABLE virtual void chooseCategory(int row) = 0;
    Q_INVOKABLE virtual void chooseTile(int tile) = 0;
    virtual int chosenTile() const { return -1; }

signals:
    /// Also when a tapped tile has not been taken, so that the grid shows again the one in use.
    void chosenTileChanged();

protected:
    HostedView categoryList() { return {"Collage/tools/CategoryListView", this}; }
    HostedView tileList() { return {"Collage/tools/TileListView", this}; }

    /// The layout categories keep their own names in every language.
    template <typename Preset>
    static QList<ThumbLabelEntry> rowsOf(const Catalogue<Preset>& catalogue) {
        QList<ThumbLabelEntry> rows;
        for (const auto& [tp, name, id, src, presets] : catalogue)
            rows.push_back({.src = src, .lang = tp == CatalogueType::Layouts ? QString() : id, .name = name});
        return rows;
    }
};
