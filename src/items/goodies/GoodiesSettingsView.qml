import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Items

ToolOptionsList {
    id: view

    required property GoodiesSettings presenter

    rows: presenter.rows
    itemOpacity: presenter.opacity
    callouts: ({ "GoodiesArrangeCallout": arrangeCallout, "GoodiesFlipCallout": flipCallout })
    onItemClick: index => presenter.choose(index)
    onColorPicked: (color, isBacktoOriginal) => presenter.changeColor(color, isBacktoOriginal)
    onChangeOpacity: percent => presenter.changeOpacity(percent)

    Component {
        id: arrangeCallout

        MyCalloutButton {
            sourceIcon: "objectLayerIcon"
            sourceIconDown: "objectLayerIconDown"

            CalloutMenu {
                width: Metrics.w(380)
                rows: [
                    { ids: "send_forward", src: "textMoreForwardIcon", lang: "send_forward" },
                    { ids: "send_backward", src: "textMoreBackwardIcon", lang: "send_backward" }
                ]
                onItemClick: index => view.presenter.arrangeProperty(rows[index].ids)
            }
        }
    }

    Component {
        id: flipCallout

        MyCalloutButton {
            sourceIcon: "objectFlipIcon"
            sourceIconDown: "objectFlipIconDown"

            CalloutMenu {
                width: Metrics.w(380)
                rows: [
                    { ids: "fliph", src: "goodiesMoreHorIcon", lang: "flip_horizontal" },
                    { ids: "flipv", src: "goodiesMoreVerIcon", lang: "flip_vertical" }
                ]
                onItemClick: index => view.presenter.arrangeProperty(rows[index].ids)
            }
        }
    }
}
