#pragma once

#include "photo/PhotoDecoder.h"
#include "platform/StatusEvent.h"
#include "raster/Image.h"

#include <optional>

class History;
struct Services;

/// Brings one photo into the editor, from wherever it comes, as the history's step "Original".
///
/// Every pick ends in exactly one of "upload_complate" and "upload_cancel", with input on. Nothing of the photo being
/// edited is touched before the new one has been read. A pick that is started during another takes its place.
class Upload : public QObject {
    Q_OBJECT

public:
    enum class Source { Gallery, Camera };

    Upload(Services& services, History& history);

    /// The Android gallery or camera. Ignored while a native picker is open.
    void browseNative(Source source = Source::Gallery);
    /// Opens the Android picker that is in progress once more, for when the system has taken it away.
    void reopenNative();
    /// The iOS picker or camera. Ignored while a native picker is open.
    void browseNativeIOS(Source source = Source::Gallery);
    /// The system's camera roll, camera and file dialog.
    void browse();
    void openCameraUi();
    void desktopFile();

    /// Opens a text that another application has handed over: a path, a file URL or a web address.
    void androidQuzCustomGalleryStatusHandler(const QString& text);
    /// Opens the photo kept from the last run, and forgets it if it cannot be used.
    void readFile(const QString& path);
    /// Takes a picture that is already decoded, such as a collage cell's. The outcome is sent before it returns.
    void handleComplateNext(const Image& image);

    /// Has a raw camera file converted. `callback` is called once: with the path of the copy, or an empty one.
    void startAndroidNativeItemForAdd(const QString& path, const std::function<void(const QString&)>& callback);

    /// A native picker or camera is open.
    bool isOpenedActivity() const { return m_isOpenedActivity; }

signals:
    void upload_complate();
    void upload_cancel();
    /// The iOS picker has come over the editor, whose picture is hidden until the pick ends.
    void pictureCovered();

private:
    /// What a load does to the path that is kept for the next run. A temporary copy clears it, and is deleted.
    enum class Keeping { Store, Leave, ClearOnFailure, TemporaryCopy };
    /// How a photo was taken, or why not.
    enum class Taken { Whole, CutShort, Unusable, TooLarge };
    using Handler = void (Upload::*)(const StatusEvent&);

    /// Drops the answers and delays that the pick before is still waiting for.
    void beginPick();
    StatusReply replyTo(Handler handler);
    void openActivity(Source source);
    void closeActivity();
    void openAndroidPicker(Source source);
    void openIosPicker();
    void openCameraOfPicker(void (Upload::*browse)(Source));

    void onAndroidAnswer(const StatusEvent& answer);
    void onImagePickedNativeIOS(const StatusEvent& answer);
    void onCameraRollAnswer(const StatusEvent& answer);
    void onSystemCameraAnswer(const StatusEvent& answer);
    void onFileDialogAnswer(const StatusEvent& answer);

    void openPickedText(const QString& text);
    void convertRawFile(const QString& path);
    void urlUploadStart(const QUrl& url);
    void load(const QString& path, Keeping keeping);
    /// Gives the history the photo that `make` answers.
    Taken handOff(const std::function<Image()>& make);
    /// The same with a photo that is decoded from the bytes that `read` answers.
    Taken handOffFile(const std::function<QByteArray()>& read, const Intake& intake);
    void end(Taken taken);
    void showEditor();
    void track();

    void complete();
    void cancel();
    /// Cancels, and tells why.
    void fail(const char* text = "sorry_your_photo_cannot_be_uploaded");

    Services& m_services;
    History& m_history;
    /// Owns whatever the running pick waits for.
    std::unique_ptr<QObject> m_pick;
    bool m_isOpenedActivity = false;
    bool m_isCameraOfPicker = false;
    Source m_source = Source::Gallery;
    /// The source that analytics is told.
    Source m_trackType = Source::Gallery;
};
