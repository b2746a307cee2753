/*
 * Tests the rendering program from outside: each test runs it as a separate process in a temporary
 * folder and judges it by its exit code, its output and the files it leaves. The fixture saves a
 * grey photo before each test, and a test that needs another picture writes it before the run,
 * sometimes over that one. What is expected is either written out in the test or comes from
 * calling the app's own classes in the test's process.
 */
#include "assets/AssetRegistry.h"
#include "controls/TextBoxes.h"
#include "imaging/Likeness.h"
#include "imaging/edits/EditingCall.h"
#include "imaging/effects/CallEffects.h"
#include "imaging/frames/FrameEntry.h"
#include "support/Jpeg.h"
#include "support/Pictures.h"

#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>
#include <set>

namespace {

/// Runs the built program with no display, in a folder that holds the grey photo "in.png".
class Render : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(flat({80, 60}, 0x808080).toQImage().save(path("in.png"))); }

    QString path(const QString& name) const { return m_folder.filePath(name); }

    /// The exit code, or -1 for a crash, and what was written to stderr; and to stdout, if asked.
    std::pair<int, std::string> run(const QString& line, QStringList* printed = nullptr) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // QT_QPA_PLATFORM goes too: if inherited, it would choose the platform plugin and could
        // hide that the program needs a display.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(name);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(m_folder.path());
        // splitCommand() honours double quotes, so a frame's name with spaces stays one argument,
        // and an empty line passes none.
        process.start(RENDER_PROGRAM, QProcess::splitCommand(line));
        // This is also false for a program that did not start or is still running when
        // waitForFinished() gives up, so those give -1 as well.
        const bool ended = process.waitForFinished() && process.exitStatus() == QProcess::NormalExit;
        if (printed)
            *printed = QString(process.readAllStandardOutput()).split('\n');
        return {ended ? process.exitCode() : -1, process.readAllStandardError().toStdString()};
    }

    // Any text on stderr fails the check, even with exit code 0. An ASSERT would need a void
    // function, so a failed run still returns whatever the output file holds.
    Image resultOf(const QString& command, const QString& output = "out.png") const {
        EXPECT_THAT(run(command + " in.png " + output), testing::Pair(0, "")) << qPrintable(command);
        return Image::fromQImage(QImage(path(output)));
    }

private:
    QTemporaryDir m_folder;
};

TEST_F(Render, EachCommandWritesItsPicture) {
    const std::pair<const char*, QRgb> middles[] = {
        {"effect sepia", qRgb(166, 122, 63)},         {"effect duotone1", qRgb(148, 142, 129)},
        {"edit brightness -28", qRgb(100, 100, 100)}, {"edit color 0xDDC9AE", qRgb(144, 124, 97)},
        {"touchup blush", qRgb(147, 126, 130)},       {"load 1MP", qRgb(128, 128, 128)},
    };
    for (const auto& [command, middle] : middles) {
        const Image result = resultOf(command);
        ASSERT_THAT(result, HasSize(80, 60)) << command;
        EXPECT_EQ(colourOf(result), middle) << command;
    }
    EXPECT_THAT(resultOf(R"(frame "Fit to Square")", "out.jpg"), HasSize(60, 60));
    EXPECT_EQ(QImageReader::imageFormat(path("out.png")), "png");
    EXPECT_EQ(QImageReader::imageFormat(path("out.jpg")), "jpeg");
}

TEST_F(Render, EffectsAndEditsComeOutAsTheEditorAppliesThemToAWorkingPhoto) {
    // Twice the display copy's width on the default device.
    const Image photo = photoLike({1240, 930});
    ASSERT_TRUE(photo.toQImage().save(path("in.png")));
    // The scale is the photo's width over its display copy's, 1240 / 620 = 2. PNG loses nothing,
    // so the pictures can be compared for equality.
    const Image sketched = CallEffects().doCall(photo, {.id = "sketchFilter"}, {}, {photo.size(), {620, 465}, 2});
    EXPECT_EQ(resultOf("effect sketchFilter"), sketched);
    // Without the scale the sketch differs, so the match above shows that the program applies it.
    EXPECT_NE(sketched, CallEffects().doCall(photo, {.id = "sketchFilter"}));
    EXPECT_EQ(resultOf("edit soften 20"), EditingCall().doCall(photo, {.id = "soften", .amount = 20}, 2));
}

