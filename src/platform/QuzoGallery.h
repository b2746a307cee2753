#pragma once

#include "platform/ExtensionWrapper.h"

/// The Android gallery and device extension. Any call can also be answered "ERROR".
class QuzoGallery : public ExtensionWrapper {
public:
    static constexpr QLatin1String id{"com.quzo.quzocustomgallery"};
    static constexpr QLatin1String ON_REQUEST_PERMISSIONS_RESULT{"onRequestPermissionsResult"};
    /// Joins the paths of a pick; no picked path contains it.
    static constexpr QChar pathSeparator{u';'};

    struct GalleryOptions {
        bool isCollage = true;
        int maxSelectionCount = 1;
        QString defaultBucketName = "All Photos";
        int w = 0;
        int h = 0;
        int btm = 0;
        bool isAmazonCamera = false;
    };

    explicit QuzoGallery(ExtensionBridge& bridge) : ExtensionWrapper(bridge, id) {}

    bool checkPermission(const QString& permision) const;
    /// Answers `ON_REQUEST_PERMISSIONS_RESULT`.
    void requestPermissions(const QStringList& permisions, const StatusReply& reply = {}) const;

    /// Answers "OK" with the paths in the order picked, "CANCEL" or "CAMERA". A gallery that is still open gives way
    /// to the new one and answers "CANCEL".
    void openGallery(const GalleryOptions& options, const StatusReply& reply) const;
    void serialize() const;
    void closeGallery() const;
    /// Answers "ORIGINAL_PATH" with the path of an upright copy that fits the size. Raw files are converted.
    void getResizedForPath(const QString& path, int width, int height, const StatusReply& reply) const;
    /// Answers "OK" with the path of the shot, or "CANCEL".
    void openCamera(const StatusReply& reply) const;
    void openAmazonCamera(int w, int h, int btm, const StatusReply& reply) const;

    /// Takes a picture with red and blue swapped, as the two share calls do. Answers "OK" with the saved file's path;
    /// "NOT_WRITABLE" or "NO_SPACE" when the album's folder cannot be written or the disk is full.
    void bmpSave(const QImage& b, bool isWriteZolvaniFolder, const StatusReply& reply) const;
    bool isInstagramAvailable() const;
    /// Answers "OK" or "CANCEL".
    void saveToInstagram(const QImage& b, const StatusReply& reply) const;
    /// The system's share sheet. Answers "OK", "CANCEL", or "COPIED" or "SAVED" with the file's path where the sheet
    /// did that itself.
    void QuzNativeSocialAvtivityShow(const QImage& b, const QString& messageText, const QString& defaultLink,
                                     const StatusReply& reply) const;

    /// In bytes; -1 when the extension cannot tell.
    qint64 getTotalMemory() const;
    /// As "major.minor.patch"; empty when the extension cannot tell.
    QString getOsVersion() const;
    QString getOSInfo() const;
    /// Whether any of the pieces between ";" occurs in the OS info.
    bool deviceFingerprint(const QString& fingerslist) const;
    QVariant getMemoryThreshold() const { return call("getMemoryThreshold"); }
    QVariant getAvailableMemory() const { return call("getAvailableMemory"); }
    QVariant getLowMemory() const { return call("getLowMemory"); }
    QVariant getKeyboardHeight() const { return call("getKeyboardHeight"); }
    QVariant getKeyboardY() const { return call("getKeyboardY"); }

    /// Deletes a copy that the extension made, and no other file.
    void deleteTemporaryFile(const QString& path) const;

private:
    void askForPhoto(const QString& name, const QVariantList& arguments, const StatusReply& reply) const;

    QObject m_lifetime;
};
