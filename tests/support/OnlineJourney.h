#pragma once

#include "platform/Files.h"
#include "service/AccountService.h"
#include "support/Journey.h"

#include <QDirIterator>

/// A journey on a phone that has Instagram and a social account, with the local service as its server. The service
/// knows one user, Alice.
class OnlineJourney : public JourneyOnBothPlatforms {
protected:
    static constexpr const char* alicesEmail = "alice@example.org";
    static constexpr const char* alicesPassword = "sea+salt&1";

    OnlineJourney() {
        service->addAccount(alicesEmail, alicesPassword, "alice");
        configure(service->configuration());
    }

    DeviceProfile socialProfile() const {
        DeviceProfile phone = profile();
        phone.outbox = outside.filePath("outbox");
        phone.socialAccount = {.id = "1815", .email = "ada@social.example", .name = "Ada Lovelace"};
        return phone;
    }

    void fillIn(const QString& field, const QString& text) {
        tap(field);
        const int length = static_cast<int>(reach(field).property("text").toString().size());
        pressKey(Qt::Key_End);
        type(QString(length, '\b') + text);
    }

    /// On the account pop-up's log-in page.
    void submitLogIn(const QString& email = alicesEmail, const QString& password = alicesPassword) {
        fillIn("txtEmail", email);
        fillIn("txtPass", password);
        tap("lgnButton");
    }

    /// On the account pop-up's first page.
    void logInAsAlice() {
        tap("Continue with e-mail");
        submitLogIn();
        ASSERT_TRUE(eventually([&] { return !sees("loginPanel"); }));
        settle();
    }

    /// Both wait for the toast to come and to go.
    testing::AssertionResult confirms(const QString& message) { return showsToast("checkToast", message); }
    testing::AssertionResult warns(const QString& message) { return showsToast("warningToast", message); }

    /// Whether any file of the app or the service holds the text in the clear.
    bool isInAnyFile(const QByteArray& text) const {
        for (const QString& root : {folders().data, folders().config, folders().cache, outside.path()}) {
            for (QDirIterator files(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); files.hasNext();) {
                if (contentsOf(files.next()).contains(text))
                    return true;
            }
        }
        return false;
    }

    QTemporaryDir outside;
    std::optional<AccountService> service{AccountService::Options{.folder = outside.filePath("service")}};

private:
    testing::AssertionResult showsToast(const QString& kind, const QString& message) {
        if (!eventually([&] { return sees(kind) && sees(message); }))
            return testing::AssertionFailure() << "No " << qPrintable(kind) << " says: " << qPrintable(message);
        eventually([&] { return !sees(message); });
        return testing::AssertionSuccess();
    }
};
