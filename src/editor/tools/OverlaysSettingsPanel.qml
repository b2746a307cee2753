import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Editor

Item {
    id: view

    required property OverlaysTool presenter

    Column {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width

        ColorChoiceView {
            width: parent.width
            height: Metrics.h(150)
            presenter: view.presenter.colorPicker
        }
        MyIconSlider {
            objectName: "amountslider"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("intensity")
            sourceIcon: "intensityIcon"
            value: view.presenter.amount
            onMoved: view.presenter.slideAmount(value)
        }
        MyIconSlider {
            objectName: "sizeslider"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("overlay_size")
            sourceIcon: "sizeIcon"
            from: 10
            to: 150
            value: view.presenter.size
            onMoved: view.presenter.slideSize(value)
        }
    }
}
