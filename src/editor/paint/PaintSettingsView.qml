import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Editor

Item {
    id: view

    required property PaintMode presenter

    component BrushSlider: MyIconSlider {
        anchors.horizontalCenter: parent.horizontalCenter
    }

    Column {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width

        ColorChoiceView {
            width: parent.width
            height: Metrics.h(150)
            presenter: view.presenter.colors
            visible: view.presenter.showsColors
        }
        BrushSlider {
            objectName: "brushSizeSlider"
            text: qsTrId("brush_size")
            sourceIcon: "brushsizeIcon"
            from: 10
            to: 200
            stepSize: 1
            value: view.presenter.brushSize
            onMoved: view.presenter.slideBrushSize(value)
            onChangeEnd: view.presenter.hideBrushDab()
        }
        BrushSlider {
            text: qsTrId("brush_strength")
            sourceIcon: "strengthIcon"
            from: 0.05
            to: 1
            stepSize: 0.05
            value: view.presenter.brushStrength
            visible: view.presenter.isEffect
            onMoved: view.presenter.slideBrushStrength(value)
        }
        BrushSlider {
            text: qsTrId("intensity")
            sourceIcon: "intensityIcon"
            from: view.presenter.intmin
            to: view.presenter.intmax
            stepSize: view.presenter.intsnap
            value: view.presenter.intensity
            visible: view.presenter.showsIntensity
            onMoved: view.presenter.slideIntensity(value)
        }
    }
}
