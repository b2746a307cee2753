import QtQuick
import Zolvani.Collage
import Zolvani.Controls

Item {
    id: view

    required property BackgroundTool presenter

    TwoTabBar {
        objectName: "backgroundSwitch"
        anchors.centerIn: parent
        labels: [qsTrId("textures"), qsTrId("color")]
        selectedIndex: view.presenter.tab
        onChange: index => view.presenter.chooseTab(index)
    }
}
