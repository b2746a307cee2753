import QtQuick
import Zolvani.Controls

// A button that opens the palette. `colorchanged` comes at most once a frame, with the colour in `pixelValue`.
MyCalloutButton {
    id: picker

    property alias pixelValue: field.pixelValue

    signal colorchanged

    text: qsTrId("custom_color")
    sourceIcon: "colorPickerIcon"
    sourceWidth: 73

    MarkedPalette {
        id: field

        oncePerFrame: true
        onPicked: picker.colorchanged()
        onLifted: picker.closeDropDown()
    }
}
