#pragma once

#include "controls/drawing/ImageView.h"

/// Shows a photo file, or a folder's newest photo, which it reads in the background.
class ThumbnailView : public ImageView {
    Q_OBJECT
    QML_ELEMENT
    /// These two are read once, when the item is complete. `side` is in pixels.
    Q_PROPERTY(QString path MEMBER m_path)
    Q_PROPERTY(int side MEMBER m_side)
    Q_PROPERTY(State status MEMBER m_status NOTIFY statusChanged)

public:
    enum State { Loading, Ready, Missing };
    Q_ENUM(State)

    using ImageView::ImageView;

signals:
    void statusChanged();

protected:
    void componentComplete() override;

private:
    QString m_path;
    int m_side = 0;
    State m_status = Loading;
};
