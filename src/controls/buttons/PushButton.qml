import QtQuick
import QtQuick.Templates as T

// Anything that is tapped, without a look. Its `text` is its accessible name, also where no text shows.
T.AbstractButton {
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    hoverEnabled: false
    focusPolicy: Qt.NoFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
}
