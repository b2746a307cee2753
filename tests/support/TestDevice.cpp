/*
 * Puts a wrapper between the program and each extension, so that a test can record, delay or break
 * the calls made through it. `extension` hands out the wrapper, which logs a call on the device
 * and then looks at `heldCalls` and `faults`. Both are read at the moment of the call, so a test
 * may change them midway. Held answers gather in the device until `answerHeldCalls` runs them.
 */
#include "support/TestDevice.h"

#include "desktop/extensions/AndroidExtension.h"
#include "support/StageDriver.h"

#include <QDateTime>
#include <QDirIterator>

class TestDevice::Watched : public ExtensionContext {
public:
    Watched(TestDevice& device, ExtensionContext& real) : m_device(device), m_real(real) {}

    QVariant call(const QString& name, const QVariantList& arguments, const Answer& answer) override {
        m_device.m_calls[name].append(arguments);
        // Holding comes before faults: for a name in both, the fault is ignored.
        if (m_device.heldCalls.contains(name)) {
            // The real work happens now and its result is returned now; only the answer waits,
            // with the status it was given.
            return m_real.call(name, arguments, [this, answer](const StatusEvent& status) {
                m_device.m_heldAnswers.emplace_back([answer, status] { answer(status); });
            });
        }
        if (!m_device.faults.contains(name))
            return m_real.call(name, arguments, answer);
        if (m_device.faults.value(name) == Fault::Error)
            throw std::runtime_error("The test makes this call fail");
        // Silence: the extension never hears of the call, `answer` is never run, and the caller
        // gets an invalid QVariant.
        return {};
    }

private:
    TestDevice& m_device;
    ExtensionContext& m_real;
};

TestDevice::TestDevice(DeviceProfile profile, Stage& stage, const Folders& folders)
    : DesktopDevice(std::move(profile), stage, folders), m_credentials(folders.data) {
    LocalStore& permissions = store(AndroidExtension::permissionStore);
    // Only a store without an entry is filled, so a refusal written beforehand stays.
    if (!permissions.contains(AndroidExtension::storagePermission))
        permissions.set(AndroidExtension::storagePermission, true);
}

TestDevice::~TestDevice() = default;

ExtensionContext* TestDevice::extension(const QString& id) {
    ExtensionContext* real = DesktopDevice::extension(id);
    if (!real || missingExtensions.contains(id))
        return nullptr;
    // One wrapper per id, owned by the device: asking again gives the same pointer.
    return m_watched.try_emplace(id, std::make_unique<Watched>(*this, *real)).first->second.get();
}

void TestDevice::quit() {
    hasQuit = true;
    if (quitsForReal)
        DesktopDevice::quit();
}

void TestDevice::answerHeldCalls() {
    // The list is emptied before the first answer runs. An answer that leads to another held call
    // adds to the new list, not to the one being walked.
    for (const auto& answer : std::exchange(m_heldAnswers, {}))
        answer();
}

bool TestDevice::openAddress(const QUrl& address) {
    if (address.isEmpty() || !canOpenAddresses)
        return false;
    openedAddresses.append(address);
    return true;
}

QStringList TestDevice::galleryFiles() const {
    QStringList paths;
    for (QDirIterator files(folders().pictures, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        paths.append(files.next());
    // A directory walk promises no order by age; files with equal times stay as the walk found
    // them.
    std::ranges::stable_sort(paths, {}, [](const QString& path) { return QFileInfo(path).lastModified(); });
    return paths;
}

void pickPhotos(StageDriver& driver, const QStringList& fileNames) {
    for (const QString& name : fileNames)
        driver.tap(name);
    if (driver.sees("deviceGallery"))
        driver.tap("deviceConfirm");
}
