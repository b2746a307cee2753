/*
 * Checks the calls that the gallery and the tracker pass on to a fake device, and the way its
 * answers come back. The tests call through the fake's gallery or tracker, read the recorded
 * calls, and play the device by answering them. The clock is held by the fixture's constructor, so
 * a test has to move it by hand before a timed step is due.
 */
#include "support/Answers.h"
#include "support/FakeDevice.h"

#include <gmock/gmock.h>

namespace {

class Extensions : public testing::Test {
protected:
    Extensions() { Clock::hold(); }

    FakeDevice device;
    Answers<StatusEvent> answers;
};

TEST_F(Extensions, ArgumentsGoOutInTheExtensionsOwnOrder) {
    device.gallery().openGallery({true, 4, "All", 640, 1136, 200, false}, {});
    device.tracker().startNewSession("UA-1", false, 45);
    device.tracker().trackEvent("PHOTO_EDITOR", "CLICKED", "SAVE");

    // The struct begins with the flag and then the 4, but the call wants the 4 first. The session
    // likewise sends 45 before the flag, and an event given no value goes out with -1.
    EXPECT_EQ(device.lastCall("openGallery").arguments, (QVariantList{4, true, "All", 640, 1136, 200, false}));
    EXPECT_EQ(device.lastCall("startNewSession").arguments, (QVariantList{"UA-1", 45, false}));
    EXPECT_EQ(device.lastCall("trackEvent").arguments, (QVariantList{"PHOTO_EDITOR", "CLICKED", "SAVE", -1}));
}

TEST_F(Extensions, AnAnswerComesLaterOnceAndOnlyToItsOwnCall) {
    Answers<StatusEvent> other;
    device.gallery().bmpSave({}, true, other.reply());
    device.gallery().openCamera(answers.reply());
    device.lastCall("openCamera").answer({"OK", "first"});
    device.lastCall("openCamera").answer({"OK", "second"});
    // Nothing is delivered from inside answer(); the reply waits until next() lets it through. The
    // second answer to the same call is dropped.
    EXPECT_TRUE(answers.received.isEmpty());

    EXPECT_EQ(answers.next().level, "first");
    EXPECT_TRUE(answers.received.isEmpty());
    EXPECT_TRUE(other.received.isEmpty());
}

TEST_F(Extensions, AnAnswerOnItsWayDiesWithItsOwner) {
    auto owner = std::make_unique<QObject>();
    device.gallery().openCamera({owner.get(), [](const StatusEvent&) { ADD_FAILURE(); }});
    device.lastCall("openCamera").answer({"OK"});
    // The answer has been given but not delivered when its owner goes, so the advance below is its
    // chance to arrive wrongly.
    owner.reset();
    Clock::advance(1);
}

TEST_F(Extensions, OnCreateIsNoAnswerAndIsFollowedBySerialising) {
    device.gallery().openGallery({}, answers.reply());
    device.lastCall("openGallery").answer({"ONCREATE"});
    // Serialising is due 50 ms after ONCREATE: at 49 openGallery is still the only call, and one
    // more millisecond brings the second.
    Clock::advance(49);
    EXPECT_EQ(device.calls.size(), 1);
    Clock::advance(1);
    EXPECT_EQ(device.calls.last().name, "serializeItems");
    // ONCREATE has not used up the call, so it can still take its real answer.
    device.lastCall("openGallery").answer({"CAMERA"});
    EXPECT_EQ(answers.next().code, "CAMERA");
}

TEST_F(Extensions, WithoutTheExtensionEveryCallIsStillAnswered) {
    device.hasExtensions = false;
    const QuzoGallery& gallery = device.gallery();
    gallery.openGallery({}, answers.reply());
    gallery.openCamera(answers.reply());
    gallery.getResizedForPath("a.dng", 9, 9, answers.reply());
    gallery.bmpSave({}, true, answers.reply());
    // The answers arrive in the order of the calls, so the one ERROR belongs to bmpSave.
    for (const char* code : {"CANCEL", "CANCEL", "CANCEL", "ERROR"})
        EXPECT_EQ(answers.next().code, code);
    EXPECT_FALSE(gallery.checkPermission("android.permission.INTERNET"));
    EXPECT_EQ(gallery.getTotalMemory(), -1);
}

} // namespace
