import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Editor

// The header bar's paint switches: paint mode, layer swap and erase for an effect, erase alone for a touch-up.
Item {
    id: view

    required property PaintMode presenter

    Row {
        x: view.presenter.isSwitchedOn ? view.width - width - Metrics.w(104) : (view.width - width) / 2
        height: parent.height
        spacing: Metrics.w(18)

        Row {
            objectName: "effectPaintingSwitch"
            height: parent.height
            spacing: parent.spacing
            visible: view.presenter.isEffect

            MyToggleSwitch {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("paint_mode")
                sourceIcon: "paintBrush"
                selected: view.presenter.isSwitchedOn
                onToggled: view.presenter.switchPainting(selected)
            }
            MyToggleButton {
                width: Metrics.w(76)
                text: qsTrId("swap_layers")
                sourceIcon: "paintToggleIcon"
                selected: view.presenter.isReversed
                visible: view.presenter.isSwitchedOn
                onToggled: view.presenter.reverseImages()
            }
        }
        MyToggleButton {
            objectName: view.presenter.isEffect ? "effectPaintEraseSwitch" : "touchPaintEraseSwitch"
            width: Metrics.w(76)
            text: qsTrId("erase")
            sourceIcon: "eraseIcon"
            selected: view.presenter.isErase
            visible: view.presenter.isSwitchedOn || !view.presenter.isEffect
            onToggled: view.presenter.switchErase(selected)
        }
    }
}
