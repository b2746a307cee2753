import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Popups

Label {
    color: Theme.inkOnDark
    font.pixelSize: Metrics.w(25)
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
}
