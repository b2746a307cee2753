import QtQuick
import Zolvani.Controls

// A separator line.
Rectangle {
    property color borderColor: "black"

    height: Theme.hairline
    color: borderColor
}
