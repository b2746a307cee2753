import QtQuick
import Zolvani.Collage
import Zolvani.Controls
import Zolvani.Core

// Stands astride the top edge of `cell`, from its left corner on, and points into it.
Item {
    id: view

    required property PhotoOptionsMenu presenter
    required property rect cell

    component Option: MyButton {
        width: Metrics.w(70)
        height: Metrics.w(82)
        sourceHeight: 40
    }

    objectName: "photoOptionsMenu"
    x: Math.round(Math.min(cell.x, parent.width - width))
    y: Math.round(Math.max(0, cell.y - height / 1.5))
    width: hgrp.width + 2 * (skin.frame + skin.borderWidth)
    height: Metrics.v(96)
    visible: presenter.isOpen

    InputShield {
        anchors.fill: parent
    }

    MyCollageCalloutSkin {
        id: skin

        arrow: Bubble.Down
        arrowX: view.cell.x + view.cell.width / 2 - view.x
    }

    Row {
        id: hgrp

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -Math.round(skin.arrowSize.height / 2)

        Option {
            objectName: "photoEditorButton"
            text: qsTrId("photo_editor")
            sourceIcon: "sendEffect"
            onClicked: view.presenter.openEditor()
        }
        Option {
            text: qsTrId("replace_photo")
            sourceIcon: "changePhoto"
            onClicked: view.presenter.replace()
        }
        Option {
            text: qsTrId("rotate")
            sourceIcon: "collageRotate"
            onClicked: view.presenter.bitmapRotate()
        }
        Option {
            text: qsTrId("remove_photo")
            sourceIcon: "collageDelete"
            onClicked: view.presenter.onChildDelete()
        }
    }
}
