#include "assets/Texts.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gmock/gmock.h>

namespace {

QStringList keysOf(const QString& locale) {
    QFile file(QString(TRANSLATIONS "/mobile_%1.ts").arg(locale));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList keys;
    for (QXmlStreamReader xml(&file); !xml.atEnd();)
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"message")
            keys << xml.attributes().value("id").toString();
    EXPECT_EQ(keys.removeDuplicates(), 0) << qPrintable(locale);
    return keys;
}

/// The sorted parameters of every text, as the app would look it up.
std::map<std::string, std::string> parametersByKey(const QString& locale) {
    static const QRegularExpression parameter("%\\d");
    Texts::install(locale);
    std::map<std::string, std::string> result;
    for (const QString& key : keysOf(locale)) {
        const QString text = qtTrId(qUtf8Printable(key));
        QStringList parameters;
        for (const auto& match : parameter.globalMatch(text))
            parameters << match.captured();
        parameters.sort();
        result[key.toStdString()] = text.isEmpty() ? "no text" : parameters.join(' ').toStdString();
    }
    return result;
}

TEST(Texts, EveryLocaleHasEveryKeyWithTheSameParameters) {
    const auto english = parametersByKey("en_US");
    ASSERT_FALSE(english.empty());
    for (const QString& locale : Texts::locales())
        EXPECT_THAT(parametersByKey(locale), testing::ContainerEq(english)) << locale.toStdString();
}

TEST(Texts, LookupsFollowTheLocaleAndAnUnknownOneIsEnglish) {
    Texts::install("de_DE");
    EXPECT_EQ(qtTrId("cancel"), "Abbrechen");
    EXPECT_EQ(Texts::locale(), "de_DE");
    Texts::install("nl_NL");
    EXPECT_EQ(qtTrId("cancel"), "Cancel");
    EXPECT_EQ(Texts::locale(), "en_US");
}

} // namespace
