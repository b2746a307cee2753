#pragma once

#include "editor/tools/EditorTool.h"
#include "editor/tools/EffectList.h"
#include "editor/tools/Favorites.h"

/// The effects: one is computed once for its preview, then mixed with the photo by its strength or painted in.
class EffectTool : public EditorTool {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QAbstractItemModel* list READ list CONSTANT)
    Q_PROPERTY(int selectedIndex MEMBER m_selectedIndex NOTIFY selectionChanged)

public:
    explicit EffectTool(EditorContainer& editor);

    HostedView strip() override { return {"Editor/tools/EffectToolView", this}; }
    void viewShowHandler() override { followLoadedPhoto(); }
    bool backFromPanel(SettingsState state) override;
    void photoChanged() override;
    void listClearIndex() override;
    AppliedChange apply(const Image& photo) override;

    QAbstractItemModel* list() { return &m_list; }
    /// Previews the row, or opens its settings when it is the selected one.
    Q_INVOKABLE void tap(int index);
    Q_INVOKABLE void toggleFavorite(int index);

signals:
    void selectionChanged();

private:
    void followLoadedPhoto();
    void pick(int index);
    void select(int index);
    void slideChangeHandler(double strength);
    Image amountProcess(const Image& photo, const Image& effect) const;

    Favorites m_favorites;
    EffectList m_list;
    int m_selectedIndex = -1;
    /// The effect being previewed. It outlasts the selection when the favourites change.
    std::optional<EffectEntry> m_row;
    /// That effect on the display copy, at full strength.
    Image m_effectedImage;
    double m_effectAmountValue = 100;
};
