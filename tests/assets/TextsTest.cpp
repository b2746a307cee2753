/*
 * Reads text ids straight from the translation sources and looks them up through qtTrId, so that
 * what a file lists is held against what a lookup returns. English is the yardstick for ids and
 * parameters. The installed locale is shared state that outlasts a test, so each one installs its
 * own before any lookup.
 */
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
    // Checked here because the map built from these keys would swallow a repeated id.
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
        // Sorting lets a translation reorder its parameters: "%2 of %1" and "%1 of %2" both give
        // "%1 %2".
        parameters.sort();
        // The marker tells an empty translation from a text without parameters, which gives "".
        result[key.toStdString()] = text.isEmpty() ? "no text" : parameters.join(' ').toStdString();
    }
    return result;
}

TEST(Texts, EveryLocaleHasEveryKeyWithTheSameParameters) {
    const auto english = parametersByKey("en_US");
    // Without this, empty maps would match each other and the loop would prove nothing.
    ASSERT_FALSE(english.empty());
    for (const QString& locale : Texts::locales())
        EXPECT_THAT(parametersByKey(locale), testing::ContainerEq(english)) << locale.toStdString();
}

// The layout question counts the photos that it would drop, and each language says every count that it may meet, from
// one to eight, in the plural form that the count takes.
TEST(Texts, ACountedTextSaysEachCountInEveryLocale) {
    for (const QString& locale : Texts::locales()) {
        Texts::install(locale);
        for (int count = 1; count <= 8; ++count) {
            const QString text = qtTrId("layout_leaves_out_photos", count);
            // qtTrId returns the id itself when it finds no translation.
            EXPECT_FALSE(text.isEmpty() || text.contains('%') || text == "layout_leaves_out_photos")
                << qPrintable(locale) << " " << count;
            // One may be put in words; from two on the digit must appear.
            EXPECT_TRUE(count == 1 || text.contains(QString::number(count))) << qPrintable(locale) << " " << count;
        }
    }
}

TEST(Texts, LookupsFollowTheLocaleAndAnUnknownOneIsEnglish) {
    Texts::install("de_DE");
    EXPECT_EQ(qtTrId("cancel"), "Abbrechen");
    EXPECT_EQ(Texts::locale(), "de_DE");
    // Installed over German, so a leftover "Abbrechen" would show.
    Texts::install("nl_NL");
    EXPECT_EQ(qtTrId("cancel"), "Cancel");
    EXPECT_EQ(Texts::locale(), "en_US");
}

} // namespace
