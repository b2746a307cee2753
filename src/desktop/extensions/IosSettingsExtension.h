#pragma once

#include "desktop/extensions/CallTable.h"

class SystemApps;

/// Provides the calls of `IosSettings`.
class IosSettingsExtension : public CallTable {
public:
    explicit IosSettingsExtension(SystemApps& apps);
};