TEST_F(Render, APhotoIsTakenUprightAsItsExifOrientationSays) {
    // Stored on its side, as a phone keeps a portrait.
    QFile side(path("side.jpg"));
    ASSERT_TRUE(side.open(QIODevice::WriteOnly));
    // Orientation 6 asks for a quarter turn clockwise, so 80 x 60 as stored is 60 x 80 upright.
    side.write(withExif(encoded(flat({80, 60}, 0x808080), "jpeg"), {.orientation = 6}));
    side.close();
    for (const char* command : {"effect sepia", "edit brightness -28", "touchup blush", "frame Rounded"}) {
        // The test stops here on a failure, or the next line could measure the picture left by the
        // command before.
        ASSERT_THAT(run(command + QString(" side.jpg out.png")), testing::Pair(0, "")) << command;
        EXPECT_THAT(Image::fromQImage(QImage(path("out.png"))), HasSize(60, 80)) << command;
    }
    ASSERT_THAT(run("likeness side.jpg shots"), testing::Pair(0, ""));
    EXPECT_THAT(Image::fromQImage(QImage(path("shots/effects/Sepia-preview.png"))), HasSize(60, 80));
    // A frame of an effect's name keeps its own pictures: the effect keeps the photo's size, the card does not.
    EXPECT_THAT(Image::fromQImage(QImage(path("shots/effects/Instant_1-saved.png"))), HasSize(60, 80));
    // A missing file would pass the next check, since a null image's size also differs from 60 x
    // 80.
    EXPECT_FALSE(Image::fromQImage(QImage(path("shots/frames/Instant_1-saved.png"))).isNull());
    EXPECT_NE(QImage(path("shots/frames/Instant_1-saved.png")).size(), QSize(60, 80));
}

TEST_F(Render, LikenessRemarksOnAFrameThatShrinksThePhotoAndNotOnOneThatCropsIt) {
    // As wide as a phone's photo, and so low that no card's window can hold as many pixels as the whole photo has.
    const int width = workingPhotoSize().width();
    ASSERT_TRUE(photoLike({width, width * 1729 / 4032}).toQImage().save(path("wide.jpg")));
    QStringList printed;
    ASSERT_THAT(run("likeness wide.jpg -", &printed), testing::Pair(0, ""));

    // The expression has to match the whole line, hence the trailing .*; without such a line the
    // index is -1 and the test stops.
    const qsizetype frames = printed.indexOf(QRegularExpression("Fit to Square .*"));
    ASSERT_GE(frames, 0);
    // The name, then the measures and the saved size, then the remark.
    static const QRegularExpression row(R"(^(.{22}) .* \d+ x \d+ *(.*)$)");
    std::map<QString, std::string> remarks;
    for (const QString& line : printed.mid(frames, qsizetype(frameCatalogue().size()))) {
        const QRegularExpressionMatch match = row.match(line);
        ASSERT_TRUE(match.hasMatch()) << qPrintable(line);
        remarks[match.captured(1).trimmed()] = match.captured(2).toStdString();
    }
    // Names that repeat, or agree in their first 22 characters, would fall together in the map and
    // leave it short.
    EXPECT_EQ(remarks.size(), frameCatalogue().size());
    // Fit to Square gives a square as high as this photo and fits the whole width into it, so the
    // scale is 1729 / 4032, or 0.43. Frames not named here must carry no remark.
    const std::map<QString, std::string> shrunk = {
        {"Fit to Square", "photo at 0.43"}, {"Basic Black", "photo at 0.77"}, {"Basic White", "photo at 0.77"},
        {"Rounded", "photo at 0.90"},       {"Drop Shadow", "photo at 0.85"}, {"Postage", "photo at 0.77"},
    };
    for (const auto& [name, remark] : remarks)
        EXPECT_EQ(remark, shrunk.contains(name) ? shrunk.at(name) : "") << qPrintable(name);
}

TEST_F(Render, ArtWritesEveryPictureUnderItsKey) {
    ASSERT_THAT(run("art icons icons"), testing::Pair(0, ""));
    for (const QString& key : IconsResource.keys())
        EXPECT_FALSE(QImage(path("icons/" + key + ".png")).isNull()) << qPrintable(key);
}

