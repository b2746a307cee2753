#pragma once

#include "platform/Reply.h"

#include <QSize>

class Device;
class FeedGetAndPost;

/// One picture on its way to the online gallery.
struct UploadRequest {
    enum class Outcome { Saved, SavedWithMailUnverified, Refused, NotDelivered };

    QString title;
    QString tags;
    QSize size;
    QByteArray jpeg;

    /// Sends it in the name of the signed-in account. It is dropped when the reply's owner dies.
    void postToZolvani(Device& device, const FeedGetAndPost& zvFeeds, const Reply<Outcome>& reply) const;
};
