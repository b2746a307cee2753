#pragma once

#include "controls/Tool.h"
#include "core/Services.h"
#include "core/ViewState.h"

class FreeItemLayer;

/// The screen that an item tool works for.
struct ItemScreen {
    /// In the photo editor the items are the pending change. In the collage they stay, whichever tool is open.
    ViewState state;
    Services services;
    ToolHost& host;

    bool isCollage() const { return state == ViewState::Collage; }
};

/// What the text tool and the sticker tool have in common: their layer, and flattening it into the photo.
class ItemTool : public PhotoTool {
    Q_OBJECT
    QML_ANONYMOUS

public:
    HostedView canvasLayer() override;
    /// Has no image when the last item is just being deleted.
    AppliedChange apply(const Image& photo) override;
    /// Whether any item would be painted into the photo.
    bool changesPhoto() const override;
    void listClearIndex() override;

protected:
    ItemTool(const ItemScreen& screen, FreeItemLayer& layer, QString stepLabel);

    const ItemScreen& screen() const { return m_screen; }
    FreeItemLayer& layer() const { return m_layer; }

private:
    ItemScreen m_screen;
    FreeItemLayer& m_layer;
    QString m_stepLabel;
};
