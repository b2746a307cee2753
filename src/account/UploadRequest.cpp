/*
 * Sends a picture to the gallery in two steps: it asks for the stored password, then posts a
 * multipart form with the picture and the account. Both steps hang on the owner of the reply. The
 * web answer is then reduced to one Outcome.
 */
#include "account/UploadRequest.h"

#include "account/FeedGetAndPost.h"
#include "account/MultipartForm.h"
#include "account/ServiceAnswer.h"
#include "platform/Device.h"

namespace {

using Outcome = UploadRequest::Outcome;

// A completed request counts as saved unless the answer carries an err. An unreadable body becomes
// an empty ServiceAnswer, which has no err and no unverified mail, and so gives Saved.
Outcome outcomeOf(const WebAnswer& web) {
    if (!web.isCompleted())
        return Outcome::NotDelivered;
    // The gallery need not say anything about a picture that it has taken.
    const ServiceAnswer answer = ServiceAnswer::parse(web.body).value_or(ServiceAnswer());
    if (!answer.err.isEmpty())
        return Outcome::Refused;
    return answer.isMailUnverified ? Outcome::SavedWithMailUnverified : Outcome::Saved;
}

} // namespace

void UploadRequest::postToZolvani(Device& device, const FeedGetAndPost& zvFeeds, const Reply<Outcome>& reply) const {
    // The password may come later, so the request is copied, and the nick and id are taken now, at
    // the moment the password is asked for. The device is held by reference and must still exist
    // when the password arrives.
    const auto post = [*this, &device, reply, nick = zvFeeds.zvUserNick(),
                       userId = zvFeeds.zvUserID()](const QString& password) {
        const auto form = MultipartForm::build({{"mode", "addZolvaniGallery"},
                                                {"nick", nick},
                                                {"userId", QString::number(userId)},
                                                {"pass", password},
                                                {"title", title},
                                                {"tags", tags},
                                                {"apptype", device.profile().isIOS() ? "IPHONE" : "ANDROID"},
                                                {"width", QString::number(size.width())},
                                                {"height", QString::number(size.height())},
                                                {"size", QString::number(jpeg.size())},
                                                {"isExplore", "0"}},
                                               jpeg);
        device.web().post(device.config().uploadUrl("/_mobile/processingMobile.php"), form.contentType, form.body,
                          {reply.owner(), [reply](const WebAnswer& web) { reply(outcomeOf(web)); }});
    };
    // For an account without a stored password the form goes out with an empty "pass" field.
    zvFeeds.storedPassword({reply.owner(), post});
}
