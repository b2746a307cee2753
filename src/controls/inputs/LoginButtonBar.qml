import QtQuick
import Zolvani.Controls
import Zolvani.Core

// Tabs across the top of a form, the selected one underlined. `labels` are the texts shown.
Item {
    id: bar

    property var labels: []
    property alias selectedIndex: selection.index

    signal change(int index)

    implicitWidth: Metrics.w(480)
    implicitHeight: Metrics.v(74)
    opacity: enabled ? 1 : Theme.disabledOpacity

    ListSelection {
        id: selection

        index: 0
        onChange: index => bar.change(index)
    }

    OnePixelHeightBorder {
        y: bar.height - height
        width: bar.width
        borderColor: Theme.tilePressed
    }

    Row {
        Repeater {
            model: bar.labels.length

            PushButton {
                id: tab

                required property int index
                readonly property bool selected: index === selection.index

                width: bar.width / bar.labels.length
                height: bar.height
                horizontalPadding: Metrics.w(10)
                text: bar.labels[index] ?? ""
                Accessible.role: Accessible.PageTab
                onClicked: selection.tap(index)

                contentItem: Label {
                    text: tab.text
                    color: tab.selected ? Theme.accentStrong : Theme.inkSoft
                    medium: tab.selected
                    horizontalAlignment: Text.AlignHCenter
                }

                Rectangle {
                    y: tab.height - height
                    width: tab.width
                    height: Metrics.v(4)
                    color: Theme.accent
                    visible: tab.selected
                }
            }
        }
    }
}
