import QtQuick
import Zolvani.Collage
import Zolvani.Controls
import Zolvani.Core

Item {
    id: view

    required property AdjustTool presenter

    Column {
        anchors.centerIn: parent
        spacing: Metrics.h(6)

        MyIconSlider {
            objectName: "spacingSlider"
            text: qsTrId("spacing")
            sourceIcon: "spacingIcon"
            to: 60
            value: view.presenter.spacing
            onMoved: view.presenter.changeGap(value)
            onChangeEnd: view.presenter.rememberSpacing(value)
        }
        MyIconSlider {
            objectName: "roundnessSlider"
            text: qsTrId("roundness")
            sourceIcon: "roundnessIcon"
            to: 100
            value: view.presenter.roundness
            onMoved: view.presenter.changeRoundness(value)
        }
    }
}
