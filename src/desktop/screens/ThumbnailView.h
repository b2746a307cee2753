#pragma once

#include "controls/drawing/ImageView.h"

/// Shows a photo file, or a folder's newest photo, which it reads in the background.
class ThumbnailView : public ImageView {
    Q_OBJECT
    QML_ELEMENT
    /// The photo is read once, when the item is complete and `side`, in pixels, is known. A tile of a grid learns its
    /// side only after it is complete, and reading before that would decode the whole photo.
    Q_PROPERTY(QString path MEMBER m_path)
    Q_PROPERTY(int side READ side WRITE setSide)
    Q_PROPERTY(State status MEMBER m_status NOTIFY statusChanged)

public:
    enum State { Loading, Ready, Missing };
    Q_ENUM(State)

    using ImageView::ImageView;

    int side() const { return m_side; }
    void setSide(int side);

signals:
    void statusChanged();

protected:
    void componentComplete() override;

private:
    void read();

    QString m_path;
    int m_side = 0;
    State m_status = Loading;
    bool m_isRead = false;
};
