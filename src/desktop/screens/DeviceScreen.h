#pragma once

#include "core/PopUp.h"
#include "platform/ExtensionContext.h"
#include "raster/Image.h"

/// One of the device's own screens. It lies over the application until it has given its one answer, then goes.
class DeviceScreen : public PopUp {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isWorking MEMBER m_isWorking NOTIFY isWorkingChanged)

public:
    Q_INVOKABLE void back() override { cancel(); }
    /// Too late once the screen is working on its answer.
    Q_INVOKABLE void cancel();

signals:
    void answered(const StatusEvent& status);
    void isWorkingChanged();

protected:
    /// `view` names a file of this folder.
    DeviceScreen(Stage& stage, const QString& view);

    void finish(const StatusEvent& status);
    /// From here on the screen takes no input. False when it was working already.
    bool startWorking();
    /// Finishes with the outcome of work that is done in the background.
    void finishWith(std::function<StatusEvent()> work);
    /// A picture made small enough to be shown.
    Image previewOf(const QImage& picture) const;

private:
    bool m_isWorking = false;
};
