#pragma once

#include "desktop/extensions/CallTable.h"

class SystemApps;

/// Provides the calls of `SocialSdk` for the account that the device profile names.
class SocialExtension : public CallTable {
public:
    explicit SocialExtension(SystemApps& apps);

private:
    void logIn(const Call& call);
    void graphRequest(const Call& call);
    void sharePhoto(const Call& call);

    SystemApps& m_apps;
    QString m_accessToken;
};
