import QtQuick
import Zolvani.Controls
import Zolvani.Items

// The header bar's tabs over the font chooser.
Item {
    id: view

    required property FontSelectionPanel presenter

    TwoTabBar {
        anchors.centerIn: parent
        labels: [qsTrId("ours"), qsTrId("yours")]
        selectedIndex: view.presenter.isOurFonts ? 0 : 1
        onChange: index => view.presenter.btnbar_changeHandler(index === 0)
    }
}
