import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Popups

WrappedLabel {
    color: Theme.inkOnDark
    font.pixelSize: Metrics.w(25)
    horizontalAlignment: Text.AlignHCenter
}
