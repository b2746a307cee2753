/*
 * Declares the iOS picker's calls and the state that links a multiple pick to the later requests
 * for its photos.
 */
#pragma once

#include "desktop/extensions/CallTable.h"
#include "platform/IosPhotoPicker.h"

class GalleryScreen;
class SystemApps;

/// Provides the calls of `IosPhotoPicker`.
class IosPickerExtension : public CallTable {
public:
    explicit IosPickerExtension(SystemApps& apps);

private:
    void openPicker(const Call& call);
    void crop(GalleryScreen& gallery, const QString& photo, const IosPhotoPicker::Options& options);

    SystemApps& m_apps;
    // Replaced by the next multiple pick, emptied by dispose.
    QStringList m_lastPick;
};
