/*
 * Builds the device's services from a profile and folders. Members are initialised in the order of
 * their declaration, so the folders must stay declared before the config, and the config before
 * the web client.
 */
#include "platform/Device.h"

Device::Device(DeviceProfile profile, Folders folders)
    : m_profile(std::move(profile)), m_folders(std::move(folders)),
      m_config(Config::read(m_folders.config + "/zolvani.ini")), m_web(m_config.extraCertificate),
      m_tracker(*this, m_profile.isIOS() ? GATracker::iosId : GATracker::androidId) {}

QUrl Device::storePage() const {
    if (m_profile.isIOS())
        return m_config.iosStoreLink;
    return m_profile.market == DeviceProfile::Market::Amazon ? m_config.amazonStoreLink : m_config.androidStoreLink;
}

LocalStore& Device::store(const QString& name) {
    // Builds a store only for a new name. Map nodes do not move, so references handed out earlier
    // survive later insertions.
    return m_stores.try_emplace(name, m_folders.data + '/' + name + ".json").first->second;
}
