/*
 * Counts saves in the local store and picks the prompt that follows one. The rating goes first,
 * and a save that makes it due is not counted for the promotion. With empty counters and both
 * prompts allowed, saves 3 and 6 ask for a rating, and save 7 brings the promotion's count to 5.
 */
#include "popups/PromptCounters.h"

#include "platform/DeviceProfile.h"
#include "platform/LocalStore.h"

#include <algorithm>

namespace {

constexpr int savesToRating = 3;
constexpr int savesToPromotion = 5;

bool isTooOldForPromotion(const QString& osDescription) {
    const auto models = {"iPhone4,1", "iPhone5,1", "iPhone5,2", "iPhone5,3", "iPhone5,4", "iPhone6,1",
                         "iPhone6,2", "iPad2,1",   "iPad2,2",   "iPad2,3",   "iPad2,4"};
    return std::ranges::any_of(models, [&](const char* model) { return osDescription.contains(model); });
}

} // namespace

PromptCounters::Prompt PromptCounters::countSave() {
    if (countForRating())
        return Prompt::RateUs;
    return countForPromotion() ? Prompt::Promotion : Prompt::None;
}

void PromptCounters::setRateNothanks() {
    m_store.set("nothanksV2", false);
}

void PromptCounters::endPromotion() {
    // Stores 6; later counts start at 7 and never equal 5 again.
    m_store.set("tavinneOpenedCount", savesToPromotion + 1);
}

bool PromptCounters::countForRating() {
    retire("nothanksV1");
    // A missing entry means that the user may still be asked.
    const bool mayAsk = m_store.value("nothanksV2").toBool(true);
    if (!mayAsk || m_profile.market == DeviceProfile::Market::NoRate)
        return false;
    retire("saveCountV1");
    const int count = nextCount("saveCountV2");
    const bool isDue = count >= savesToRating;
    m_store.set("saveCountV2", isDue ? 0 : count);
    return isDue;
}

bool PromptCounters::countForPromotion() {
    if (!m_profile.isIOS() || isTooOldForPromotion(m_profile.osDescription))
        return false;
    const int count = nextCount("tavinneOpenedCount");
    const bool isDue = count == savesToPromotion;
    m_store.set("tavinneOpenedCount", isDue ? count + 1 : count);
    return isDue;
}

int PromptCounters::nextCount(const QString& key) const {
    // A missing or negative count gives 1, and the upper bound keeps the addition from
    // overflowing.
    return std::clamp(m_store.value(key).toInt(), 0, std::numeric_limits<int>::max() - 1) + 1;
}

void PromptCounters::retire(const QString& earlierKey) {
    if (m_store.contains(earlierKey))
        m_store.set(earlierKey, QJsonValue::Null);
}
