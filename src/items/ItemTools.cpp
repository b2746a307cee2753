#include "items/ItemTools.h"

#include "core/Stage.h"

ItemTools::ItemTools(const ItemScreen& screen, ItemCanvas& canvas)
    : m_layer(canvas, screen.services.stage.gLength().iconWidthFactor), m_textToolContainer(screen, m_layer),
      m_goodiesTool(screen, m_layer) {
    m_layer.leaveOutOfPictures([this](const FreeItem& item) { return m_textToolContainer.staysOffPhoto(item); });
    connect(m_layer.transformTool(), &QuzTransformManager::boundingmousedown, this, &ItemTools::routePress);
    if (screen.isCollage())
        connect(m_layer.transformTool(), &QuzTransformManager::handlePressed, this, &ItemTools::routePress);
}

void ItemTools::routePress() {
    if (m_layer.activeText()) {
        emit textPressed();
        m_textToolContainer.getTextParams();
    } else {
        emit goodiePressed();
        m_goodiesTool.getGoodieParams();
    }
}

void ItemTools::paintInto(Image& picture) const {
    m_layer.paintInto(picture);
}
