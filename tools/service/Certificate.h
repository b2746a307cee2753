#pragma once

#include <QByteArray>

/// A certificate and its private key, both as PEM.
struct Certificate {
    QByteArray certificate;
    QByteArray key;
};

/// A new self-signed certificate for one host name, with an elliptic-curve key.
Certificate makeCertificate(const QByteArray& hostName);
