#pragma once

#include "controls/Tool.h"

class Template;

/// The sliders for the cells' spacing and corners. The spacing that the user let go at holds for later layouts too.
class AdjustTool : public Tool {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// What the sliders start from; their view is made anew each time.
    Q_PROPERTY(double spacing READ spacing CONSTANT)
    Q_PROPERTY(double roundness READ roundness CONSTANT)

public:
    AdjustTool(ToolHost& host, Template& layout) : m_host(host), m_template(layout) {}

    void viewShowHandler() override;

    std::optional<double> currentSpacing() const { return m_currentSpacing; }
    double spacing() const;
    /// In percent.
    double roundness() const;

    Q_INVOKABLE void changeGap(double spacing);
    Q_INVOKABLE void rememberSpacing(double spacing);
    Q_INVOKABLE void changeRoundness(double percent);

private:
    ToolHost& m_host;
    Template& m_template;
    std::optional<double> m_currentSpacing;
};
