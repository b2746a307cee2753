/*
 * Flattens a tool's item layer into a copy of the photo and hands it back with the tool's step
 * label, or hands back an empty change when no item would be painted.
 */
#include "items/ItemTool.h"

#include "items/layer/FreeItemLayer.h"

ItemTool::ItemTool(const ItemScreen& screen, FreeItemLayer& layer, QString stepLabel)
    : m_screen(screen), m_layer(layer), m_stepLabel(std::move(stepLabel)) {}

HostedView ItemTool::canvasLayer() {
    return m_layer.view();
}

AppliedChange ItemTool::apply(const Image& photo) {
    if (!changesPhoto())
        return {};
    Image result = photo;
    m_layer.paintInto(result);
    return {result, m_stepLabel};
}

bool ItemTool::changesPhoto() const {
    return m_layer.hasItems();
}

void ItemTool::listClearIndex() {
    if (!m_screen.isCollage())
        m_layer.clearFreeItem();
}
