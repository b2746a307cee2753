import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Items

Item {
    id: view

    required property TextColorSettings presenter
    // The captions' column is wide enough for the longest caption of any language.
    readonly property int controlsX: Metrics.w(200)

    Column {
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -Metrics.h(10)
        width: parent.width
        spacing: Metrics.h(25)

        MyColorListMenu {
            objectName: "colorPicker"
            anchors.horizontalCenter: parent.horizontalCenter
            height: Metrics.h(100)
            rows: view.presenter.rows
            selectedIndex: view.presenter.selectedIndex
            currentColor: view.presenter.currentColor
            onColorChosen: (index, color) => view.presenter.chooseColor(index, color)
        }

        Item {
            width: parent.width
            height: opacitySlider.height

            Caption {
                text: opacitySlider.text
            }

            MyIconSlider {
                id: opacitySlider

                objectName: "opacitySlider"
                x: view.controlsX
                width: Metrics.w(355)
                text: qsTrId("opacity")
                from: 0
                to: 100
                stepSize: 1
                value: view.presenter.opacity
                onMoved: view.presenter.changeOpacity(value)
            }
        }

        Item {
            width: parent.width
            height: Metrics.w(60)

            Caption {
                text: qsTrId("outline")
            }

            Row {
                x: view.controlsX
                spacing: Metrics.w(16)

                PushButton {
                    id: noOutline

                    width: Metrics.w(80)
                    height: Metrics.w(60)
                    text: qsTrId("no_outline")
                    onClicked: view.presenter.removeOutline()

                    background: Box {
                        isDown: noOutline.down
                    }

                    PictureView {
                        anchors.centerIn: parent
                        width: Metrics.w(40)
                        source: "noOutlineIcon"
                    }
                }

                MyColorPickerCallout {
                    id: colorPicker

                    width: Metrics.w(80)
                    height: Metrics.w(60)
                    text: qsTrId("outline_color")
                    sourceWidth: 42
                    onColorchanged: view.presenter.changeOutline(pixelValue)

                    background: Box {
                        isDown: colorPicker.down
                    }
                }
            }
        }
    }

    component Caption: Label {
        x: Metrics.w(55)
        width: view.controlsX - x - Metrics.w(6)
        height: parent.height
        font.pixelSize: Metrics.w(25)
    }

    component Box: Rectangle {
        property bool isDown

        color: isDown ? Theme.panelPressed : Theme.surface
        radius: Theme.radius
        border.color: Theme.tilePressed
        border.width: SkinRules.stroke(2)
    }
}
