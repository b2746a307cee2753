#pragma once

#include "desktop/extensions/CallTable.h"

class SystemApps;

/// Provides the calls of `QuzoGallery`.
class AndroidExtension : public CallTable {
public:
    /// The store of the user's answers, and the one permission that takes an answer: the others come with installing.
    static constexpr QLatin1String permissionStore{"permissions"};
    static constexpr QLatin1String storagePermission{"android.permission.WRITE_EXTERNAL_STORAGE"};

    explicit AndroidExtension(SystemApps& apps);

private:
    void addPermissionCalls();
    void addPhotoCalls();
    void addSharingCalls();
    void addFacts();

    bool isGranted(const QString& permission) const;
    /// Asks for the storage permission if it is missing, then goes on with whether it is granted.
    void withStorage(const std::function<void(bool isGranted)>& goOn);
    void openGallery(const Call& call);
    void save(const Call& call);

    SystemApps& m_apps;
};
