#include "assets/Texts.h"

#include "assets/AssetFolder.h"
#include "assets/Phrases.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>
#include <memory>
#include <stdexcept>

namespace {

/// The texts of one locale. Japanese ones wrap between their phrases.
class Bundle : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
        const QString text = QTranslator::translate(context, source, disambiguation, n);
        return language() == u"ja_JP" ? keepJapanesePhrasesWhole(text) : text;
    }
};

QPointer<QTranslator> installed;

} // namespace

QStringList Texts::locales() {
    return {"en_US", "es_ES", "fr_FR", "de_DE", "pt_BR", "it_IT", "tr_TR", "ru_RU", "zh_TW", "ja_JP", "ko_KR"};
}

void Texts::install(const QString& locale) {
    const QString file =
        assetFolder().filePath("texts/mobile_%1.qm").arg(locales().contains(locale) ? locale : "en_US");
    auto translator = std::make_unique<Bundle>(QCoreApplication::instance());
    if (!translator->load(file))
        throw std::runtime_error("Cannot read the texts " + file.toStdString());

    // The earlier translator leaves only after this one is in, so that no listener ever sees bare keys.
    const std::unique_ptr<QTranslator> earlier(installed);
    installed = translator.release();
    QCoreApplication::installTranslator(installed);
}

QString Texts::locale() {
    return installed ? installed->language() : QString();
}
