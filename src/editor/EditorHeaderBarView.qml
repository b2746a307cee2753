import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Editor

Item {
    id: view

    required property EditorContainer editor
    readonly property EditorHeaderBarContainer presenter: editor.headerBar

    enabled: editor.panels.isToolOpen

    MyExpandButton {
        readonly property real restX: view.presenter.hasSwitches ? Metrics.w(96) : (view.width - width) / 2
        // The tab, lower than its button, stands in the middle of the bar.
        readonly property real restY: (view.height + tabHeight) / 2 - height

        // In full screen it rises out of the bar, and so stays at the screen's edge.
        x: restX + ((view.width - width) / 2 - restX) * view.presenter.expansion
        y: restY - (restY + height) * view.presenter.expansion
        height: Metrics.h(66)
        text: qsTrId("full_screen")
        selected: view.presenter.isExpanded
        visible: !view.presenter.hasTabs
        onToggled: view.presenter.setExpanded(selected)
    }

    MyButton {
        objectName: "applyButton"
        x: view.width - width - Metrics.w(historyButton.visible ? 116 : 15)
        text: qsTrId("apply")
        sourceIcon: "applyIcon"
        sourceHeight: 58
        iconColor: Theme.accentStrong
        visible: view.editor.applyvisible
        onClicked: view.editor.applyImage()
    }

    MyCalloutButton {
        id: historyButton

        objectName: "historyButton"
        x: view.width - width - Metrics.w(15)
        text: qsTrId("history")
        sourceIcon: "history"
        calloutSkin: NewSkinCallout {}
        visible: !view.editor.panels.isSettingsOpened

        Row {
            objectName: "historyIlist"
            padding: Metrics.w(10)

            Repeater {
                model: view.presenter.historyList

                HistoryItemRenderer {
                    required property var modelData
                    required property int index

                    thumb: modelData.thumb
                    text: modelData.actionName
                    onClicked: {
                        view.presenter.pickStep(index)
                        historyButton.closeDropDown()
                    }
                }
            }
        }
    }
}
