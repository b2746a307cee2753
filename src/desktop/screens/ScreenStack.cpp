/*
 * Hands the stage's back key to the last added child screen that is still open, passing over
 * closed ones that await deletion.
 */
#include "desktop/screens/ScreenStack.h"

ScreenStack::ScreenStack(Stage& stage) : m_stage(stage) {
    connect(&stage, &Stage::deviceBackKey, this, &ScreenStack::back);
}

void ScreenStack::back() const {
    const QList<DeviceScreen*> screens = findChildren<DeviceScreen*>(Qt::FindDirectChildrenOnly);
    const auto front = std::find_if(screens.rbegin(), screens.rend(), std::mem_fn(&DeviceScreen::isOpen));
    if (front != screens.rend())
        (*front)->back();
}
