#pragma once

#include "platform/Device.h"

/// How long after its activation the soft keyboard stands still and can be measured.
inline constexpr int keyboardSettleMs = 400;

/// Where the soft keyboard begins. One that cannot be measured is taken to cover half the application.
inline int keyboardTop(const Device& device, int applicationHeight) {
    return applicationHeight - device.softKeyboardHeight().value_or(applicationHeight / 2);
}
