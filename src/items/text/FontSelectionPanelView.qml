import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Items

ListView {
    id: view

    required property FontSelectionPanel presenter

    function showChosen() {
        positionViewAtIndex(Math.max(0, presenter.rows.indexOf(presenter.fontName)), ListView.Center)
    }

    objectName: presenter.isOurFonts ? "oursFonts" : "yoursFonts"
    model: presenter.rows
    currentIndex: -1
    clip: true
    pixelAligned: true
    onCountChanged: showChosen()
    Component.onCompleted: showChosen()
    Accessible.role: Accessible.List

    delegate: FontOptionButtonAs {
        id: row

        required property string modelData
        readonly property bool selected: modelData === view.presenter.fontName

        width: view.width
        height: Metrics.w(78)
        leftPadding: Math.round((view.width - Metrics.w(480)) / 2)
        rightPadding: leftPadding + Metrics.w(56)
        text: modelData
        face: view.presenter.faceOf(modelData, Theme.fontTitle)
        textColor: selected ? Theme.accent : Theme.ink
        // The glyphs of some device fonts are far taller than their line.
        clip: true
        onClicked: view.presenter.choose(modelData)

        background: Rectangle {
            color: row.down ? Theme.panelPressed : Theme.panel

            OnePixelHeightBorder {
                x: row.leftPadding
                y: row.height - height
                width: Metrics.w(480)
                borderColor: Theme.line
            }
        }

        PictureView {
            objectName: "checkIcon"
            anchors.verticalCenter: parent.verticalCenter
            x: row.width - row.leftPadding - width
            width: Metrics.w(40)
            source: "check"
            color: Theme.accent
            visible: row.selected
        }
    }
}
