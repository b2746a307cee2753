#include "items/ItemTools.h"

#include "core/Stage.h"

ItemTools::ItemTools(const ItemScreen& screen, ItemCanvas& canvas)
    : m_layer(canvas, screen.services.stage.gLength().iconWidthFactor), m_textToolContainer(screen, m_layer),
      m_goodiesTool(screen, m_layer) {
    m_layer.leaveOutOfPictures([this](const FreeItem& item) { return m_textToolContainer.staysOffPhoto(item); });
    QuzTransformManager* handles = m_layer.transformTool();
    connect(handles, &QuzTransformManager::boundingmousedown, this,
            [this, handles] { m_pressed = handles->dispObj(); });
    const bool handleCounts = screen.isCollage();
    connect(handles, &QuzTransformManager::handlePressed, this,
            [this, handles, handleCounts] { m_pressed = handleCounts ? handles->dispObj() : nullptr; });
    // A tool that opens may move the canvas, which must not take the item away from the finger that holds it: the
    // press reaches the tool when the finger lifts.
    connect(handles, &QuzTransformManager::released, this, [this, handles] {
        const FreeItem* pressed = std::exchange(m_pressed, nullptr);
        if (pressed && pressed == handles->dispObj())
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
