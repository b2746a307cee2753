#pragma once

#include "catalogues/Templates.h"
#include "collage/tools/CatalogueTool.h"

/// Offers the layouts, by their number of photos.
class TemplatesTool : public CatalogueTool {
    Q_OBJECT

public:
    explicit TemplatesTool(ToolHost& host) : m_host(host) {}

    /// The first one for four photos.
    const TemplatePreset& defaultLayout() const { return m_categories.at(3).presets.front(); }

    HostedView strip() override { return categoryList(); }
    QList<ThumbLabelEntry> rows() const override { return rowsOf(m_categories); }
    QStringList tiles() const override;
    void chooseCategory(int row) override;
    /// Offers the layout to the collage, which may ask before it takes it.
    void chooseTile(int tile) override;
    int chosenTile() const override;
    /// The collage has taken this layout.
    void showInUse(const TemplatePreset& layout);

signals:
    void chosen(const TemplatePreset& layout);

private:
    ToolHost& m_host;
    const Catalogue<TemplatePreset> m_categories = Templates::getTemplates();
    int m_category = 0;
    QString m_inUse = defaultLayout().layout;
};
