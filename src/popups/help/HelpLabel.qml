import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Popups

WrappedLabel {
    color: Theme.inkOnDark
    horizontalAlignment: Text.AlignHCenter
}
