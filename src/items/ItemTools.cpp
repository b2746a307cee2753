#include "items/ItemTools.h"

#include "core/Stage.h"

ItemTools::ItemTools(const ItemScreen& screen, ItemCanvas& canvas)
    : m_layer(canvas, screen.services.stage.gLength().iconWidthFactor), m_textToolContainer(screen, m_layer),
      m_goodiesTool(screen, m_layer) {
    m_layer.leaveOutOfPictures([this](const FreeItem& item) { return m_textToolContainer.staysOffPhoto(item); });
    // A tool that opens may move the canvas, which must not take the item away from the finger that holds it: the
    // press reaches the tool when the finger lifts, and a press that is cut short never does.
    const bool handleCounts = screen.isCollage();
    connect(m_layer.transformTool(), &QuzTransformManager::pressed, this, &ItemTools::itemPressed);
    connect(m_layer.transformTool(), &QuzTransformManager::released, this, [this, handleCounts](bool onHandle) {
        if (!onHandle || handleCounts)
            routePress();
    });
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
