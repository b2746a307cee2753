import QtQuick
import Zolvani.Controls
import Zolvani.Core

// A button that opens the palette with the last colour, a way back to the item's own colours and its opacity.
MyCalloutButton {
    id: picker

    property alias pixelValue: field.pixelValue
    property bool isBacktoOriginal: false
    // The item's opacity from 0 to 1, which the slider shows at each opening.
    property real itemOpacity: 1

    signal colorchanged
    signal changeOpacity(real percent)

    function announce(backToOriginal: bool) {
        isBacktoOriginal = backToOriginal
        colorchanged()
    }

    text: qsTrId("custom_color")
    sourceIcon: "colorPickerIcon"
    sourceWidth: 73
    onOpened: slider.value = itemOpacity * 100

    component Box: PushButton {
        id: box

        property color color: Theme.surface

        width: 84 * Metrics.iconWidthFactor
        height: (field.height - Metrics.w(10)) / 2
        opacity: down ? 0.7 : 1
        onClicked: picker.closeDropDown()

        background: Rectangle {
            color: box.color
            radius: Theme.radius
            border.color: Theme.tilePressed
            border.width: SkinRules.stroke(2)
        }
    }

    Column {
        spacing: Metrics.v(20)

        Row {
            id: colors

            spacing: Metrics.w(12)

            MarkedPalette {
                id: field

                z: 1
                onPicked: picker.announce(false)
                onLifted: picker.closeDropDown()
            }

            Column {
                spacing: Metrics.w(10)

                Box {
                    objectName: "colorDisplayBox"
                    text: qsTrId("current_color")
                    color: field.pixelValue
                    onClicked: picker.announce(false)
                }

                Box {
                    objectName: "backToOriginalBox"
                    text: qsTrId("original_colors")
                    onClicked: picker.announce(true)

                    PictureView {
                        anchors.centerIn: parent
                        width: Metrics.w(44)
                        source: "undo"
                    }
                }
            }
        }

        OnePixelHeightBorder {
            width: colors.width
            borderColor: Theme.line
        }

        Item {
            width: colors.width
            height: slider.height

            Label {
                x: Metrics.w(10)
                width: slider.x - x - Metrics.w(16)
                height: parent.height
                text: slider.text
                font.pixelSize: Metrics.w(25)
            }

            MyIconSlider {
                id: slider

                objectName: "opacitySlider"
                x: parent.width - width - Metrics.w(20)
                width: Metrics.w(360)
                text: qsTrId("opacity")
                onMoved: picker.changeOpacity(value)
            }
        }
    }
}
