import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Popups

HelpScreen {
    title: qsTrId("help_effects_title")
    holes: [history.spot, chosenEffect.spot, favorite.spot]

    ControlSpot {
        id: chosenEffect

        target: "chosenEffect"
    }

    HelpLabel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Metrics.h(250)
        box: TextBoxes.help
        message: qsTrId("help_effects")
    }

    // The big star stands over the small one on the chosen cell and points down at it.
    ControlSpot {
        id: favorite

        readonly property real tipX: spot.x + spot.width / 2
        readonly property bool labelOnRight: tipX < width / 2

        target: "chosenFavorite"
        anchors.fill: parent
        visible: spot.width > 0

        PictureView {
            id: favoriteicon

            objectName: "favoriteicon"
            x: Math.max(Theme.margin, Math.min(favorite.tipX - width / 2, favorite.width - width - Theme.margin))
            y: Metrics.h(400)
            width: Metrics.w(148)
            height: width
            source: "star"
            color: Theme.helpGreen
        }

        HelpArrow {
            objectName: "favoriteArrow"
            from: Qt.point(favoriteicon.x + favoriteicon.width / 2, favoriteicon.y + favoriteicon.height + Metrics.h(12))
            to: Qt.point(favorite.tipX, favorite.spot.y - Metrics.h(6))
        }

        HelpLabel {
            id: doubletaplbl

            readonly property real shaftX: favoriteicon.x + favoriteicon.width / 2
            readonly property real gap: Metrics.w(24)

            x: favorite.labelOnRight ? shaftX + gap : shaftX - gap - width
            y: favoriteicon.y + favoriteicon.height + Metrics.h(16)
            box: TextBoxes.helpWidePointer
            maximumWidth: Math.min(Metrics.w(box.width), favorite.labelOnRight ? favorite.width - Theme.margin - shaftX - gap
                                                                  : shaftX - gap - Theme.margin)
            horizontalAlignment: favorite.labelOnRight ? Text.AlignLeft : Text.AlignRight
            message: qsTrId("help_favorite")
            color: Theme.helpGreen
        }
    }

    HelpPointer {
        id: history

        target: "historyButton"
        text: qsTrId("help_history")
        color: Theme.helpPink
        box: TextBoxes.helpWidePointer
    }
}
