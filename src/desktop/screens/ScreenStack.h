#pragma once

#include "desktop/screens/DeviceScreen.h"

/// Owns the device's open screens. The stage gives the back key to the front one.
class ScreenStack : public QObject {
public:
    explicit ScreenStack(Stage& stage) : m_stage(stage) {}

    /// Opens a screen over the others; `arguments` follow the stage in its constructor.
    template <typename Screen, typename... Arguments>
    Screen* show(const ExtensionContext::Answer& answer, Arguments&&... arguments) {
        auto* screen = new Screen(m_stage, std::forward<Arguments>(arguments)...);
        screen->setParent(this);
        connect(screen, &DeviceScreen::answered, this, answer);
        screen->open();
        return screen;
    }

    template <typename Screen>
    void cancelEvery() const {
        for (Screen* screen : findChildren<Screen*>(Qt::FindDirectChildrenOnly))
            screen->cancel();
    }

private:
    Stage& m_stage;
};
