#include "platform/GuardedApplication.h"

#include <gmock/gmock.h>

// Qt's text fields never free the copy that they keep of a press which is cut short.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libQt6QuickTemplates2";
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    // Qt Quick otherwise holds touch moves back until the next frame, which virtual time does not wait for.
    qputenv("QML_NO_TOUCH_COMPRESSION", "1");
    testing::InitGoogleMock(&argc, argv);
    const GuardedApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
