import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Popups

TouchUpHelp {
    title: qsTrId("help_flashspot_title")
    picture: "helpTap"
    explanation: qsTrId("help_flashspot")
}
