#pragma once

#include <QList>
#include <QString>

/// The fields of a posted form, URL-encoded or multipart, in the order in which they came.
class Form {
public:
    Form() = default;
    Form(const QByteArray& contentType, const QByteArray& body);

    QStringList names() const;
    /// Empty for a field that is absent.
    QByteArray bytes(const QString& name) const;
    QString operator[](const QString& name) const { return QString::fromUtf8(bytes(name)); }

private:
    void readUrlEncoded(const QByteArray& body);
    void readMultipart(const QByteArray& boundary, const QByteArray& body);

    QList<std::pair<QString, QByteArray>> m_fields;
};
