#pragma once

#include "desktop/screens/DeviceScreen.h"
#include "platform/IosPhotoPicker.h"

/// The iOS picker's second step: a free or square box on the photo. It writes the cropped photo as a JPEG and answers
/// "OK" with that file's path, "CANCEL" or "ERROR".
class CropScreen : public DeviceScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString backText READ backText CONSTANT)
    Q_PROPERTY(QString confirmText READ confirmText CONSTANT)
    Q_PROPERTY(QString squareText READ squareText CONSTANT)
    Q_PROPERTY(QString freeText READ freeText CONSTANT)
    Q_PROPERTY(QString helpText READ helpText CONSTANT)
    Q_PROPERTY(Image preview MEMBER m_preview NOTIFY previewChanged)
    /// Where the preview and the box lie, in the screen's pixels. Both are empty while the photo is being read.
    Q_PROPERTY(QRectF frame MEMBER m_frame NOTIFY previewChanged)
    Q_PROPERTY(QRectF box MEMBER m_box NOTIFY boxChanged)
    Q_PROPERTY(bool isSquare MEMBER m_isSquare WRITE setSquare NOTIFY boxChanged)

public:
    CropScreen(Stage& stage, QString photo, QString target, IosPhotoPicker::Options options);

    QString backText() const { return m_options.backText; }
    QString confirmText() const { return m_options.confirmText; }
    QString squareText() const { return m_options.squareText; }
    QString freeText() const { return m_options.freeText; }
    QString helpText() const;

    /// Starts over with the largest box of that kind.
    void setSquare(bool isSquare);
    /// A drag that starts near a corner of the box resizes it; any other moves it.
    Q_INVOKABLE void press(QPointF point);
    Q_INVOKABLE void dragTo(QPointF point);
    Q_INVOKABLE void confirm();

signals:
    void previewChanged();
    void boxChanged();

private:
    struct Drag {
        QPointF start;
        QRectF box;
        /// The corner held, as -1 or 1 along each axis; null for a move.
        QPoint corner;
    };

    void showPreview(const QImage& preview);
    QRectF moved(QPointF offset) const;
    QRectF resized(QPointF offset) const;

    QString m_photo;
    QString m_target;
    IosPhotoPicker::Options m_options;
    Image m_preview;
    QRectF m_frame;
    QRectF m_box;
    bool m_isSquare = false;
    Drag m_drag;
};
