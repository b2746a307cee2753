import QtQuick
import Zolvani.Controls
import Zolvani.Items

// The header bar's tabs over the colour panel.
Item {
    id: view

    required property TextColorSettings presenter

    TwoTabBar {
        anchors.centerIn: parent
        labels: [qsTrId("text"), qsTrId("background")]
        selectedIndex: view.presenter.backgroundMode ? 1 : 0
        onChange: index => view.presenter.backgroundMode = index === 1
    }
}
