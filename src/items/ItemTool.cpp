#include "items/ItemTool.h"

#include "items/layer/FreeItemLayer.h"

ItemTool::ItemTool(const ItemScreen& screen, FreeItemLayer& layer, QString stepLabel)
    : m_screen(screen), m_layer(layer), m_stepLabel(std::move(stepLabel)) {}

HostedView ItemTool::canvasLayer() {
    return m_layer.view();
}

AppliedChange ItemTool::apply(const Image& photo) {
    const auto leavesOut = [this](const FreeItem& item) { return staysOffPhoto(item); };
    if (!m_layer.hasItems(leavesOut))
        return {};
    Image result = photo;
    m_layer.paintInto(result, leavesOut);
    return {result, m_stepLabel};
}

void ItemTool::listClearIndex() {
    if (!m_screen.isCollage())
        m_layer.clearFreeItem();
}
