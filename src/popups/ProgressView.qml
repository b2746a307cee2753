import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Popups

Item {
    id: view

    required property ProgressPanel presenter

    MySkinnablePopUpContainerSkin {
        objectName: "progressPanel"
        anchors.centerIn: parent
        width: Math.max(Metrics.w(80), progHolder.width)
        height: Math.max(Metrics.h(80), progHolder.height)
        radius: Metrics.w(16)
        backgroundColor: Theme.toast
        backgroundAlpha: 0.9

        Column {
            id: progHolder

            anchors.centerIn: parent
            spacing: Math.floor(20 * Metrics.iconHeightFactor)
            padding: Metrics.w(20)
            topPadding: Metrics.h(24)
            bottomPadding: Metrics.h(24)

            BusySpinner {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: view.presenter.busyVisibility
            }

            WrappedLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                box: TextBoxes.busy
                message: view.presenter.text
                color: Theme.inkOnDark
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
