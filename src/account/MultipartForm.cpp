/*
 * Builds an upload body in which each text field, the JPEG and two fixed fields form one part. The
 * parts are finished first, because the boundary has to be checked against their whole content
 * before it can be placed between them.
 */
#include "account/MultipartForm.h"

#include <QRandomGenerator>
#include <algorithm>

namespace {

constexpr int boundaryLength = 32;
constexpr const char* fileName = "zolvaniartwork.jpg";

// Ends with the blank line that separates a part's headers from its content. The name goes between
// the quotes unescaped, so it must hold no quote or line break.
QByteArray partHead(const QByteArray& name, const QByteArray& more = {}) {
    return "Content-Disposition: form-data; name=\"" + name + '"' + more + "\r\n\r\n";
}

} // namespace

MultipartForm MultipartForm::build(const Fields& fields, const QByteArray& jpeg,
                                   const std::function<QByteArray()>& drawBoundary) {
    QByteArrayList parts;
    for (const auto& [name, value] : fields)
        parts << partHead(name.toUtf8()) + value.toUtf8();
    parts << partHead("Filename") + fileName;
    parts << partHead("Filedata", QByteArray("; filename=\"") + fileName + "\"\r\nContent-Type: image/jpeg") + jpeg;
    parts << partHead("Upload") + "Submit Query";

    QByteArray boundary;
    // Captures the boundary by reference, so each round tests the newest draw. drawBoundary must
    // be able to give different values, or a clash would repeat for good.
    const auto holdsBoundary = [&](const QByteArray& part) { return part.contains(boundary); };
    do
        boundary = drawBoundary();
    while (std::any_of(parts.cbegin(), parts.cend(), holdsBoundary));

    QByteArray body;
    for (const QByteArray& part : std::as_const(parts))
        body.append("--" + boundary + "\r\n").append(part).append("\r\n");
    // The closing line has two more dashes: with the boundary "abc", parts begin after "--abc" and
    // the body ends with "--abc--".
    body += "--" + boundary + "--";
    return {.contentType = "multipart/form-data; boundary=" + boundary, .body = body};
}

QByteArray MultipartForm::randomBoundary() {
    QByteArray boundary(boundaryLength, 0);
    for (char& letter : boundary)
        letter = static_cast<char>(QRandomGenerator::global()->bounded(int{'a'}, int{'z'}));
    return boundary;
}
