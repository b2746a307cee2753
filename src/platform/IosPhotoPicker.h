#pragma once

#include "platform/ExtensionWrapper.h"

/// The iOS photo-picker extension: one photo with a square or free crop, or several for a collage.
class IosPhotoPicker : public ExtensionWrapper {
public:
    static constexpr QLatin1String id{"com.quzo.IOSImagePicker"};
    /// Where the last single photo is kept, below the documents folder.
    static constexpr QLatin1String workingCopy{"quzmacro/uploaded-image.jpg"};

    /// The texts are shown as they are.
    struct Options {
        bool isMultiple = false;
        int maxCount = 1;
        QString confirmText;
        QString backText;
        QString cameraText;
        QString squareText;
        QString freeText;
        QString albumText;
        bool cropHelp = false;
        QString moveHelpText;
        QString cropHelpText;
        QString cameraRollText;
    };

    explicit IosPhotoPicker(ExtensionBridge& bridge) : ExtensionWrapper(bridge, id) {}

    /// Answers "OK" with the path of the working copy or, for several photos, with their count; "CANCEL"; "CAMERA";
    /// "NOT_SUPPORTED" when the user has refused access to the photos; "ERROR" when the picker cannot be used.
    void openPicker(const StatusReply& reply, const Options& options) const {
        ask("openPicker",
            {options.isMultiple, options.maxCount, options.confirmText, options.backText, options.cameraText,
             options.squareText, options.freeText, options.albumText, int{options.cropHelp}, options.moveHelpText,
             options.cropHelpText, options.cameraRollText},
            reply);
    }

    /// Answers "OK" with the path of an upright copy of one photo of the last multiple pick, or "ERROR".
    void initOriginalImage(int index, const StatusReply& reply) const { ask("initOriginalImage", {index}, reply); }
    /// Forgets the last multiple pick.
    void dispose() const { call("dispose"); }
};
