/*
 * Gives the fuzzer four ways into the code that reads foreign bytes: Exif data, photos, stored
 * settings and service answers. Each target pairs a function that feeds the bytes in and reports
 * whether they were accepted with one that makes sound starting inputs. Refused bytes are an
 * ordinary result, while a broken promise goes through require and leaves the target as an
 * exception.
 */
#include "fuzz/FuzzTargets.h"

#include "account/FeedGetAndPost.h"
#include "account/ServiceAnswer.h"
#include "core/Settings.h"
#include "photo/ExifData.h"
#include "photo/FileStructure.h"
#include "photo/PhotoDecoder.h"
#include "platform/Files.h"
#include "support/FakeDevice.h"
#include "support/Jpeg.h"
#include "support/NotingShell.h"
#include "support/Profiles.h"

#include <QImageReader>

namespace {

// The exception has to reach the caller, so a target that catches refusals must name their own
// type, as photoAccepts does.
void require(bool isKept, const char* promise) {
    if (!isKept)
        throw std::logic_error(promise);
}

// Runs of three pixels share a colour, and the unsigned product wraps around, so the colours and
// alphas vary widely yet are the same on every run.
Image speckles() {
    Image image = Image::transparent({40, 18});
    for (int i = 0; i < image.width() * image.height(); ++i)
        image.setPixel(i % image.width(), i / image.width(), i / 3 * 0x9E3779B1U);
    return image;
}

bool exifAccepts(const QByteArray& bytes) {
    return ExifData(bytes).orientation().has_value();
}

// A 40-byte start keeps the seeds small. The second seed covers big-endian numbers and a main
// offset of its own.
QByteArrayList exifSeeds() {
    const QByteArray start = encoded(speckles(), "jpeg").left(40);
    return {withExif(start, {.orientation = 6}),
            withExif(start, {.orientation = 3, .byteOrder = QDataStream::BigEndian, .mainOffset = 20})};
}

/// Large pictures that are still allowed would take nearly all of the fuzzer's time.
bool isSlowToDecode(QByteArray bytes) {
    // The bytes are a copy, so photoAccepts still decodes the file with its metadata.
    if (bytes.startsWith("\x89PNG"))
        bytes = withoutMetadata(bytes);
    const QSize screen = bytes.startsWith("GIF") ? gifScreenOf(bytes) : QSize();
    // Every format is tried whatever the bytes begin with. A reader that finds no size reports -1
    // x -1, whose product of 1 does not count as slow.
    return std::ranges::any_of(std::array{"jpeg", "png", "gif", "bmp"}, [&](const char* format) {
        QBuffer file(&bytes);
        QImageReader reader(&file, format);
        reader.setAutoDetectImageFormat(false);
        const QSize size = reader.size().expandedTo(screen);
        // The product is taken in 64 bits because two large sides overflow an int: 65535 * 65535
        // is over four thousand million.
        const qint64 pixels = qint64{size.width()} * size.height();
        return pixels > 100'000 && pixels < 250'000'000;
    });
}

bool photoAccepts(const QByteArray& bytes) {
    if (isSlowToDecode(bytes))
        return false;
    constexpr QSize box(16, 12);
    try {
        const Image photo = decodePhoto(bytes, {.box = box});
        // The longer side is held to 16 whichever way the photo lies.
        require(!photo.isNull() && std::max(photo.width(), photo.height()) <= box.width(), "a photo is fitted");
        return true;
    } catch (const UnusablePhoto&) {
        return false;
    }
}

// Makes 21 seeds: three special files, five pixel formats in three file formats each, and three
// with colour profiles.
QByteArrayList photoSeeds() {
    QImage picture = speckles().toQImage();
    picture.setText("Comment", QString(60, 'z'));
    QByteArrayList seeds{progressiveJpeg(speckles()), withExif(encoded(speckles(), "jpeg"), {.orientation = 6}),
                         onePixelGif({1, 1})};
    for (const QImage::Format pixels : {QImage::Format_Mono, QImage::Format_Indexed8, QImage::Format_Grayscale8,
                                        QImage::Format_ARGB32, QImage::Format_RGBA64}) {
        for (const char* format : {"jpeg", "png", "bmp"}) {
            QBuffer file;
            picture.convertToFormat(pixels).save(&file, format);
            seeds << file.data();
        }
    }
    // The roads through the colour profiles: whole or in segments, colour or grey.
    const QByteArray p3 = profiles::displayP3();
    QBuffer greyFile;
    speckles().toQImage().convertToFormat(QImage::Format_Grayscale8).save(&greyFile, "jpeg");
    seeds << withProfile(encoded(speckles(), "jpeg"), p3, 2) << withProfile(encoded(speckles(), "png"), p3)
          << withProfile(greyFile.data(), profiles::linearGrey());
    return seeds;
}

/// What a start of the application makes of the stores below a folder.
QStringList startIn(const QString& root) {
    FakeDevice device(DeviceProfile::android(), root);
    NotingShell shell;
    const Settings settings(device.store("zvData"), {}, {"en_US"});
    const FeedGetAndPost account(device, shell);
    require(!settings.defaultResize().isEmpty(), "there is a box to fit photos into");
    require(account.zvUserID() >= 0, "no account has a negative id");
    return {settings.currentUploadedFile(), settings.language(), settings.dpi(), account.zvUserNick()};
}

// Both stores get the same bytes, so one input reaches the settings and the account alike. Input
// counts as sound if zvData.json has not been set aside as damaged after two starts. The folder is
// new for each input, so nothing carries over.
bool storeAccepts(const QByteArray& bytes) {
    const QTemporaryDir root;
    const QString data = Folders::below(root.path()).data;
    for (const char* store : {"/zvData.json", "/androidData.json"})
        replaceFile(data + store, bytes);
    const QStringList first = startIn(root.path());
    require(startIn(root.path()) == first, "the next start finds the same settings");
    return !QFile::exists(data + "/zvData.json.damaged");
}

QByteArrayList storeSeeds() {
    return {R"({"language":"de_DE","dpi":"12MP","defaultSaveFolder":false,"currentUploadedFile":"/a/\u00e9.jpg"})",
            R"({"usrId":7,"usrEmail":"a@b.test","nick":"ann","facebookService":{"userInfo":[{"id":1.5e3},null]}})"};
}

bool answerAccepts(const QByteArray& bytes) {
    const std::optional<ServiceAnswer> answer = ServiceAnswer::parse(bytes);
    require(!answer || answer->id >= 0, "no account has a negative id");
    return answer.has_value();
}

// Ids come as a number, as text, negative and far beyond any integer. All three answers must be
// accepted, and answerAccepts still demands an id of at least 0.
QByteArrayList answerSeeds() {
    return {R"([{"err":0,"id":12,"nick":"ann","mailverify":"0"}])", R"([{"err":"email","id":"-3"},{}])",
            R"([{"err":true,"id":1e300,"nick":null,"mailverify":0.5}])"};
}

// The names are what the command line gives after "--". The array lasts as long as the program, so
// the span over it and pointers to its elements stay valid.
constexpr FuzzTarget targets[] = {{"exif", exifAccepts, exifSeeds},
                                  {"photo", photoAccepts, photoSeeds},
                                  {"store", storeAccepts, storeSeeds},
                                  {"answer", answerAccepts, answerSeeds}};

} // namespace

std::span<const FuzzTarget> fuzzTargets() {
    return targets;
}
