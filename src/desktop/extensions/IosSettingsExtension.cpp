/*
 * Answers questions about the device and passes pictures to the camera, the photo library and
 * sharing. Facts are computed once in the constructor, while queries and actions look at the apps
 * when they are called. The handlers hold references to the apps and the device profile, so both
 * must outlive this object.
 */
#include "desktop/extensions/IosSettingsExtension.h"

#include "desktop/SystemApps.h"
#include "desktop/screens/CameraScreen.h"
#include "platform/Device.h"

IosSettingsExtension::IosSettingsExtension(SystemApps& apps) {
    const DeviceProfile& profile = apps.device().profile();
    ignore({"StatusbarHidden", "RefreshStatusBar"});
    fact("getDeviceName", profile.model);
    // The model must match an entry exactly: "4S" gives true, while "5" or "iPhone 4" gives false.
    fact("isHardwareBeForeIphoneFive", QStringList{"1", "2", "3G", "3GS", "4", "4G", "4S"}.contains(profile.model));
    fact("isSupportedSocialShare", true);
    // A query, not a fact, so that the availability is asked anew at each call. Other service
    // names give false.
    query("isAvailableForSocialService",
          [&apps](const Call& call) { return call.text(0) == u"facebook" && apps.device().socialSdk().isAvailable(); });
    fact("isInstagramInstalled", apps.hasInstagram());

    action("displayCamera", [&apps, &profile](const Call& call) {
        if (apps.canShoot())
            apps.screens().show<CameraScreen>(call.answer, profile.cameraPicture,
                                              QSize(call.number(0), call.number(1)));
        else
            call.answer({Status::notSupported});
    });
    // Permission is checked before the picture is unpacked: a refused call gets its error status
    // even without a picture, while an allowed one without a picture throws out of call and is
    // never answered.
    action("SaveImage", [&apps, &profile](const Call& call) {
        if (profile.allowsPhotoAccess)
            apps.library().save(call.picture(0), PhotoLibrary::Album::Default, call.answer);
        else
            call.answer({Status::notSupported, "Access to the photos was refused"});
    });
    action("postToInstagram",
           [&apps](const Call& call) { apps.postToInstagram(call.picture(0), call.text(1), call.answer); });
    action("QuzNativeSocialAvtivityShow",
           [&apps](const Call& call) { apps.share(call.picture(0), call.text(1), call.text(2), call.answer); });
}
