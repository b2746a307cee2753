import QtQuick
import Zolvani.Controls
import Zolvani.Editor

Item {
    id: view

    required property EditorSettingsContainer presenter

    MyIconSlider {
        objectName: "s1slider"
        anchors.centerIn: parent
        text: qsTrId("intensity")
        sourceIcon: view.presenter.s1slider.icon
        from: view.presenter.s1slider.minimum
        to: view.presenter.s1slider.maximum
        stepSize: view.presenter.s1slider.snapInterval
        value: view.presenter.s1slider.value
        liveDragging: view.presenter.s1slider.liveDragging
        enabled: view.presenter.s1slider.enabled
        onMoved: view.presenter.slideTo(value)
    }
}
