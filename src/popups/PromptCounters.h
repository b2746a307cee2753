#pragma once

#include <QString>

struct DeviceProfile;
class LocalStore;

/// Counts saves and uploads, to ask for a rating every third time and to promote the other app once.
class PromptCounters {
public:
    enum class Prompt { None, RateUs, Promotion };

    PromptCounters(LocalStore& zvData, const DeviceProfile& profile) : m_store(zvData), m_profile(profile) {}

    /// Counts one save and says which pop-up is due.
    Prompt countSave();
    /// The user has rated or declined.
    void setRateNothanks();
    void endPromotion();

private:
    bool countForRating();
    bool countForPromotion();
    int nextCount(const QString& key) const;
    void retire(const QString& earlierKey);

    LocalStore& m_store;
    const DeviceProfile& m_profile;
};
