#pragma once

#include <QList>
#include <QString>
#include <functional>

/// A multipart/form-data body of text fields and one JPEG, laid out as the online gallery expects it.
struct MultipartForm {
    using Fields = QList<std::pair<QString, QString>>;

    QByteArray contentType;
    QByteArray body;

    /// Boundaries are drawn until one occurs nowhere in the content.
    static MultipartForm build(const Fields& fields, const QByteArray& jpeg,
                               const std::function<QByteArray()>& drawBoundary = randomBoundary);
    /// 32 letters from "a" to "y".
    static QByteArray randomBoundary();
};
