import QtQuick
import Zolvani.Controls
import Zolvani.Core

// A small switch between equally wide tabs, for a header bar. `labels` are the texts shown.
Bubble {
    id: bar

    property var labels: []
    property alias selectedIndex: selection.index
    readonly property int inset: Metrics.w(4)

    signal change(int index)

    implicitWidth: Math.min(Metrics.w(400), labels.length * Math.max(Metrics.w(130), widest.width + Metrics.w(40)))
    implicitHeight: Metrics.h(70)
    radius: Metrics.w(12)
    color: Theme.panel
    borderColor: Theme.line
    borderWidth: Theme.hairline
    opacity: enabled ? 1 : Theme.disabledOpacity

    ListSelection {
        id: selection

        index: 0
        onChange: index => bar.change(index)
    }

    Column {
        id: widest

        opacity: 0

        Repeater {
            model: bar.labels

            Label {
                required property string modelData

                text: modelData
                font.pixelSize: Theme.fontSmall
                medium: true
            }
        }
    }

    Row {
        x: bar.inset
        y: bar.inset

        Repeater {
            model: bar.labels.length

            PushButton {
                id: tab

                required property int index
                readonly property bool selected: index === selection.index

                width: Math.floor((bar.width - 2 * bar.inset) / bar.labels.length)
                height: bar.height - 2 * bar.inset
                horizontalPadding: Metrics.w(10)
                text: bar.labels[index] ?? ""
                Accessible.role: Accessible.PageTab
                onClicked: selection.tap(index)

                background: Rectangle {
                    radius: bar.radius - bar.inset
                    color: Theme.accent
                    visible: tab.selected
                }

                contentItem: Label {
                    text: tab.text
                    color: tab.selected ? Theme.inkOnDark : tab.down ? Theme.inkSoft : Theme.inkFaint
                    font.pixelSize: Theme.fontSmall
                    medium: true
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }
}
