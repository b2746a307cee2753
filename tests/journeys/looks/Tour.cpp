/*
 * Sets up a gallery and a phone for one edition, then offers the steps that a walk is made of. The
 * constructor fills the gallery before the phone profile takes its first photo as the camera's
 * picture. Each stop proofreads the stage and then keeps a screenshot. Faults already reported are
 * remembered across the stops of a test, so one that stays on the screen fails once.
 */
#include "Tour.h"

#include "Proofreading.h"
#include "assets/Texts.h"
#include "support/Scene.h"

#include <QDir>

namespace {

constexpr QSize plainScreen{640, 1136};
constexpr QSize largeScreen{1080, 1920};
constexpr QSize notchedScreen{1125, 2436};

std::vector<Edition> everyEdition() {
    std::vector<Edition> editions;
    for (const QString& locale : Texts::locales()) {
        for (const QSize screen : {plainScreen, largeScreen, notchedScreen})
            editions.push_back({locale, screen});
    }
    return editions;
}

} // namespace

// The longest words on the narrowest layout, and the highest lines. The rest take --gtest_also_run_disabled_tests.
INSTANTIATE_TEST_SUITE_P(Hardest, Tour, testing::Values(Edition{"ru_RU", notchedScreen}, Edition{"ja_JP", plainScreen}),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(DISABLED_Every, Tour, testing::ValuesIn(everyEdition()), testing::PrintToStringParamName());

Tour::Tour() {
    showsHelp = true;
    const QString realPhotos = qEnvironmentVariable("ZOLVANI_PHOTOS");
    // An empty path must not reach QDir, which would take it for the working directory.
    const QFileInfoList files = realPhotos.isEmpty() ? QFileInfoList() : QDir(realPhotos).entryInfoList({"*.jpg"});
    // The names are the same whatever the source. With two JPEG files in the folder, photos 1 and
    // 2 come from there and 3 and 4 are drawn.
    for (int i = 0; i < 4; ++i) {
        photos << QString("Photo %1.jpg").arg(i + 1);
        putInGallery(i < files.size() ? Image::fromQImage(QImage(files[i].filePath())) : quarters({640, 480}),
                     photos.last());
    }
    QDir(folders().pictures).mkdir("Holidays");
}

DeviceProfile Tour::phone(DeviceProfile device) const {
    device.languages = {QString(GetParam().locale).replace('_', '-')};
    device.screenSize = GetParam().screenSize;
    device.dpi = device.screenSize == plainScreen ? 326 : 450;
    device.cameraPicture = QDir(folders().pictures).filePath(photos.first());
    device.outbox = outside.filePath("outbox");
    device.socialAccount = {.id = "1815", .email = "ada@social.example", .name = "Ada Lovelace"};
    return device;
}

DeviceProfile Tour::phone() const {
    return phone(GetParam().screenSize == notchedScreen ? DeviceProfile::ios() : desktop());
}

void Tour::openEditor() {
    // Takes back what the constructor set, and must come before the start.
    showsHelp = false;
    start(phone());
    tap("editorButton");
    pickPhotos(*this, {photos.first()});
    reach("Categories");
    settle();
}

void Tour::go(std::initializer_list<const char*> names) {
    for (const char* name : names)
        tap(qtTrId(name));
}

void Tour::stop(const QString& name) {
    expectNoFault(name);
    // The width is enough to tell the screens apart, since no two share one. A fault does not end
    // the test, so the picture is kept for a faulty stop too.
    keepScreenshot(QString("%1-%2-%3").arg(GetParam().locale).arg(GetParam().screenSize.width()).arg(name));
}

void Tour::stopAtHelp(const QString& name) {
    reach("gestureHelp");
    settle();
    stop("help-" + name);
    tap("gestureHelp");
}

void Tour::stopAndBrowse(const QString& name) {
    stop(name);
    const QList<QQuickItem*> items = Scene::touchableItems(stage());
    const auto list = std::ranges::find_if(items, [&](const QQuickItem* item) {
        return item->inherits("QQuickFlickable") && !Scene::visiblePartOf(stage(), *item).isEmpty();
    });
    // The assertion leaves this method but not the test that called it.
    ASSERT_NE(list, items.end()) << qPrintable(name);
    // The first page was the plain stop, so counting starts at 2 and ends when the list scrolls no
    // further.
    for (int page = 2; scrollPage(**list, 1); ++page)
        stop(QString("%1-page%2").arg(name).arg(page));
}

void Tour::expectNoFault(const QString& stop) {
    for (const QString& fault : proofread(stage())) {
        if (!m_reported.contains(fault))
            ADD_FAILURE() << "At " << qPrintable(stop) << ": " << qPrintable(fault);
        m_reported.insert(fault);
    }
}
