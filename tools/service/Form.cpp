#include "service/Form.h"

#include <QRegularExpression>

Form::Form(const QByteArray& contentType, const QByteArray& body) {
    const QByteArray multipart = "multipart/form-data; boundary=";
    if (contentType.startsWith(multipart))
        readMultipart(contentType.mid(multipart.size()), body);
    else if (contentType.startsWith("application/x-www-form-urlencoded"))
        readUrlEncoded(body);
}

QStringList Form::names() const {
    QStringList names;
    for (const auto& [name, value] : m_fields)
        names << name;
    return names;
}

QByteArray Form::bytes(const QString& name) const {
    for (const auto& [candidate, value] : m_fields)
        if (candidate == name)
            return value;
    return {};
}

void Form::readUrlEncoded(const QByteArray& body) {
    const auto decoded = [](QByteArray text) { return QByteArray::fromPercentEncoding(text.replace('+', ' ')); };
    for (const QByteArray& pair : body.split('&'))
        if (const qsizetype equals = pair.indexOf('='); equals > 0)
            m_fields.emplaceBack(QString::fromUtf8(decoded(pair.left(equals))), decoded(pair.mid(equals + 1)));
}

void Form::readMultipart(const QByteArray& boundary, const QByteArray& body) {
    static const QRegularExpression fieldName("; name=\"([^\"]*)\"");
    const QByteArray delimiter = "\r\n--" + boundary;
    const QByteArray blankLine = "\r\n\r\n";
    if (!body.startsWith("--" + boundary))
        return;

    qsizetype start = 0;
    for (qsizetype end = body.indexOf(delimiter); end >= 0; end = body.indexOf(delimiter, start)) {
        const QByteArray part = body.mid(start, end - start);
        if (const qsizetype headEnd = part.indexOf(blankLine); headEnd >= 0)
            m_fields.emplaceBack(fieldName.match(QString::fromUtf8(part.left(headEnd))).captured(1),
                                 part.mid(headEnd + blankLine.size()));
        start = end + delimiter.size();
    }
}