TEST_F(Render, TextsListsEveryLineThatTheMessageBoxShowsAndDrawsTheBoxes) {
    ASSERT_THAT(run("texts ja_JP texts"), testing::Pair(0, ""));
    QFile table(path("texts/ja_JP.tsv"));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    QStringList shown;
    for (const QString& row : QString::fromUtf8(table.readAll()).split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = row.split('\t');
        ASSERT_EQ(fields.size(), 5) << qPrintable(row);
        // A row holds the key, the kind of box, the line's number, its text and a fifth field that
        // may be empty. The rows are compared in the table's order.
        if (fields[0] == "instagram_not_install" || fields[0] == "invalid_email")
            shown << fields.mid(0, 4).join(' ') + (fields[4].isEmpty() ? "" : ", through " + fields[4]);
    }
    // Each in the boxes that show it, and only there.
    EXPECT_THAT(shown,
                testing::ElementsAre("instagram_not_install toast 1 Instagramがインストール",
                                     "instagram_not_install toast 2 されていません。",
                                     "invalid_email toast 1 有効なメールアドレスを, through the account form's checks",
                                     "invalid_email toast 2 入力してください。, through the account form's checks"));
    EXPECT_FALSE(QImageReader(path("texts/ja_JP.png")).size().isEmpty());
}

// A text breaks at the width and in the type of each box that shows it, and its parameters hold what a user's would.
TEST_F(Render, TextsListsEveryKindOfBoxAtItsOwnWidthWithItsParametersFilled) {
    ASSERT_THAT(run("texts en_US texts"), testing::Pair(0, ""));
    QFile table(path("texts/en_US.tsv"));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    std::map<std::pair<QString, QString>, QStringList> shown;
    std::set<QString> listed;
    for (const QString& row : QString::fromUtf8(table.readAll()).split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = row.split('\t');
        ASSERT_EQ(fields.size(), 5) << qPrintable(row);
        EXPECT_FALSE(fields[3].contains(QRegularExpression("%\\d"))) << qPrintable(row);
        shown[{fields[0], fields[1]}] << fields[3];
        listed.insert(fields[1]);
    }
    std::set<QString> kinds;
    for (const TextBox& box : TextBoxes::all()) {
        kinds.insert(box.kind);
        for (const QString& key : box.keys)
            EXPECT_TRUE(shown.contains({key, box.kind})) << qPrintable(key);
    }
    // The loop finds each box's texts in the table; this adds that the table names no kind of box
    // beyond those.
    EXPECT_EQ(listed, kinds);
    // Looking up an absent pair adds an empty list for it, after which contains() would be true.
    // The checks for absence below therefore ask contains() about pairs not looked up here.
    const auto linesOf = [&](const char* id, const char* kind) { return shown[{id, kind}]; };

    // The question shows only what is asked, and a help text only its help's boxes.
    EXPECT_FALSE(shown.contains({"help_effects", "toast"}));
    EXPECT_FALSE(shown.contains({"invalid_email", "question"}));
    EXPECT_EQ(linesOf("help_effects", "help").join(' '),
              "Tap the chosen effect again to set its strength or to paint it on");
    EXPECT_EQ(linesOf("help_brush_size", "help narrow pointer").size(), 2);
    // Joining the lines puts a space at each break, so the pattern allows one before the address,
    // within its name and before the @.
    EXPECT_THAT(linesOf("an_email_has_been_sent_to", "toast").join(" ").toStdString(),
                testing::MatchesRegex("An e-mail has been sent to ?[^ ]+ ?[^ ]+ ?@[^ ]+\\.[a-z]+\\."));
}

TEST_F(Render, UnusableInputIsOneLineAndNoFile) {
    ASSERT_TRUE(QFile::copy(path("in.png"), path("cut.png")));
    // The file keeps its start but loses its last 30 bytes, so it still looks like a PNG until it
    // is decoded.
    ASSERT_TRUE(QFile::resize(path("cut.png"), QFileInfo(path("in.png")).size() - 30));
    // Among these, a name in the wrong case is refused, a file cannot serve as a folder, and a
    // name with a line break must still be reported in one line.
    for (const char* line :
         {"", "effect sepia in.png", "effect Sepia in.png out.png", "effect instant4 in.png out.png",
          "effect sepia missing.png out.png", "effect sepia cut.png out.png", "effect sepia in.png in.png/out.png",
          "edit crop 1 in.png out.png", "edit blur nan in.png out.png", "touchup \"a\nb\" in.png out.png",
          "frame Oval in.png out.png", "load 99MP in.png out.png", "load 1MP cut.png out.png", "art hats out.png",
          "texts xx_XX out.png"}) {
        EXPECT_THAT(run(line), testing::Pair(1, testing::MatchesRegex("render: [^\n]+\n"))) << line;
        // exists() is true for folders too, so this also covers art and texts, whose last argument
        // names a folder.
        EXPECT_FALSE(QFile::exists(path("out.png"))) << line;
    }
}

} // namespace
